#pragma once

#include <string_view>

#include "core/Error.h"
#include "core/Image.h"

namespace bake {

/// Renders a whole document to the size of an area in points. Errors name the drawing's place.
Image renderSvg(std::string_view svg, const Box& area, const Location& where);

}  // namespace bake
