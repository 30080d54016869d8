/*
 * Turns a line's arguments into SVG path data and a pivot, choosing the function by the line's
 * keyword. Rectangles, ellipses, stars, arcs and text are built around the origin and report where
 * that belongs, so that the painter can turn and scale them in place. Polygons and paths keep the
 * coordinates they were given.
 */
#include "art/Shape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "art/Lettering.h"
#include "core/Text.h"

namespace bake {
namespace {

/// Degrees go clockwise from the right.
std::string polarPoint(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return format("%g %g ", radius * std::cos(radians), radius * std::sin(radians));
}

/// Corners are rounded by `r` or cut off by `cut`, each one value or four, clockwise from the top left.
Shape rectangle(const Line& line) {
    // Half the sides. The arguments give the top left corner, so adding these yields the centre as
    // pivot.
    const double x = line.number(2) / 2, y = line.number(3) / 2;
    const bool cut = line.has("cut");
    std::vector<double> r = line.numbers(cut ? "cut" : "r", {0, 0, 0, 0});
    // No radius may pass half a side, or neighbouring corners would overlap: in a 40 by 30 box, 50
    // becomes 15.
    for (double& radius : r) radius = std::max(0.0, std::min({radius, x, y}));
    const auto corner = [&](double radius, double toX, double toY) {
        return (cut ? std::string("L") : format("A%g %g 0 0 1 ", radius, radius)) + format("%g %g", toX, toY);
    };
    return {format("M%g %g", -x, r[0] - y) + corner(r[0], r[0] - x, -y) + format("H%g", x - r[1]) +
                corner(r[1], x, r[1] - y) + format("V%g", y - r[2]) + corner(r[2], x - r[2], y) +
                format("H%g", r[3] - x) + corner(r[3], -x, y - r[3]) + "Z",
            line.number(0) + x, line.number(1) + y};
}

Shape ellipse(const Line& line) {
    const double x = line.number(2), y = line.keyword == "circle" ? x : line.number(3);
    // Two half turns, because an SVG arc whose ends coincide draws nothing.
    return {format("M%g 0A%g %g 0 0 1 %g 0A%g %g 0 0 1 %g 0Z", -x, x, y, x, x, y, -x), line.number(0),
            line.number(1)};
}

Shape star(const Line& line) {
    const int points = line.integer("points", 5);
    std::string path = "M";
    // Corners alternate between the two radii, starting at the top: five points make ten corners,
    // 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) path += polarPoint(line.number(2 + i % 2), 180.0 * i / points - 90);
    return {path + "Z", line.number(0), line.number(1)};
}

Shape arc(const Line& line) {
    const double radius = line.number(2), from = line.number(3), to = line.number(4);
    std::string path = (line.keyword == "pie" ? "M0 0L" : "M") + polarPoint(radius, from);
    // Going through the middle angle allows a full circle and keeps each half of a turn up to 360
    // within 180 degrees, so the large-arc flag can stay 0. An end below the start runs
    // anticlockwise.
    for (const double angle : {(from + to) / 2, to}) {
        path += format("A%g %g 0 0 %d ", radius, radius, to > from) + polarPoint(radius, angle);
    }
    return {line.keyword == "pie" ? path + "Z" : path, line.number(0), line.number(1)};
}

std::string joinedArguments(const Line& line) {
    std::string text = line.arg(0);
    for (size_t i = 1; i < line.args.size(); ++i) text += " " + line.args[i];
    // The text goes into a quoted attribute as it is, so only path letters, numbers and separators
    // are let through.
    if (text.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789e+-., ") != std::string::npos) {
        line.fail("\"" + text + "\" is not path data");
    }
    return text;
}

Shape polygon(const Line& line) {
    // Pairs after the first one following an M are read as line ends, so plain coordinates are
    // enough.
    return {"M" + joinedArguments(line) + (line.keyword == "poly" ? "Z" : "")};
}

Shape path(const Line& line) {
    return {joinedArguments(line)};
}

Lettering letteringOf(const Line& line) {
    static const std::map<std::string, double> kAlignments = {{"left", 0}, {"center", 0.5}, {"right", 1}};
    const auto alignment = kAlignments.find(line.text("align", "center"));
    if (alignment == kAlignments.end()) line.fail("align is left, center or right");
    LetteringStyle style = {line.text("font") != "text", line.number("pt", 16), line.number("spacing", 0),
                            line.number("wrap", 0), alignment->second};
    const Lettering natural = letter(line.arg(2), style);
    const double limit = line.number("fit", natural.width);
    if (natural.width <= limit) return natural;
    // Text 200 wide with a fit of 100 is laid out again at half the size and spacing. The wrap
    // width stays as it was, so lines may break elsewhere.
    style.size *= limit / natural.width;
    style.spacing *= limit / natural.width;
    return letter(line.arg(2), style);
}

Shape text(const Line& line) {
    return {letteringOf(line).svgPath, line.number(0), line.number(1)};
}

}  // namespace

std::optional<Shape> shapeOf(const Line& line) {
    static const std::map<std::string, Shape (*)(const Line&)> kShapes = {
        {"rect", rectangle}, {"circle", ellipse}, {"ellipse", ellipse}, {"star", star}, {"arc", arc},
        {"pie", arc},        {"poly", polygon},   {"line", polygon},    {"path", path}, {"text", text}};
    const auto found = kShapes.find(line.keyword);
    // An unknown keyword is no error here; the painter reports it.
    if (found == kShapes.end()) return std::nullopt;
    return found->second(line);
}

double textWidth(const Line& line) {
    // This is the width after `fit` but before the line's own `scale`.
    return letteringOf(line).width;
}

}  // namespace bake
