#include "levels/TileSet.h"

#include <cairo.h>

#include <algorithm>

#include "core/Job.h"
#include "core/Text.h"

namespace bake::levels {
namespace {

constexpr int kTilePixels = kCell * kPixelsPerPoint;
constexpr int kColumns = 40;
/// Each tile's edge is repeated this many points further out, so that smooth scaling shows no seams.
constexpr int kMargin = 1;
constexpr int kPitch = kCell + 2 * kMargin;

/// Fills the neighbours' squares, grown and dragged as the band says, with the context's source.
void coverNeighbours(cairo_t* context, const Band& band, const std::vector<Point>& neighbours) {
    cairo_scale(context, kPixelsPerPoint, kPixelsPerPoint);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(context, 2 * band.width);
    const int steps = kPixelsPerPoint * std::max({std::abs(band.drag.x), std::abs(band.drag.y), 1});
    for (int step = 0; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        for (const Point cell : neighbours) {
            cairo_rectangle(context, cell.x * kCell + band.drag.x * share, cell.y * kCell + band.drag.y * share, kCell, kCell);
        }
    }
    cairo_fill_preserve(context);
    cairo_stroke(context);
}

void paintBand(cairo_t* context, const Band& band, const std::vector<Point>& neighbours) {
    cairo_push_group(context);
    cairo_set_source_rgb(context, 0, 0, 0);
    coverNeighbours(context, band, neighbours);
    cairo_pattern_t* shape = cairo_pop_group(context);

    cairo_push_group(context);
    if (band.pattern) {
        band.pattern->image().paintOn(context, 0, 0);
    } else {
        const auto channel = [&](int shift) { return (band.color >> shift & 0xff) / 255.0; };
        cairo_set_source_rgba(context, channel(24), channel(16), channel(8), channel(0));
        cairo_paint(context);
    }
    cairo_pop_group_to_source(context);
    cairo_mask(context, shape);
    cairo_pattern_destroy(shape);
}

}  // namespace

TileId TileSet::piece(const Picture& picture, Point cell) {
    const int x = cell.x % picture.cells().x, y = cell.y % picture.cells().y;
    const auto [known, isNew] = m_pieces.try_emplace({&picture, x, y});
    if (isNew) known->second = intern(picture.image().cropped({x * kTilePixels, y * kTilePixels, kTilePixels, kTilePixels}));
    return known->second;
}

TileId TileSet::rim(const Rim& rim, const std::function<bool(Point)>& outside) {
    std::vector<Point> neighbours;
    unsigned mask = 0;
    for (const Point offset : cellsOf({-1, -1, 3, 3})) {
        const bool beyond = offset != Point{} && outside(offset);
        if (beyond) neighbours.push_back(offset);
        mask = mask << 1 | beyond;
    }
    const auto [known, isNew] = m_rims.try_emplace({&rim, mask});
    if (isNew) {
        Image tile(kTilePixels, kTilePixels);
        for (const Band& band : rim) tile.draw([&](cairo_t* context) { paintBand(context, band, neighbours); });
        known->second = intern(std::move(tile));
    }
    return known->second;
}

TileId TileSet::intern(Image tile) {
    if (tile.visibleBounds().empty()) return 0;
    const auto [known, isNew] = m_idOfFingerprint.emplace(tile.fingerprint(), m_tiles.size() + 1);
    if (isNew) m_tiles.push_back(std::move(tile));
    return known->second;
}

Point TileSet::pictureSize() const {
    return {kColumns * kPitch, (static_cast<int>(m_tiles.size()) / kColumns + 1) * kPitch};
}

std::string TileSet::xml() const {
    const Point size = pictureSize();
    return format(
        " <tileset firstgid=\"1\" name=\"%s\" tilewidth=\"%d\" tileheight=\"%d\" spacing=\"%d\" margin=\"%d\" "
        "tilecount=\"%d\" columns=\"%d\">\n  <image source=\"%s.png\" width=\"%d\" height=\"%d\"/>\n </tileset>\n",
        m_name.c_str(), kCell, kCell, 2 * kMargin, kMargin, size.y / kPitch * kColumns, kColumns, m_name.c_str(), size.x,
        size.y);
}

void TileSet::write(Job& job) const {
    constexpr int kBorder = kMargin * kPixelsPerPoint, kSlot = kPitch * kPixelsPerPoint;
    const Point size = pictureSize();
    Image sharp(size.x * kPixelsPerPoint, size.y * kPixelsPerPoint);
    const std::vector<Point> slot = cellsOf({0, 0, kSlot, kSlot});
    const auto source = [](int pixel) { return std::clamp(pixel - kBorder, 0, kTilePixels - 1); };
    for (int index = 0; const Image& tile : m_tiles) {
        const Point corner{index % kColumns * kSlot, index / kColumns * kSlot};
        for (const auto [x, y] : slot) sharp.at(corner.x + x, corner.y + y) = tile.at(source(x), source(y));
        ++index;
    }
    Image plain(size.x, size.y);
    plain.draw([&](cairo_t* context) {
        cairo_scale(context, 1.0 / kPixelsPerPoint, 1.0 / kPixelsPerPoint);
        sharp.paintOn(context, 0, 0);
    });
    job.write("map/" + m_name + ".png", plain);
    job.write("map/" + m_name + "@2x.png", sharp);
}

}  // namespace bake::levels
