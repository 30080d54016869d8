#pragma once

#include <array>

#include "core/Geometry.h"

namespace eng {

struct Vertex {
    Vec2 position;  ///< in the design space
    Vec2 uv;        ///< (0, 0) is the texture's top left
    Color color;    ///< premultiplied
};

/// Lower left, lower right, upper right, upper left.
using Quad = std::array<Vertex, 4>;

}  // namespace eng
