/*
 * Files walls by tile so that lookups needn't search the whole map. Adding and erasing both go
 * through tilesTouching, so an erase visits the same tiles as the add did, while queries turn
 * points into tiles with tileAt. Rows count down from the top of the map although y grows upwards,
 * and both conversions must flip y alike.
 */
#include "level/CollidesCellIndex.h"

#include <algorithm>
#include <cmath>

namespace {

// The first and last of `count` tiles that the span from low to high can touch, with one to spare each way.
std::pair<int, int> tileSpan(float low, float high, float tileLength, int count) {
    // Clamping comes before the cast, because converting a float beyond the range of int is
    // undefined. With tiles of 32 and a count of 10, a span from 70 to 130 gives tiles 2 and 4,
    // widened to 1 and 5.
    const auto tile = [&](float at) {
        return static_cast<int>(std::clamp(at / tileLength, 0.0f, static_cast<float>(count)));
    };
    return {std::max(tile(low) - 1, 0), std::min(tile(high) + 1, count - 1)};
}

}  // namespace

CollidesCellIndex::CollidesCellIndex(eng::Size tiles, eng::Size tileSize)
    : m_nColumns(static_cast<int>(tiles.width)),
      m_nRows(static_cast<int>(tiles.height)),
      m_tileSize(tileSize) {}

void CollidesCellIndex::add(const eng::Rect& wall) {
    for (ENPoint tile : tilesTouching(wall)) m_mCells[tile].push_back(wall);
}

void CollidesCellIndex::erase(const eng::Rect& wall) {
    for (ENPoint tile : tilesTouching(wall)) {
        auto& walls = m_mCells[tile];
        // Takes out one copy per tile; a wall that was never filed changes no list of walls.
        if (auto found = std::ranges::find(walls, wall); found != walls.end()) walls.erase(found);
    }
}

bool CollidesCellIndex::contains(eng::Vec2 point) const {
    return std::ranges::any_of(wallsAt(tileAt(point)),
                               [&](const eng::Rect& wall) { return wall.contains(point); });
}

// The points may come in any order, and the box is cut to the map. Tiles (4, 2) and (1, 3) span
// columns 1 to 4 and rows 2 to 3. A wall lies in several tiles, hence the search before it is
// added.
std::vector<eng::Rect> CollidesCellIndex::wallsBetween(eng::Vec2 a, eng::Vec2 b) const {
    const ENPoint from = tileAt(a);
    const ENPoint to = tileAt(b);
    const float lastColumn = std::min<float>(std::max(from.x, to.x), m_nColumns - 1);
    const float lastRow = std::min<float>(std::max(from.y, to.y), m_nRows - 1);

    std::vector<eng::Rect> found;
    for (float column = std::max(std::min(from.x, to.x), 0.0f); column <= lastColumn; ++column) {
        for (float row = std::max(std::min(from.y, to.y), 0.0f); row <= lastRow; ++row) {
            for (const eng::Rect& wall : wallsAt({column, row})) {
                if (std::ranges::find(found, wall) == found.end()) found.push_back(wall);
            }
        }
    }
    return found;
}

// With ten rows of 32 the top is 320, so the point (70, 300) is in column 2, row 0. The result
// isn't limited to the map.
ENPoint CollidesCellIndex::tileAt(eng::Vec2 point) const {
    const float top = m_nRows * m_tileSize.height;
    return {std::trunc(point.x / m_tileSize.width), std::trunc((top - point.y) / m_tileSize.height)};
}

std::vector<ENPoint> CollidesCellIndex::tilesTouching(const eng::Rect& wall) const {
    const auto [width, height] = m_tileSize;
    const float top = m_nRows * height;
    const auto [firstColumn, lastColumn] = tileSpan(wall.x, wall.right(), width, m_nColumns);
    // The wall's top edge gives the first row. With the same map, a wall from y 100 to 130 gives
    // rows 4 to 7, and the intersection test below keeps 5 and 6.
    const auto [firstRow, lastRow] = tileSpan(top - wall.top(), top - wall.y, height, m_nRows);

    std::vector<ENPoint> tiles;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int row = firstRow; row <= lastRow; ++row) {
            const eng::Rect tile{column * width, top - (row + 1) * height, width, height};
            if (tile.intersects(wall)) tiles.emplace_back(column, row);
        }
    }
    return tiles;
}

// Uses find rather than [], which would insert a cell and can't be called on a const map. The
// shared empty list lets a reference be returned for a tile without walls.
const std::vector<eng::Rect>& CollidesCellIndex::wallsAt(ENPoint tile) const {
    static const std::vector<eng::Rect> kNone;
    const auto cell = m_mCells.find(tile);
    return cell == m_mCells.end() ? kNone : cell->second;
}
