// The actions that are made of other actions. Any part may stop or restart the whole from a callback.
#include <algorithm>
#include <climits>
#include <cmath>

#include "actions/Actions.h"

namespace eng::act {
namespace {

// Seeks to the full duration before ending, so that a part whose last frame overshot still lands
// on its final state.
void finish(TimedAction& part) {
    if (part.target()) part.seek(part.duration());
    part.end();
}

/// Passes stopping on to its parts, and knows when a callback has stopped it.
class Compound : public TimedAction {
public:
    Compound(std::vector<ActionPtr> parts, double duration)
        : TimedAction(duration), m_parts(std::move(parts)) {}

protected:
    void onStop() override {
        ++m_stops;
        for (const auto& part : m_parts) part->end();
    }
    void abandon() override {
        Action::abandon();
        for (const auto& part : m_parts) part->abandon();
    }

    std::vector<ActionPtr> m_parts;
    // Each seek() compares this with a copy taken before its loop. target() alone would not show a
    // stop that was followed at once by a restart, since it is set again by then.
    int m_stops = 0;
};

class Sequence : public Compound {
public:
    using Compound::Compound;

    // Passes through as many parts as the time covers. With parts of 1, 0 and 2 seconds, seek(1.5)
    // from the start finishes the first two and seeks the third to 0.5. Finished parts are not
    // revisited: an earlier time only holds the current part at 0.
    void seek(double time) override {
        Node& node = *target();
        const int stops = m_stops;
        while (m_current < m_parts.size()) {
            TimedAction& part = *m_parts[m_current];
            // Once stopped, only the instant steps that belong to this same moment still run, so that
            // "remove, then call back" does both.
            if (stops != m_stops && (target() || part.duration() > 0)) return;
            if (!part.target()) part.begin(node);
            if (time + kTolerance < m_partStart + part.duration())
                return part.seek(std::max(0.0, time - m_partStart));
            // Both members move on before finish(), because a callback in there may restart the
            // whole, and the zeros that onStart() sets must then stay untouched.
            m_partStart += part.duration();
            ++m_current;
            finish(part);
        }
    }

private:
    void onStart() override {
        m_current = 0;
        m_partStart = 0;
    }

    std::size_t m_current = 0;
    double m_partStart = 0;
};

class Spawn : public Compound {
public:
    using Compound::Compound;

    void seek(double time) override {
        for (const auto& part : m_parts) {
            if (!part->target()) continue;
            // The longest parts follow an ease past the end and back.
            const bool ends =
                time + kTolerance >= part->duration() && (part->duration() < duration() || duration() == 0);
            // With parts of 1 and 2 seconds, seek(1.5) finishes the first, while seek(2.2) hands
            // 2.2 to the second unchanged and leaves it for onStop() to end.
            ends ? finish(*part) : part->seek(time);
        }
    }

private:
    void onStart() override {
        for (const auto& part : m_parts) part->begin(*target());
    }
};

class Repeat : public Compound {
public:
    /// An endless repeat of an instant action runs it once a frame.
    Repeat(const ActionPtr& action, double times)
        : Compound({action}, std::isinf(times) ? times : action->duration() * times), m_times(times) {}

    // One call can cover several passes: for a 1 second action repeated 3 times, seek(2.3) from
    // the start finishes two and seeks the third to 0.3.
    void seek(double time) override {
        TimedAction& part = *m_parts.front();
        const int stops = m_stops;
        while (m_done < m_times && stops == m_stops) {
            if (!part.target()) part.begin(*target());
            const double into = time - m_done * part.duration();
            if (into + kTolerance < part.duration()) return part.seek(std::max(0.0, into));
            ++m_done;
            finish(part);
            // An endless count is never reached and an instant action never runs out of time, so
            // without this return the loop would not end.
            if (part.duration() == 0 && std::isinf(m_times)) return;
        }
    }

private:
    void onStart() override { m_done = 0; }

    // A double, so that infinity can stand for endless.
    double m_times;
    double m_done = 0;
};

class Eased : public Compound {
public:
    Eased(const ActionPtr& action, std::function<float(float)> curve)
        : Compound({action}, action->duration()), m_curve(std::move(curve)) {}

private:
    void onStart() override { m_parts.front()->begin(*target()); }
    // The curve may leave the range 0 to 1, so the inner action can be sent to a time before its
    // start or past its end.
    void update(float progress) override { m_parts.front()->seek(m_curve(progress) * duration()); }

    std::function<float(float)> m_curve;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    double total = 0;
    for (const auto& step : steps) total += step->duration();
    return make<Sequence>(std::move(steps), total);
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    double longest = 0;
    for (const auto& part : parts) longest = std::max(longest, part->duration());
    return make<Spawn>(std::move(parts), longest);
}

ActionPtr repeat(ActionPtr action, int times) {
    // INT_MAX stands for endless. A negative count becomes 0, which gives a duration of 0 and no
    // pass at all.
    if (times == INT_MAX) return forever(std::move(action));
    return make<Repeat>(action, std::max(times, 0));
}

ActionPtr forever(ActionPtr action) {
    return make<Repeat>(action, HUGE_VAL);
}

ActionPtr ease(Ease curve, ActionPtr action) {
    return make<Eased>(action, [curve](float t) { return applyEase(curve, t); });
}

ActionPtr easeIn(ActionPtr action, float rate) {
    // Progress below 0 is raised to 0, since a negative base with a fractional exponent gives NaN.
    return make<Eased>(action, [rate](float t) { return std::pow(std::max(t, 0.0f), rate); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    // The inverse power mirrors easeIn(): at rate 2, progress 0.25 becomes 0.5 here and 0.0625
    // there.
    return easeIn(std::move(action), 1 / rate);
}

RefPtr<SpeedAction> speed(RefPtr<Action> action, float factor) {
    return make<SpeedAction>(std::move(action), factor);
}

}  // namespace eng::act
