#pragma once

#include "core/Geometry.h"

/// Layout shared by the stage and the older gun list.
class GameLevelData {
public:
    virtual ~GameLevelData() = default;

    /// Where the older gun list accepts touches, in window coordinates.
    static constexpr eng::Rect buyGunSelect_Size{10, 68, 130, 348};
};
