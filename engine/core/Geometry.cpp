/*
 * Computes with 2D vectors, rectangles, affine transforms and colors by returning new values,
 * without shared state, and answers degenerate input with a fallback value instead of an error.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {

Vec2 Vec2::fromAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

float Vec2::angle() const {
    return std::atan2(y, x);
}

Vec2 Vec2::normalized() const {
    const float norm = length();
    // A zero vector has no direction and stays zero, which avoids dividing by zero.
    return norm > 0 ? *this / norm : Vec2();
}

Vec2 Vec2::rotated(float radians) const {
    const Vec2 turn = fromAngle(radians);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that don't overlap give a size clamped to 0, never a negative one.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Affine::apply(const Rect& rect) const {
    const Size extent(std::abs(a * rect.width) + std::abs(c * rect.height),
                      std::abs(b * rect.width) + std::abs(d * rect.height));
    // How far the corners reach left of and below the mapped origin: a quarter turn (a=0, b=1,
    // c=-1, d=0) of a 2 by 3 rectangle gives extent (3, 2) and reach (-3, 0).
    const Vec2 reach(std::min(0.0f, a * rect.width) + std::min(0.0f, c * rect.height),
                     std::min(0.0f, b * rect.width) + std::min(0.0f, d * rect.height));
    return {apply(rect.origin()) + reach, extent};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    // A collapsed transform has no inverse, so every point is sent to the same far spot.
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Color Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return kWhite;
    int channels[4] = {255, 255, 255, 255};
    // Integer division gives 3 pairs for 7 characters and 4 for 9, so "#ff8000" keeps alpha 255.
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        std::from_chars(digits, digits + 2, channels[i], 16);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color mix(Color from, Color to, float share) {
    const auto blend = [share](float a, float b) { return static_cast<int>(std::lround(mix(a, b, share))); };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

}  // namespace eng
