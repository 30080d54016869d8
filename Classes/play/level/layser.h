#pragma once

#include "level/Trap.h"

enum class LaserDirection { Up = 1, Down = 2, Left = 3, Right = 4 };

constexpr bool isLaserDirection(int code) {
    return code >= static_cast<int>(LaserDirection::Up) && code <= static_cast<int>(LaserDirection::Right);
}

// A laser emitter: the beam is the red box of its firing frames.
class layser : public Trap {
public:
    static eng::RefPtr<layser> create(LaserDirection direction) { return eng::make<layser>(direction); }
    bool init(LaserDirection direction);

    void activeThis();
    // Off screen, where it fires unheard.
    bool isGoOut() const;
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override;
    void animationDone(const QelSpriteNode*) override;

private:
    LaserDirection m_nDirection = LaserDirection::Up;
};
