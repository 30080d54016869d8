#pragma once

#include <optional>
#include <string>

#include "core/Line.h"

namespace bake {

/// The outline that one line of a drawing describes.
struct Shape {
    /// SVG path data, measured from the pivot.
    std::string path;
    /// The point that it turns and scales about.
    double pivotX = 0, pivotY = 0;
};

/// Nothing if the line's keyword is not a shape's.
std::optional<Shape> shapeOf(const Line& line);

/// How far a `text` line's lettering advances.
double textWidth(const Line& line);

}  // namespace bake
