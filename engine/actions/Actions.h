#pragma once

#include <functional>
#include <vector>

#include "actions/Action.h"
#include "actions/Ease.h"
#include "core/Geometry.h"

namespace eng {

class SpriteFrame;

/// Runs another action at a rate that can change while it runs.
class SpeedAction : public Action {
public:
    SpeedAction(RefPtr<Action> inner, float speed) : m_inner(std::move(inner)), m_speed(speed) {}

    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    bool step(float dt) override { return m_inner->step(dt * m_speed); }
    void abandon() override {
        Action::abandon();
        m_inner->abandon();
    }

private:
    void onStart() override { m_inner->begin(*target()); }
    void onStop() override { m_inner->end(); }

    RefPtr<Action> m_inner;
    float m_speed;
};

/// The stock actions; times are seconds. A "to" action reads its start when it starts, and moves that run
/// on one node at once add up.
///     node->runAction(act::sequence(act::fadeOut(0.3f), act::call([this] { close(); })));
namespace act {

ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
/// Cubic curves; the points of bezierBy are relative to the start.
ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(float duration, float x, float y);
inline ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}
ActionPtr scaleBy(float duration, float x, float y);
inline ActionPtr scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}
/// Turns the shorter way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
ActionPtr fadeTo(float duration, int opacity);
inline ActionPtr fadeIn(float duration) {
    return fadeTo(duration, 255);
}
inline ActionPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}
/// Leaves the node as visible as it found it.
ActionPtr blink(float duration, int blinks);
/// For a ProgressSprite. progressTo starts a full bar again from 0.
ActionPtr progressTo(float duration, float percent);
ActionPtr progressFromTo(float duration, float from, float to);
/// For a Sprite: shows the frames in turn.
ActionPtr animate(std::vector<RefPtr<SpriteFrame>> frames, float secondsEach);
/// Hands the progress, 0 to 1, to a function.
ActionPtr tween(float duration, std::function<void(float)> apply);
ActionPtr delay(float duration);

ActionPtr call(std::function<void()> callback);
ActionPtr callWithNode(std::function<void(Node*)> callback);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

/// One after the other; time left over from one step goes to the next within the frame.
ActionPtr sequence(std::vector<ActionPtr> steps);
template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(std::vector<ActionPtr>{std::move(first), ActionPtr(std::move(rest))...});
}
/// All at once, for as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> parts);
template <class... Rest>
ActionPtr spawn(ActionPtr first, Rest... rest) {
    return spawn(std::vector<ActionPtr>{std::move(first), ActionPtr(std::move(rest))...});
}
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
ActionPtr ease(Ease curve, ActionPtr action);
/// Progress to the power of `rate`, and of 1 / `rate`.
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
RefPtr<SpeedAction> speed(RefPtr<Action> action, float factor);
/// `callback`, `seconds` from now.
inline ActionPtr after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace act
}  // namespace eng
