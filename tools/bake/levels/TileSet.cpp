/*
 * Hands out tile numbers for pieces of pictures, rims and pools, and packs the tiles into one
 * picture. Requests are remembered by what they depend on, so a repeated one draws nothing, and
 * intern then merges tiles that come out alike. The keys hold the addresses of pictures and rims,
 * which must therefore stay where they are. Numbers do not change once given, but the size of the
 * sheet does, so xml and write belong after the last request.
 */
#include "levels/TileSet.h"

#include <cairo.h>

#include <algorithm>

#include "core/Job.h"
#include "core/Text.h"
#include "levels/Rims.h"

namespace bake::levels {
namespace {

constexpr int kColumns = 40;
/// Each tile's edge is repeated this many points further out, so that smooth scaling shows no seams.
constexpr int kMargin = 1;
// A slot is a tile with a margin on both sides, so two tiles lie 2 * kMargin apart, the spacing
// that xml states.
constexpr int kPitch = kCell + 2 * kMargin;

/// The cells of the three by three around a tile that pass a test, as offsets and as a mask.
std::pair<std::vector<Point>, unsigned> neighbourhood(const std::function<bool(Point)>& test) {
    std::vector<Point> offsets;
    unsigned mask = 0;
    for (const Point offset : cellsOf({-1, -1, 3, 3})) {
        // Shifting before the test gives each offset its own bit, whether it passes or not: the
        // first ends up as 256 and the last as 1.
        mask <<= 1;
        if (!test(offset)) continue;
        offsets.push_back(offset);
        mask |= 1;
    }
    return {offsets, mask};
}

}  // namespace

TileId TileSet::piece(const Picture& picture, Point cell) {
    // Column 7 of a picture three cells wide is its column 1. Cells must not be negative, as %
    // would keep the sign.
    const int x = cell.x % picture.cells().x, y = cell.y % picture.cells().y;
    const auto [known, isNew] = m_pieces.try_emplace({&picture, x, y});
    if (isNew)
        known->second =
            intern(picture.image().cropped({x * kTilePixels, y * kTilePixels, kTilePixels, kTilePixels}));
    return known->second;
}

TileId TileSet::rim(const Rim& rim, const std::function<bool(Point)>& outside) {
    // The tile's own cell is left out here, whereas pool asks about it too.
    const auto [neighbours, mask] =
        neighbourhood([&](Point offset) { return offset != Point{} && outside(offset); });
    const auto [known, isNew] = m_rims.try_emplace({&rim, mask, 0});
    if (isNew) known->second = intern(drawRim(rim, neighbours));
    return known->second;
}

TileId TileSet::pool(const Rim& shore, Point cell, const std::function<bool(Point)>& flooded) {
    const auto [cells, mask] = neighbourhood(flooded);
    const Point phase{cell.x % kShoreWaveCells, cell.y % kShoreWaveCells};
    // The shore depends on the cell's place in the wave, so that joins the key. If the wave were 4
    // cells long, cell 6,9 would have phase 2,1 and place 1 * 4 + 2 = 6.
    const auto [known, isNew] = m_rims.try_emplace({&shore, mask, phase.y * kShoreWaveCells + phase.x});
    if (isNew) known->second = intern(drawPool(shore, cells, phase));
    return known->second;
}

TileId TileSet::intern(Image tile) {
    // A blank tile takes no slot; its 0 leaves the map's cell empty.
    if (tile.visibleBounds().empty()) return 0;
    // The number is the tile's index plus one, so it must be taken before push_back. A duplicate
    // gets the earlier number and its image is dropped.
    const auto [known, isNew] = m_idOfFingerprint.emplace(tile.fingerprint(), m_tiles.size() + 1);
    if (isNew) m_tiles.push_back(std::move(tile));
    return known->second;
}

Point TileSet::pictureSize() const {
    // There is always at least one row, even without tiles; 39 tiles need one row and 40 give two.
    return {kColumns * kPitch, (static_cast<int>(m_tiles.size()) / kColumns + 1) * kPitch};
}

std::string TileSet::xml() const {
    const Point size = pictureSize();
    // The tile count covers whole rows, blank slots included: 41 tiles are stated as 80.
    return format(
        " <tileset firstgid=\"1\" name=\"%s\" tilewidth=\"%d\" tileheight=\"%d\" spacing=\"%d\" "
        "margin=\"%d\" "
        "tilecount=\"%d\" columns=\"%d\">\n  <image source=\"%s.png\" width=\"%d\" height=\"%d\"/>\n "
        "</tileset>\n",
        m_name.c_str(), kCell, kCell, 2 * kMargin, kMargin, size.y / kPitch * kColumns, kColumns,
        m_name.c_str(), size.x, size.y);
}

void TileSet::write(Job& job) const {
    constexpr int kBorder = kMargin * kPixelsPerPoint, kSlot = kPitch * kPixelsPerPoint;
    const Point size = pictureSize();
    Image sharp(size.x * kPixelsPerPoint, size.y * kPixelsPerPoint);
    const std::vector<Point> slot = cellsOf({0, 0, kSlot, kSlot});
    // Clamping maps the border's pixels to the nearest edge pixel of the tile, which is what
    // repeats the edge.
    const auto source = [](int pixel) { return std::clamp(pixel - kBorder, 0, kTilePixels - 1); };
    for (int index = 0; const Image& tile : m_tiles) {
        const Point corner{index % kColumns * kSlot, index / kColumns * kSlot};
        for (const auto [x, y] : slot) sharp.at(corner.x + x, corner.y + y) = tile.at(source(x), source(y));
        ++index;
    }
    // The small picture is the sharp one scaled down, so both have the same layout.
    Image plain(size.x, size.y);
    plain.draw([&](cairo_t* context) {
        cairo_scale(context, 1.0 / kPixelsPerPoint, 1.0 / kPixelsPerPoint);
        sharp.paintOn(context, 0, 0);
    });
    job.write("map/" + m_name + ".png", plain);
    job.write("map/" + m_name + "@2x.png", sharp);
}

}  // namespace bake::levels
