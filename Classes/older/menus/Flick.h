#pragma once

#include <sys/time.h>

#include "actions/Action.h"
#include "core/Geometry.h"

/// The physics of the older scrolling lists: one touch, timed from down to up, and the glide that follows.
class Flick {
public:
    /// How far the content glides (signed) and for how long.
    struct Glide {
        float distance = 0;
        float seconds = 0;
    };

    void begin(eng::Vec2 point);
    void end(eng::Vec2 point);

    eng::Vec2 beginPoint() const { return m_beginPoint; }
    /// The finger came up within five points of where it went down.
    bool isTap() const;
    /// Points a second; none for a touch that took no time.
    eng::Vec2 velocity() const;

    /// Braking from `speed` to rest. A glide longer than `longest.distance` becomes `longest`.
    static Glide glide(float speed, float deceleration, Glide longest);
    static Glide glide(float speed, float deceleration);
    /// The move that ends a flick: it overshoots a little and settles.
    static eng::ActionPtr settle(float seconds, eng::Vec2 goal);

private:
    eng::Vec2 m_beginPoint;
    eng::Vec2 m_endPoint;
    timeval m_beginTime{};
    timeval m_endTime{};
};
