#pragma once

#include "core/Geometry.h"
#include "extension/utils/EightDirection.h"

class HudLayer;

/// Hears what the HUD's two sticks do. Angles are radians, counter-clockwise from the +x axis; points are
/// on the screen.
class SimpleDPadDelegate {
public:
    virtual void didChangeDirectionTo(HudLayer* hud, EightDirection direction, float radians) = 0;
    virtual void isHoldingDirection(HudLayer* hud, EightDirection direction, float radians) = 0;
    virtual void simpleDPadTouchEnded(HudLayer* hud) = 0;

    virtual void didChangeShootingDir(HudLayer* hud, eng::Vec2 point) = 0;
    virtual void isHoldingShooting(HudLayer* hud, eng::Vec2 point) = 0;
    virtual void stopShooting(HudLayer* hud) = 0;
    virtual void didChangeShootingDir(HudLayer* hud, float radians) = 0;
    virtual void isHoldingShooting(HudLayer* hud, float radians) = 0;

protected:
    ~SimpleDPadDelegate() = default;
};
