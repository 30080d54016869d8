#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "levels/Theme.h"

namespace bake::levels {

/// A tile's number in a map: from 1, and 0 for none.
using TileId = uint32_t;

/// The tiles of one theme. It grows as the theme's levels ask for tiles, and holds no two alike.
class TileSet {
public:
    explicit TileSet(std::string name) : m_name(std::move(name)) {}

    /// The cell of a flat picture that repeats without end.
    TileId piece(const Picture& picture, Point cell);
    /// A rim's tile in a cell. `outside` tells whether the neighbour at an offset lies beyond the border.
    TileId rim(const Rim& rim, const std::function<bool(Point)>& outside);
    /// The tile of a pool with a wavy shore in a cell. `flooded` tells whether the cell at an offset is in
    /// the pool.
    TileId pool(const Rim& shore, Point cell, const std::function<bool(Point)>& flooded);

    /// Ids 1 to this many are tiles of the set.
    TileId count() const { return static_cast<TileId>(m_tiles.size()); }
    const std::string& name() const { return m_name; }
    /// The tile set's element in a map file. Ask when every level has its tiles.
    std::string xml() const;
    /// Writes the picture at one pixel to the point for map editors, and at full size for the game.
    void write(Job& job) const;

private:
    /// A rim, the cells around that it reacts to as a mask, and the place in the shore's wave.
    using RimKey = std::tuple<const Rim*, unsigned, int>;

    TileId intern(Image tile);
    /// In points.
    Point pictureSize() const;

    std::string m_name;
    std::vector<Image> m_tiles;
    std::map<std::string, TileId> m_idOfFingerprint;
    std::map<std::tuple<const Picture*, int, int>, TileId> m_pieces;
    std::map<RimKey, TileId> m_rims;
};

}  // namespace bake::levels
