#pragma once

#include "rig/Ink.h"

namespace bake::rig {

/// Gives the samples of a raster their colours.
class Shader {
public:
    Shader(const Raster& raster, const std::vector<StagedSolid>& solids, InkWidths widths);

    Tint surfaceAt(int x, int y) const;
    Tint inkOf(InkMark mark, bool onSilhouette) const;

private:
    bool overshadowed(int x, int y) const;

    const Raster& m_raster;
    const std::vector<StagedSolid>& m_solids;
    InkWidths m_widths;
    std::vector<Transform> m_fromView;
};

}  // namespace bake::rig
