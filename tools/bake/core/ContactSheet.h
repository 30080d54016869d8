#pragma once

#include <string>
#include <vector>

#include "core/Image.h"

namespace bake {

class AnimationSet;
class Job;

struct LabelledImage {
    std::string label;
    Image image;
};

/// Lays the pictures out in rows for a person to look at, on as many pages as they need.
void writeContactSheets(const Job& job, const std::string& name, const std::vector<LabelledImage>& pictures);
/// Shows each animation as a strip of its frames.
void writeContactSheets(const Job& job, const std::string& name, const AnimationSet& set);

}  // namespace bake
