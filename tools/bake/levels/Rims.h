#pragma once

#include <vector>

#include "levels/Theme.h"

namespace bake::levels {

constexpr int kTilePixels = kCell * kPixelsPerPoint;
/// The wave in a pool's shore repeats after this many cells.
constexpr int kShoreWaveCells = 3;

/// The tile of a rim, given the offsets of the neighbours that lie beyond the border.
Image drawRim(const Rim& rim, const std::vector<Point>& outside);
/// The tile of a pool, given the offsets of the flooded cells and the tile's place in the shore's wave.
Image drawPool(const Rim& shore, const std::vector<Point>& flooded, Point phase);

}  // namespace bake::levels
