#pragma once

#include <string_view>
#include <vector>

#include "core/Image.h"
#include "core/Line.h"

namespace bake::levels {

/// The side of a map cell, in points.
constexpr int kCell = 40;

/// A cell, or a place in points. As in a map editor, y grows downward.
struct Point {
    int x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Point&) const = default;
};

constexpr Point kNorth{0, -1}, kSouth{0, 1}, kWest{-1, 0}, kEast{1, 0};
constexpr Point kSides[] = {kNorth, kSouth, kWest, kEast};

Point centreOf(const Box& box);
Box around(Point centre, int width, int height);
Box grown(const Box& box, int margin);
bool overlap(const Box& a, const Box& b);
bool holds(const Box& box, Point point);
double distance(Point a, Point b);

Box toPoints(const Box& cells);
/// Every cell that a box in points touches.
Box toCells(const Box& points);
/// Row by row, from the top left.
std::vector<Point> cellsOf(const Box& cells);

/// Layouts measure in cells, with fractions: "3.5,2" is a place and "3,2,10,4" an area. Both are read as
/// points.
bool isArea(std::string_view text);
Point readPlace(const Line& line, std::string_view text);
Box readArea(const Line& line, std::string_view text);

template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height)
        : m_bounds{0, 0, width, height}, m_values(static_cast<size_t>(width) * height) {}

    const Box& bounds() const { return m_bounds; }
    T& operator[](Point cell) { return m_values[indexOf(cell)]; }
    const T& operator[](Point cell) const { return m_values[indexOf(cell)]; }
    const std::vector<T>& values() const { return m_values; }

private:
    size_t indexOf(Point cell) const { return static_cast<size_t>(cell.y) * m_bounds.width + cell.x; }

    Box m_bounds;
    std::vector<T> m_values;
};

/// Covers the cells that are not 0 with a few boxes, in points.
std::vector<Box> coverWithBoxes(Grid<char> cells);

}  // namespace bake::levels
