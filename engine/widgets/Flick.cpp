/*
 * Records where and when a finger went down, moved and came up, and computes the glide from that.
 * begin must come first and end or cancel last, before velocity is asked for.
 */
#include "widgets/Flick.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "actions/Actions.h"
#include "scene/Director.h"

namespace eng {
namespace {
constexpr float kTapRadius = 5;
// Below this the time is too short to divide by, and velocity gives zero.
constexpr double kShortestMicros = 1000;
}  // namespace

void Flick::begin(Vec2 point) {
    m_beginPoint = m_lastPoint = m_endPoint = point;
    m_beginMicros = m_endMicros = clock::now().inMicroseconds();
}

Vec2 Flick::drag(Vec2 point) {
    return point - std::exchange(m_lastPoint, point);
}

bool Flick::end(Vec2 point) {
    m_endPoint = m_lastPoint = point;
    m_endMicros = clock::now().inMicroseconds();
    return isTap();
}

bool Flick::cancel(const Node& list) {
    m_endPoint = m_lastPoint;
    // As a touch that took no time.
    m_endMicros = m_beginMicros;
    return list.isRunning() && !Director::get().input().isBlocked();
}

bool Flick::isTap() const {
    return (m_endPoint - m_beginPoint).lengthSquared() < kTapRadius * kTapRadius;
}

Vec2 Flick::velocity() const {
    const double micros = static_cast<double>(m_endMicros - m_beginMicros);
    if (micros < kShortestMicros) return {};
    const auto speed = [&](float distance) {
        // The mean speed over the whole drag, not that of its last stretch: 30 points in 100000
        // microseconds give 300 a second.
        return static_cast<float>(std::clamp(distance * 1e6 / micros, double{-kFastest}, double{kFastest}));
    };
    const Vec2 distance = m_endPoint - m_beginPoint;
    return {speed(distance.x), speed(distance.y)};
}

Flick::Glide Flick::glide(float speed, float deceleration) {
    // Even braking covers half of speed times time: 1000 points a second at a deceleration of 2000
    // stop after 0.5 seconds and 250 points. The deceleration must be above 0.
    const float seconds = std::abs(speed) / deceleration;
    return {speed * seconds / 2, seconds};
}

Flick::Glide Flick::glide(float speed, float deceleration, Glide longest) {
    const Glide free = glide(speed, deceleration);
    if (std::abs(free.distance) <= longest.distance) return free;
    return {std::copysign(longest.distance, speed), longest.seconds};
}

ActionPtr Flick::settle(float seconds, Vec2 goal) {
    return act::ease(Ease::BackOut, act::moveTo(seconds, goal));
}

}  // namespace eng
