#pragma once

#include "rig/Raster.h"

namespace bake::rig {

/// What an outline makes of a sample.
struct InkMark {
    std::int16_t solid = Raster::kNoSolid;  ///< Whose outline this is.
    float depth = 0;                        ///< Of the edge that it follows.
};

/// Widths of the lines, in points.
struct InkWidths {
    float silhouette, inner;
};

/// Outlines every solid on what lies behind or beside it. One mark for each sample, row by row.
std::vector<InkMark> traceOutlines(const Raster& raster, const std::vector<StagedSolid>& solids,
                                   InkWidths widths);

}  // namespace bake::rig
