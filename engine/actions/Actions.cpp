// The actions that change a node.
#include "actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "scene/ProgressSprite.h"

namespace eng::act {
namespace {

/// Reads a start value when it starts and then shows each progress from it.
template <class Read, class Apply>
class Tween : public TimedAction {
public:
    Tween(float duration, Read read, Apply apply)
        : TimedAction(duration), m_read(std::move(read)), m_apply(std::move(apply)) {}

private:
    // Read at each start and not on creation, so a later step of a sequence begins from what the
    // earlier ones left, and a second run from where the first ended.
    void onStart() override { m_start = m_read(*target()); }
    void update(float progress) override { m_apply(*target(), m_start, progress); }

    Read m_read;
    Apply m_apply;
    // Has whatever type the reader returns, such as Vec2 for scaleOf().
    std::invoke_result_t<Read, Node&> m_start{};
};

// Lets the compiler deduce the lambda types, which cannot be written out as Tween's arguments.
template <class Read, class Apply>
ActionPtr tweenFrom(float duration, Read read, Apply apply) {
    return make<Tween<Read, Apply>>(duration, std::move(read), std::move(apply));
}

// For actions that need no start value; the reader hands over a dummy 0, which is dropped again.
template <class Apply>
ActionPtr over(float duration, Apply apply) {
    return tweenFrom(
        duration, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

// With no duration, the first step() goes straight to progress 1, so `apply` runs once per run.
template <class Apply>
ActionPtr instant(Apply apply) {
    return over(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

/// Follows a path on top of whatever else moves the node meanwhile.
class Move : public TimedAction {
public:
    /// Where the node is at a progress, given where it started.
    using Path = std::function<Vec2(Vec2 start, float progress)>;

    Move(float duration, Path path) : TimedAction(duration), m_path(std::move(path)) {}

private:
    void onStart() override {
        m_start = m_last = target()->position();
        m_drift = {};
    }
    void update(float progress) override {
        // Whatever moved the node since the last update is added to the drift. Take moves by 10
        // and by 5 from 0, each in two updates: the first sets 5, the second 2.5 + 5 = 7.5, the
        // first then 10 + 2.5 = 12.5, the second 5 + 10 = 15.
        m_drift += target()->position() - m_last;
        target()->setPosition(m_path(m_start, progress) + m_drift);
        // The target is null once the action has ended or been abandoned, so it is tested again in
        // case setting the position led to that.
        if (target()) m_last = target()->position();
    }

    Path m_path;
    Vec2 m_start;
    Vec2 m_last;
    Vec2 m_drift;
};

class Blink : public TimedAction {
public:
    Blink(float duration, int blinks) : TimedAction(duration), m_blinks(static_cast<float>(blinks)) {}

private:
    void onStart() override { m_wasVisible = target()->isVisible(); }
    // Also runs when the blink is stopped early, so the node cannot be left hidden by it.
    void onStop() override { target()->setVisible(m_wasVisible); }
    void update(float progress) override {
        // Each blink hides the node for its first half and shows it for the second. With 2 blinks,
        // progress 0.3 gives 0.6, shown, and 0.6 gives 0.2, hidden. Progress 1 gives 0, hidden,
        // until onStop() restores the node.
        target()->setVisible(std::fmod(progress * m_blinks, 1.0f) > 0.5f);
    }

    float m_blinks;
    bool m_wasVisible = true;
};

/// As mix(), but lands exactly on `to`.
template <class T>
T between(T from, T to, float t) {
    // The exact comparison works because a finished action passes exactly 1; mixing could miss
    // `to` by a rounding error.
    return t == 1 ? to : mix(from, to, t);
}

Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

// A cubic Bezier curve: it starts at a, ends at d and is only pulled towards b and c.
Vec2 cubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

Vec2 scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void setScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

// The cast gives null for a node of another class, which is checked before it is dereferenced.
template <class T>
T& as(Node& node) {
    auto* typed = dynamic_cast<T*>(&node);
    ENG_REQUIRE(typed, "the action runs on the wrong kind of node");
    return *typed;
}

}  // namespace

ActionPtr moveTo(float duration, Vec2 position) {
    // With no jumps hop() stays 0, which leaves a straight line that still adds up with other
    // moves.
    return jumpTo(duration, position, 0, 0);
}

ActionPtr moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0, 0);
}

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return make<Move>(
        duration, [=](Vec2 start, float t) { return between(start, position, t) + hop(height, jumps, t); });
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return make<Move>(duration,
                      [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return make<Move>(duration,
                      [=](Vec2 start, float t) { return cubic(start, control1, control2, end, t); });
}

ActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    // The curve is worked out from the origin and then shifted to the start.
    return make<Move>(duration,
                      [=](Vec2 start, float t) { return start + cubic({}, control1, control2, end, t); });
}

ActionPtr scaleTo(float duration, float x, float y) {
    return tweenFrom(duration, scaleOf, [=](Node& node, Vec2 start, float t) {
        setScale(node, between(start, {x, y}, t));
    });
}

ActionPtr scaleBy(float duration, float x, float y) {
    return tweenFrom(duration, scaleOf, [=](Node& node, Vec2 start, float t) {
        // The goal comes from the scale at the start of the run, so running it again multiplies
        // again.
        setScale(node, between(start, {start.x * x, start.y * y}, t));
    });
}

ActionPtr rotateTo(float duration, float degrees) {
    return tweenFrom(duration, std::mem_fn(&Node::rotation), [=](Node& node, float start, float t) {
        // The remainder lies between -180 and 180. From 350 to 10 it is remainder(-340, 360) = 20,
        // so the node turns from -10, which looks the same as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - start, 360.0f) * (1 - t));
    });
}

ActionPtr rotateBy(float duration, float degrees) {
    // The angle is not reduced, so 800 degrees really are more than two turns.
    return tweenFrom(duration, std::mem_fn(&Node::rotation),
                     [=](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

ActionPtr fadeTo(float duration, int opacity) {
    return tweenFrom(duration, std::mem_fn(&Node::opacity), [=](Node& node, int start, float t) {
        // Rounded to the nearest step: halfway from 0 to 255 is 127.5, which becomes 128.
        node.setOpacity(static_cast<int>(std::lround(mix<float>(start, opacity, t))));
    });
}

ActionPtr blink(float duration, int blinks) {
    return make<Blink>(duration, blinks);
}

ActionPtr progressTo(float duration, float percent) {
    // A bar at 100 starts from 0, while one at 40 stays at 40.
    const auto start = [](Node& node) { return std::fmod(as<ProgressSprite>(node).percent(), 100.0f); };
    return tweenFrom(duration, start, [=](Node& node, float from, float t) {
        as<ProgressSprite>(node).setPercent(between(from, percent, t));
    });
}

ActionPtr progressFromTo(float duration, float from, float to) {
    return over(duration,
                [=](Node& node, float t) { as<ProgressSprite>(node).setPercent(between(from, to, t)); });
}

ActionPtr animate(std::vector<RefPtr<SpriteFrame>> frames, float secondsEach) {
    const auto count = static_cast<float>(frames.size());
    return over(secondsEach * count, [frames = std::move(frames), count](Node& node, float t) {
        // With 4 frames, t = 0.5 picks index 2, and t = 1 would give 4, which the clamp brings
        // back to 3. An empty list has to be caught first, as its upper bound would be -1.
        if (!frames.empty())
            as<Sprite>(node).setFrame(
                frames[static_cast<std::size_t>(std::clamp(t * count, 0.0f, count - 1))]);
    });
}

ActionPtr tween(float duration, std::function<void(float)> apply) {
    return over(duration, [apply = std::move(apply)](Node&, float t) { apply(t); });
}

ActionPtr delay(float duration) {
    // The base class shows nothing in update(), so it merely lets the time pass.
    return make<TimedAction>(duration);
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so an empty callback is skipped.
        if (callback) callback();
    });
}

ActionPtr callWithNode(std::function<void(Node*)> callback) {
    return instant([callback = std::move(callback)](Node& node) {
        if (callback) callback(&node);
    });
}

ActionPtr place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    // The node may be destroyed by this, so nothing here uses it afterwards; step() goes on to
    // read only the action's own times.
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace eng::act
