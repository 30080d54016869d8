#include "levels/Rims.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::levels {
namespace {

/// How far the wave moves a shore, as a share of the full depth.
constexpr double kShoreWave = 0.16;
/// A shore's edge is smoothed over this many percent of depth, which is about a pixel.
constexpr double kShoreSoftness = 1.4;

/// The neighbours' squares, grown and dragged as the band says.
Image rimShape(const Band& band, const std::vector<Point>& outside) {
    Image shape(kTilePixels, kTilePixels);
    shape.draw([&](cairo_t* context) {
        cairo_scale(context, kPixelsPerPoint, kPixelsPerPoint);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(context, 2 * band.width);
        const int steps = kPixelsPerPoint * std::max({std::abs(band.drag.x), std::abs(band.drag.y), 1});
        for (int step = 0; step <= steps; ++step) {
            const double share = static_cast<double>(step) / steps;
            for (const Point cell : outside) {
                cairo_rectangle(context, cell.x * kCell + band.drag.x * share,
                                cell.y * kCell + band.drag.y * share, kCell, kCell);
            }
        }
        cairo_fill_preserve(context);
        cairo_stroke(context);
    });
    return shape;
}

/// A cell's share in the depth at a distance, in cells, from its middle: a quadratic spline, which rounds
/// corners.
double spread(double distance) {
    const double d = std::abs(distance);
    return d < 0.5 ? 0.75 - d * d : std::pow(std::max(0.0, 1.5 - d), 2) / 2;
}

/// Where the pool is deeper than the band's width.
Image poolShape(const Band& band, const std::vector<Point>& flooded, Point phase) {
    Image shape(kTilePixels, kTilePixels);
    for (const Point pixel : cellsOf({0, 0, kTilePixels, kTilePixels})) {
        const double x = (pixel.x + 0.5) / kTilePixels, y = (pixel.y + 0.5) / kTilePixels;
        double depth = 0;
        for (const Point cell : flooded) depth += spread(x - 0.5 - cell.x) * spread(y - 0.5 - cell.y);

        constexpr double kTurn = 2 * std::numbers::pi / kShoreWaveCells;
        const double u = (phase.x + x) * kTurn, v = (phase.y + y) * kTurn;
        const double wave = std::sin(u + v) + std::sin(2 * u - v + 1) / 3 + std::sin(2 * v - u) / 3;
        // Strongest on the shore, and nothing on dry ground or in the middle of the pool.
        depth += kShoreWave * wave * 4 * depth * (1 - depth);

        const double cover = std::clamp((100 * depth - band.width) / kShoreSoftness, 0.0, 1.0);
        shape.at(pixel.x, pixel.y) = static_cast<uint32_t>(std::lround(255 * cover)) << 24;
    }
    return shape;
}

void paintBand(Image& tile, const Band& band, Image shape) {
    shape.draw([&](cairo_t* context) {
        cairo_push_group(context);
        if (band.pattern) {
            band.pattern->image().paintOn(context, 0, 0);
        } else {
            const auto channel = [&](int shift) { return (band.color >> shift & 0xff) / 255.0; };
            cairo_set_source_rgba(context, channel(24), channel(16), channel(8), channel(0));
            cairo_paint(context);
        }
        cairo_pop_group_to_source(context);
        cairo_set_operator(context, CAIRO_OPERATOR_IN);
        cairo_paint(context);
    });
    tile.draw([&](cairo_t* context) { shape.paintOn(context, 0, 0); });
}

}  // namespace

Image drawRim(const Rim& rim, const std::vector<Point>& outside) {
    Image tile(kTilePixels, kTilePixels);
    for (const Band& band : rim) paintBand(tile, band, rimShape(band, outside));
    return tile;
}

Image drawPool(const Rim& shore, const std::vector<Point>& flooded, Point phase) {
    Image tile(kTilePixels, kTilePixels);
    for (const Band& band : shore) paintBand(tile, band, poolShape(band, flooded, phase));
    return tile;
}

}  // namespace bake::levels
