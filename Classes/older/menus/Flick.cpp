/*
 * Records where and when one touch began and ended, and from that tells a tap from a flick and
 * computes its speed and glide. Both isTap() and velocity() read the two ends, so they describe
 * the touch only after end().
 */
#include "older/menus/Flick.h"

#include <cmath>

#include "actions/Actions.h"
#include "extension/utils/TimeHelper.h"

namespace {
constexpr float kTapRadius = 5;
constexpr double kShortestMillis = 1;
}  // namespace

void Flick::begin(eng::Vec2 point) {
    m_beginPoint = point;
    m_beginTime = TimeHelper::now();
}

void Flick::end(eng::Vec2 point) {
    m_endPoint = point;
    m_endTime = TimeHelper::now();
}

bool Flick::isTap() const {
    return (m_endPoint - m_beginPoint).lengthSquared() < kTapRadius * kTapRadius;
}

eng::Vec2 Flick::velocity() const {
    const double millis = TimeHelper::timersubMillis(&m_beginTime, &m_endTime);
    // Keeps a touch of almost no time from dividing by zero or giving a huge speed.
    if (millis < kShortestMillis) return {};
    return (m_endPoint - m_beginPoint) * static_cast<float>(1000 / millis);
}

Flick::Glide Flick::glide(float speed, float deceleration) {
    const float seconds = std::abs(speed) / deceleration;
    // Under even braking the mean speed is half the first: 600 points a second braked at 1500
    // takes 0.4 s and covers 120 points.
    return {speed * seconds / 2, seconds};
}

Flick::Glide Flick::glide(float speed, float deceleration, Glide longest) {
    const Glide free = glide(speed, deceleration);
    if (std::abs(free.distance) <= longest.distance) return free;
    return {std::copysign(longest.distance, speed), longest.seconds};
}

eng::ActionPtr Flick::settle(float seconds, eng::Vec2 goal) {
    return eng::act::ease(eng::Ease::BackOut, eng::act::moveTo(seconds, goal));
}
