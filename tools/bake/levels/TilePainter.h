#pragma once

#include "levels/MapFile.h"
#include "levels/Terrain.h"

namespace bake::levels {

/// Turns a terrain into tile layers: textures, then wear, rims, water, markings and litter, and the walls'
/// shadows.
class TilePainter {
public:
    TilePainter(const Terrain& terrain, TileSet& tiles);

    /// Lays a flat picture with its top-left corner in a cell. Nothing is scattered over it.
    void mark(const Picture& picture, Point corner);
    /// Paints everything else and hands the layers to the map. Uses the theme's rims "shadow", "corner" and
    /// "slope".
    void finish(const Theme& theme, const Line& source, Dice& dice, MapFile& map);

private:
    using Layer = Grid<TileId>;

    void stamp(Layer& layer, const Picture& picture, Point corner);
    /// Stamps a picture if all of it lies on untouched cells like the corner's, `inset` cells from their
    /// border.
    bool strew(Layer& layer, const Picture* picture, Point corner, int inset);
    bool besideWall(Point cell) const;

    TileId rimTile(Point cell, const Rim& corner);
    TileId poolTile(Point cell);
    bool isSunnySlope(Point cell) const;
    void fitFaces(Dice& dice);

    const Terrain& m_terrain;
    TileSet& m_tiles;
    Layer m_wear;
    Layer m_ground;
};

}  // namespace bake::levels
