/*
 * Draws layers of tiles and looks up a map's cells, objects and properties. The layers share one
 * constant grid, and each has a flat array of cells, row by row from the top, in which a tile id
 * is packed together with its mirroring flags. For each cell it visits, draw() finds the tile set
 * by id, takes the place from positionAt() and the texture area from uvOf(), and then applies the
 * flags. Rows count downwards while positions grow upwards, so the conversions between them
 * subtract from the number of rows.
 */
#include "scene/TileMap.h"

#include <algorithm>
#include <cmath>

#include "render/Renderer.h"

namespace eng {
namespace {

// Gives the lookups that return a reference something to refer to when nothing is found.
const ValueMap kNoProperties;

/// A flipped tile is the same quad with its texture corners swapped.
void applyFlips(Quad& quad, std::uint32_t tile) {
    const auto swapCorners = [&](int a, int b) { std::swap(quad[a].uv, quad[b].uv); };
    // The transposition must come first. With kFlippedX as well, the corners a b c d become c b a
    // d and then b c d a, a quarter turn; in the other order the tile would turn the opposite way.
    if (tile & TileGrid::kTransposed) swapCorners(0, 2);
    if (tile & TileGrid::kFlippedX) swapCorners(0, 1), swapCorners(2, 3);
    if (tile & TileGrid::kFlippedY) swapCorners(0, 3), swapCorners(1, 2);
}

// The id must not be below the set's first id, or the unsigned index wraps round; draw() sees to
// that by its choice of set.
Rect uvOf(const TileGrid::TileSet& set, std::uint32_t id) {
    const Vec2 pitch(set.tileSize.width + set.spacing, set.tileSize.height + set.spacing);
    // The last tile of a row has no gap after it, hence the added spacing: a picture 70 wide with
    // tiles of 16, gaps of 2 and no margin holds 72 / 18 = 4. At least 1, as the index is divided
    // by it.
    const auto perRow = static_cast<std::uint32_t>(
        std::max(1.0f, (set.pictureSize.width - 2 * set.margin + set.spacing) / pitch.x));
    // With 4 to a row, index 5 is column 1 of row 1, counted from the top.
    const std::uint32_t index = id - set.firstId;
    Rect area(set.margin + static_cast<float>(index % perRow) * pitch.x,
              set.margin + static_cast<float>(index / perRow) * pitch.y, set.tileSize.width,
              set.tileSize.height);
    if (set.spacing == 0) {
        // Without a gutter, filtering would pull in the neighbouring tiles.
        const float inset = 0.5f / set.texture->pixelsPerPoint();
        area = {area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset};
    }
    return Affine::scaling({1 / set.pictureSize.width, 1 / set.pictureSize.height}).apply(area);
}

}  // namespace

const ValueMap& ObjectGroup::object(std::string_view objectName) const {
    for (const ValueMap& candidate : objects) {
        if (candidate.get("name").asString() == objectName) return candidate;
    }
    return kNoProperties;
}

TileLayer::TileLayer(std::shared_ptr<const TileGrid> grid, std::vector<std::uint32_t> tiles)
    : m_grid(std::move(grid)), m_tiles(std::move(tiles)) {}

int TileLayer::tileAt(int column, int row) const {
    // Keeps the index below within the array, as a column too far would otherwise land in the next
    // row.
    if (column < 0 || column >= m_grid->columns || row < 0 || row >= m_grid->rows) return 0;
    return static_cast<int>(m_tiles[row * m_grid->columns + column] & TileGrid::kIdMask);
}

Vec2 TileLayer::positionAt(int column, int row) const {
    const Size tile = m_grid->tileSize;
    if (!m_grid->isometric)
        return {tile.width * static_cast<float>(column),
                tile.height * static_cast<float>(m_grid->rows - 1 - row)};
    // The offsets put the leftmost and the lowest cell at 0. With 3 rows and 2 columns, column 0
    // of row 2 has x 0, and column 1 of row 2 has y 0.
    return {tile.width / 2 * static_cast<float>(m_grid->rows + column - row - 1),
            tile.height / 2 * static_cast<float>(m_grid->rows + m_grid->columns - column - row - 2)};
}

// The setting belongs to the textures, so it also affects other layers that draw with them.
void TileLayer::setSmooth(bool smooth) {
    for (const auto& set : m_grid->tileSets) set.texture->setSmooth(smooth);
}

void TileLayer::draw(Renderer& renderer, const DrawState& state) {
    const TileGrid& grid = *m_grid;
    int firstColumn = 0, endColumn = grid.columns, firstRow = 0, endRow = grid.rows;
    if (!grid.isometric) {
        // A large tile reaches up and to the right from its cell.
        Size reach;
        for (const auto& set : grid.tileSets)
            reach = {std::max(reach.width, set.tileSize.width), std::max(reach.height, set.tileSize.height)};
        // The visible area in the layer's own space, so scrolling and scaling are accounted for.
        const Rect seen = state.transform.inverse().apply(renderer.visibleArea());
        const auto cell = [](float at, float length, int count) {
            // The limit is applied before the conversion, since a float too large for an int must
            // not be cast.
            return at > 0 ? static_cast<int>(std::min(at / length, static_cast<float>(count))) : 0;
        };
        // Starts early enough to include tiles that begin left of the view and reach into it: with
        // the view from 100, a reach of 32 and cells of 16, it starts at 68 / 16, column 4.
        firstColumn = cell(seen.x - reach.width, grid.tileSize.width, grid.columns);
        endColumn = cell(seen.right() + grid.tileSize.width, grid.tileSize.width, grid.columns);
        // Heights count from the bottom and rows from the top, so the upper edge gives the first
        // row: with 10 rows of 16 and a view from 0 to 64, rows 5 to 9 are drawn.
        firstRow = grid.rows - cell(seen.top() + grid.tileSize.height, grid.tileSize.height, grid.rows);
        endRow = grid.rows - cell(seen.y - reach.height, grid.tileSize.height, grid.rows);
    }
    // Goes from the top row down, so a tall tile is drawn after the rows it reaches up into.
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const std::uint32_t tile = m_tiles[row * grid.columns + column];
            const std::uint32_t id = tile & TileGrid::kIdMask;
            // Needs the sets sorted by first id. With sets starting at 1 and 101, id 100 belongs
            // to the first and 101 to the second, while 0, the empty cell, comes before both and
            // is skipped.
            const auto next = std::ranges::upper_bound(grid.tileSets, id, {}, &TileGrid::TileSet::firstId);
            if (next == grid.tileSets.begin()) continue;
            const TileGrid::TileSet& set = next[-1];
            Quad quad = makeQuad(state.transform, {positionAt(column, row), set.tileSize}, uvOf(set, id),
                                 state.color);
            applyFlips(quad, tile);
            renderer.draw(set.texture, kBlendNormal, quad);
        }
    }
}

const ValueMap& TileMap::tileProperties(int tileId) const {
    const auto found = m_grid->tileProperties.find(tileId);
    return found == m_grid->tileProperties.end() ? kNoProperties : found->second;
}

// Also null when the child of that name is not a tile layer.
TileLayer* TileMap::layer(std::string_view name) const {
    return dynamic_cast<TileLayer*>(childByName(name));
}

// Points into the map's own list, so it must not be used after the map is gone.
const ObjectGroup* TileMap::objectGroup(std::string_view name) const {
    const auto found = std::ranges::find(m_groups, name, &ObjectGroup::name);
    return found == m_groups.end() ? nullptr : &*found;
}

}  // namespace eng
