/*
 * Converts between the cells of a map and its points, reads places and areas from layout text, and
 * merges set cells into larger boxes. Text is rounded to whole points on reading, so everything
 * after it is integer arithmetic with 40 points to a cell.
 */
#include "levels/Grid.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"

namespace bake::levels {
namespace {

std::vector<int> readPoints(const Line& line, std::string_view text, size_t count, const char* form) {
    std::vector<int> points;
    for (const std::string& part : split(text, ',')) {
        // "3.5" becomes 140 points.
        points.push_back(static_cast<int>(std::lround(line.toNumber(part) * kCell)));
    }
    if (points.size() != count) line.fail("\"" + std::string(text) + "\" should be " + form);
    return points;
}

// Rounds down, where integer division would round towards zero: -1 lies in cell -1, not in cell 0,
// so a box that sticks out on the left is seen to leave the map.
int cellOf(int points) {
    return static_cast<int>(std::floor(static_cast<double>(points) / kCell));
}

}  // namespace

Point centreOf(const Box& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// Halves are rounded as in centreOf(), which therefore gives back the same centre even for an odd
// size.
Box around(Point centre, int width, int height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Box grown(const Box& box, int margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The left and top edges belong to the box, the right and bottom ones do not: a box from 0 with
// width 40 holds 39 but not 40.
bool holds(const Box& box, Point point) {
    return overlap(box, {point.x, point.y, 1, 1});
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Box toPoints(const Box& cells) {
    return {cells.x * kCell, cells.y * kCell, cells.width * kCell, cells.height * kCell};
}

Box toCells(const Box& points) {
    const Point first{cellOf(points.x), cellOf(points.y)};
    // The last point inside is at x + width - 1. Without the -1, a box from 0 to 40 would count as
    // two cells wide.
    return {first.x, first.y, cellOf(points.x + points.width - 1) - first.x + 1,
            cellOf(points.y + points.height - 1) - first.y + 1};
}

std::vector<Point> cellsOf(const Box& cells) {
    std::vector<Point> all;
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) all.push_back({cells.x + x, cells.y + y});
    }
    return all;
}

bool isArea(std::string_view text) {
    return std::ranges::count(text, ',') == 3;
}

Point readPlace(const Line& line, std::string_view text) {
    const std::vector<int> n = readPoints(line, text, 2, "x,y");
    return {n[0], n[1]};
}

Box readArea(const Line& line, std::string_view text) {
    const std::vector<int> n = readPoints(line, text, 4, "x,y,width,height");
    const Box area{n[0], n[1], n[2], n[3]};
    if (area.empty()) line.fail("the area " + std::string(text) + " is empty");
    return area;
}

// Works on its own copy of the grid, in which covered cells are cleared so that no two boxes
// overlap.
std::vector<Box> coverWithBoxes(Grid<char> cells) {
    const auto allSet = [&](const Box& part) {
        // The bounds come first, since a growing box asks for cells beyond the edge.
        return std::ranges::all_of(cellsOf(part),
                                   [&](Point cell) { return holds(cells.bounds(), cell) && cells[cell]; });
    };
    std::vector<Box> boxes;
    for (const Point corner : cellsOf(cells.bounds())) {
        if (!cells[corner]) continue;
        // Grows to the right as far as it can, then down by whole rows. An L of cells (0,0), (1,0)
        // and (0,1) gives a box of 2 by 1 and one of 1 by 1.
        Box box{corner.x, corner.y, 1, 1};
        while (allSet({box.x + box.width, box.y, 1, 1})) ++box.width;
        while (allSet({box.x, box.y + box.height, box.width, 1})) ++box.height;
        for (const Point cell : cellsOf(box)) cells[cell] = 0;
        boxes.push_back(toPoints(box));
    }
    return boxes;
}

}  // namespace bake::levels
