#pragma once

#include "core/Geometry.h"

// A tile of a level map: x is its column, y its row counted from the top.
struct ENPoint {
    float x = 0;
    float y = 0;

    ENPoint() = default;
    ENPoint(float column, float row) : x(column), y(row) {}
    explicit ENPoint(eng::Vec2 tile) : x(tile.x), y(tile.y) {}

    void setPoint(float column, float row) { *this = {column, row}; }
    ENPoint copyWithZone() const { return *this; }
    bool equals(const ENPoint& other) const { return x == other.x && y == other.y; }
    static bool PointEqualToPoint(const ENPoint& a, const ENPoint& b) { return a.equals(b); }

    // By column, then by row.
    friend bool operator<(const ENPoint& a, const ENPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
