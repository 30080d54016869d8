#pragma once

#include <cstdint>
#include <string_view>

namespace eng {

inline constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

template <class T>
constexpr T mix(T from, T to, float share) {
    return from + (to - from) * share;
}

/// A point or a direction; y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}
    /// The unit vector at an angle anticlockwise from the right.
    static Vec2 fromAngle(float radians);

    float length() const;
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Radians anticlockwise from the right, -pi to pi.
    float angle() const;
    /// The zero vector stays zero.
    Vec2 normalized() const;
    Vec2 rotated(float radians) const;
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// Given by its lower-left corner. It contains its border, and two that touch intersect.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X px, Y py, W w, H h) : Rect(Vec2(px, py), Size(w, h)) {}
    constexpr Rect(Vec2 origin, Size size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect moved(Vec2 offset) const { return {origin() + offset, size()}; }

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return right() >= other.x && other.right() >= x && top() >= other.y && other.top() >= y;
    }
    /// The common part; of size zero when there is none.
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// Widths of a rectangle's four borders.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// Maps p to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Affine scaling(Vec2 factor, Vec2 about = {}) {
        return {factor.x, 0, 0, factor.y, about.x * (1 - factor.x), about.y * (1 - factor.y)};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// A collapsed transform has no inverse; it then sends every point far away.
    Affine inverse() const;
};

/// Straight (not premultiplied) 8-bit colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}
    /// Reads "#rrggbb" or "#rrggbbaa"; anything else is white.
    static Color parse(std::string_view text);
    static constexpr std::uint8_t channel(int value) {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const {
        return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255};
    }
    constexpr bool operator==(const Color&) const = default;
};

Color mix(Color from, Color to, float share);

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace eng
