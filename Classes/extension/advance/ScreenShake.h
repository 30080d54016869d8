#pragma once

#include "actions/Action.h"
#include "core/Geometry.h"

// Shakes a node ever harder around its position, then puts it back, also when stopped early.
class ScreenShake : public eng::TimedAction {
public:
    static eng::RefPtr<ScreenShake> create(float duration, float strength) {
        return createWithStrength(duration, strength, strength);
    }
    static eng::RefPtr<ScreenShake> createWithStrength(float duration, float strengthX, float strengthY) {
        return eng::make<ScreenShake>(duration, eng::Vec2(strengthX, strengthY));
    }
    ScreenShake(float duration, eng::Vec2 strength) : TimedAction(duration), m_strength(strength) {}

private:
    void onStart() override;
    void update(float progress) override;
    void onStop() override;

    eng::Vec2 m_start;
    eng::Vec2 m_strength;  // the largest offset, in points
};
