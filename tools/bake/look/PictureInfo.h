#pragma once

#include <string>

#include "core/Line.h"

namespace bake {

class Image;
class Job;

/// Tells later stages a picture's `size`, and the `slice`, `cell` and `first` of the line that drew it.
void describePicture(Job& job, const std::string& name, const Image& image, const Line& drawing);

/// Those attributes of a picture file or a shared sheet's frame; none if another kind of job made it.
/// Fails the line that names the picture if there is no such picture.
Line pictureInfo(Job& job, const std::string& name, const Line& user);

}  // namespace bake
