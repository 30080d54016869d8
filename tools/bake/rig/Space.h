#pragma once

#include <cmath>
#include <numbers>

namespace bake::rig {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float radians(float degrees) {
    return degrees * kPi / 180;
}

/// A point or direction. In a figure x is its right, y its front and z up; in the view x is right, y up and
/// z towards the viewer.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    float dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 cross(Vec3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    float length() const { return std::sqrt(dot(*this)); }
    Vec3 unit() const { return *this * (1 / length()); }
};

/// An affine map, held as the images of the three axes and of the origin.
struct Transform {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    static Transform moving(Vec3 by) { return {.origin = by}; }
    static Transform scaling(Vec3 by) { return {{by.x, 0, 0}, {0, by.y, 0}, {0, 0, by.z}, {}}; }
    static Transform mirroring() { return scaling({-1, 1, 1}); }

    /// Turns by pitch (the front rises), then roll (the right side rises), then yaw (leftwards), in degrees.
    static Transform turning(Vec3 angles) {
        const auto [pitch, roll, yaw] = angles * radians(1);
        const Transform aboutX{
            {1, 0, 0}, {0, std::cos(pitch), std::sin(pitch)}, {0, -std::sin(pitch), std::cos(pitch)}, {}};
        const Transform aboutY{
            {std::cos(roll), 0, std::sin(roll)}, {0, 1, 0}, {-std::sin(roll), 0, std::cos(roll)}, {}};
        const Transform aboutZ{
            {std::cos(yaw), std::sin(yaw), 0}, {-std::sin(yaw), std::cos(yaw), 0}, {0, 0, 1}, {}};
        return aboutZ * aboutY * aboutX;
    }

    Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 point(Vec3 p) const { return direction(p) + origin; }

    /// The map that applies `inner` first and this one after it.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
    }

    /// The map for surface normals: the transposed inverse.
    Transform forNormals() const {
        const float scale = 1 / x.dot(y.cross(z));
        return {y.cross(z) * scale, z.cross(x) * scale, x.cross(y) * scale, {}};
    }

    Transform inverse() const {
        const Transform n = forNormals();
        Transform result{{n.x.x, n.y.x, n.z.x}, {n.x.y, n.y.y, n.z.y}, {n.x.z, n.y.z, n.z.z}, {}};
        result.origin = result.direction(origin) * -1;
        return result;
    }
};

}  // namespace bake::rig
