#pragma once

#include "core/Ref.h"

namespace eng {

class Node;

/// Something that happens to one node over time (Node::runAction). It can be run again once it has ended.
class Action : public Ref {
public:
    /// Null unless the action is running.
    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void begin(Node& target);
    /// Does nothing unless the action is running.
    void end();
    /// Lets go of a target that is being destroyed, without touching it.
    virtual void abandon();
    /// False once the action is done.
    virtual bool step(float dt) = 0;

protected:
    virtual void onStart() {}
    /// At the end, and also when stopped early. The target is still set.
    virtual void onStop() {}

private:
    friend class TimedAction;

    Node* m_target = nullptr;
    double m_elapsed = 0;
    int m_tag = -1;
    bool m_running = false;
};

/// An action of known length, which can be put into sequences, spawns, repeats and eases. A new kind
/// overrides update(), and onStart() to read where it starts from.
class TimedAction : public Action {
public:
    /// Sums of 1/60 fall a hair short of round durations.
    static constexpr double kTolerance = 1e-5;

    explicit TimedAction(double duration = 0) : m_duration(duration > 0 ? duration : 0) {}

    double duration() const { return m_duration; }
    bool step(float dt) override;
    /// Shows the state at `time` seconds from the start. An ease may overshoot either end.
    virtual void seek(double time) { update(m_duration > 0 ? static_cast<float>(time / m_duration) : 1); }

protected:
    /// `progress` runs from 0 to exactly 1. An action of no length gets one call, with 1.
    virtual void update(float /*progress*/) {}

private:
    double m_duration;
};

using ActionPtr = RefPtr<TimedAction>;

}  // namespace eng
