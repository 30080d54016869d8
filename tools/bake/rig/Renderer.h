#pragma once

#include <optional>

#include "core/Image.h"
#include "rig/Staging.h"

namespace bake::rig {

/// A finished picture and where it lies in the view. Its edges are on whole points.
struct Cel {
    int left = 0, top = 0;  ///< In points from the figure's root, y up.
    Image image = {};

    bool empty() const { return image.width() == 0; }
};

/// Draws a staged figure with flat colour, one shade, one highlight and dark outlines. Given a layer, draws
/// only that, less what the layers before it hide, so that the layers stack to the whole figure.
Cel render(const Staging& staging, int pixelsPerPoint, std::optional<int> layer = std::nullopt);

/// The soft shadow under a figure, with those radii in points.
Cel renderShadow(int radiusX, int radiusY, int pixelsPerPoint);

}  // namespace bake::rig
