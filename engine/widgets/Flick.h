#pragma once

#include "actions/Action.h"
#include "core/Clock.h"
#include "core/Geometry.h"

namespace eng {

class Node;

/// The physics of the lists that scroll by hand rather than as a ScrollView: one finger's drag, timed from
/// its press to its end, and the glide that follows. The list follows one finger (TouchListener::oneFinger)
/// and hands its phases here.
class Flick {
public:
    /// How far the content glides (signed) and for how long.
    struct Glide {
        float distance = 0;
        float seconds = 0;
    };

    /// The fastest a finger is taken to move, in points a second. Past it a script or a broken host could
    /// make a glide whose length no count of pages or rows can hold.
    static constexpr float kFastest = 8000;

    void begin(Vec2 point);
    /// How far the finger went since the last point it was given, for the content to follow.
    Vec2 drag(Vec2 point);
    /// Ends the drag; true for a tap, a finger that came up within five points of where it went down.
    bool end(Vec2 point);
    /// Ends a drag whose touch was cancelled where the finger last was, without a speed: the content then
    /// settles as after a drag that stopped before the finger came up. False when the list had better not
    /// move, since it is leaving the scene or the scene is changing.
    bool cancel(const Node& list);

    Vec2 beginPoint() const { return m_beginPoint; }
    bool isTap() const;
    /// Points a second, each way within kFastest; none for a touch that took no time.
    Vec2 velocity() const;

    /// Braking from `speed` to rest. A glide longer than `longest.distance` becomes `longest`.
    static Glide glide(float speed, float deceleration, Glide longest);
    static Glide glide(float speed, float deceleration);
    /// The move that ends a flick: it overshoots a little and settles.
    static ActionPtr settle(float seconds, Vec2 goal);

private:
    Vec2 m_beginPoint;
    Vec2 m_lastPoint;
    Vec2 m_endPoint;
    std::int64_t m_beginMicros = 0;
    std::int64_t m_endMicros = 0;
};

}  // namespace eng
