/*
 * Paints a finished terrain into six tile layers and moves them into the map. Marks are stamped
 * into the ground layer first, and strewn pictures then keep off them because strew accepts only
 * cells whose tile is 0. The terrain must be finished beforehand, since an undivided terrace has
 * neither texture nor face to paint. The dice are drawn from cell by cell, so a change in the
 * order of draws changes the scattered pictures.
 */
#include "levels/TilePainter.h"

#include <algorithm>

#include "levels/Dice.h"

namespace bake::levels {
namespace {

/// How often a gap in a face is offered another fitting before it is left bare.
constexpr int kFittingTries = 3;

Box cellsUnder(const Picture& picture, Point corner) {
    return {corner.x, corner.y, picture.cells().x, picture.cells().y};
}

}  // namespace

TilePainter::TilePainter(const Terrain& terrain, TileSet& tiles)
    : m_terrain(terrain),
      m_tiles(tiles),
      m_wear(terrain.bounds().width, terrain.bounds().height),
      m_ground(m_wear) {}

void TilePainter::mark(const Picture& picture, Point corner) {
    stamp(m_ground, picture, corner);
}

void TilePainter::finish(const Theme& theme, const Line& source, Dice& dice, MapFile& map) {
    const Rim &shadow = theme.rim("shadow", source), &corner = theme.rim("corner", source),
              &slope = theme.rim("slope", source);
    const Box& bounds = m_terrain.bounds();
    Layer background(bounds.width, bounds.height), rims = background, water = background, shade = background;

    // Fittings lie only on faces, which the loop below does not strew on, so the place of this
    // call matters only for the order of the draws.
    fitFaces(dice);
    for (const Point at : cellsOf(bounds)) {
        const Terrain::Cell& cell = m_terrain[at];
        const Material& material = *cell.material;
        rims[at] = rimTile(at, corner);
        if (cell.isFace()) {
            // Row 0 is the top of the face; on a face three cells high, the foot shows row 2. The
            // column follows the map, so the pattern runs on from cell to cell.
            background[at] = m_tiles.piece(*material.face, {at.x, cell.faceRow});
            continue;
        }
        background[at] = m_tiles.piece(*material.texture, at);
        if (cell.isWall()) {
            // On a flat roof, litter keeps one cell away from the edge; on a pitched one it may
            // touch it.
            strew(m_ground, dice.draw(material.litter), at, material.pitched ? 0 : 1);
            if (material.pitched && !isSunnySlope(at)) {
                // Only the shaded row just below the ridge has an outside, namely its three
                // northern neighbours. The tile can go into the wear layer because wear is not
                // strewn on walls.
                m_wear[at] =
                    m_tiles.rim(slope, [&](Point side) { return side.y < 0 && isSunnySlope(at + kNorth); });
            }
        } else {
            if (cell.flood) {
                strew(m_ground, dice.draw(cell.flood->litter), at, 1);
            } else {
                strew(m_wear, dice.draw(material.wear), at, 0);
                strew(m_ground, dice.draw(besideWall(at) ? material.verge : material.litter), at, 0);
            }
            // Dry floor asks for a pool tile too, since the shore can reach into the cells around
            // the flooded ones.
            if (cell.isWalkable()) water[at] = poolTile(at);
            shade[at] = m_tiles.rim(shadow, [&](Point side) { return m_terrain[at + side].isWall(); });
        }
    }
    // Moving m_wear and m_ground out leaves the painter without its layers, so neither mark nor
    // finish may be called afterwards.
    map.addLayer("background", std::move(background));
    map.addLayer("wear", std::move(m_wear));
    map.addLayer("rims", std::move(rims));
    map.addLayer("water", std::move(water));
    map.addLayer("ground", std::move(m_ground));
    map.addLayer("shade", std::move(shade));
}

void TilePainter::stamp(Layer& layer, const Picture& picture, Point corner) {
    for (const Point part : cellsOf(cellsUnder(picture, {}))) {
        // Parts beyond the map are dropped. A blank part has tile 0, so it clears the cell and
        // leaves it free for strew.
        if (holds(layer.bounds(), corner + part)) layer[corner + part] = m_tiles.piece(picture, part);
    }
}

bool TilePainter::strew(Layer& layer, const Picture* picture, Point corner, int inset) {
    if (!picture) return false;
    const Terrain::Cell& first = m_terrain[corner];
    const auto suits = [&](Point at) {
        const Terrain::Cell& cell = m_terrain[at];
        const int faceRow = first.isFace() ? first.faceRow + at.y - corner.y : Terrain::kNoFace;
        // The bounds test must come before layer[at], which is not clamped as the terrain is. On a
        // face, the expected row grows with each step down, so a fitting taller than the face is
        // refused.
        return holds(layer.bounds(), at) && layer[at] == 0 &&
               cell == Terrain::Cell{first.material, first.building, faceRow, first.flood};
    };
    // The inset ring must be alike and empty as well: a picture of 2 by 1 cells with an inset of 1
    // needs 4 by 3 cells.
    if (!std::ranges::all_of(cellsOf(grown(cellsUnder(*picture, corner), inset)), suits)) return false;
    stamp(layer, *picture, corner);
    return true;
}

bool TilePainter::besideWall(Point cell) const {
    return std::ranges::any_of(kSides, [&](Point side) { return m_terrain[cell + side].isWall(); });
}

TileId TilePainter::rimTile(Point at, const Rim& corner) {
    const Terrain::Cell& cell = m_terrain[at];
    // Only the left and right neighbours count, so a face gets an edge where its wall or building
    // ends but not between its rows.
    if (cell.isFace())
        return m_tiles.rim(corner, [&](Point side) { return m_terrain[at + Point{side.x, 0}] != cell; });
    if (!cell.material->rim) return 0;
    return m_tiles.rim(*cell.material->rim, [&](Point side) {
        const Terrain::Cell& other = m_terrain[at + side];
        // A wall's top is edged against anything different, its own face included. A floor ignores
        // walls, and of two floors only the higher rank draws, so a border is not drawn twice.
        return cell.isWall() ? other != cell : !other.isWall() && other.material->rank < cell.material->rank;
    });
}

TileId TilePainter::poolTile(Point at) {
    // A cell has room for one pool tile, so the first kind of shallows found around it is the one
    // painted.
    for (const Point near : cellsOf(grown({at.x, at.y, 1, 1}, 1))) {
        const Material* flood = m_terrain[near].flood;
        if (flood)
            return m_tiles.pool(*flood->rim, at,
                                [&](Point side) { return m_terrain[at + side].flood == flood; });
    }
    return 0;
}

/// The far side of a pitched roof, which faces the light, takes up a little less than half of it.
bool TilePainter::isSunnySlope(Point at) const {
    const auto rowsToward = [&](Point side) {
        int rows = 0;
        for (Point next = at + side; holds(m_terrain.bounds(), next) && m_terrain[next] == m_terrain[at];
             next = next + side) {
            ++rows;
        }
        return rows;
    };
    // Of five rows, the first two are sunny (0 < 4 and 1 < 3); the middle one ties at 2 and counts
    // as shaded.
    return m_terrain[at].material->pitched && !m_terrain[at].isFace() &&
           rowsToward(kNorth) < rowsToward(kSouth);
}

void TilePainter::fitFaces(Dice& dice) {
    const Picture* last = nullptr;
    for (const Point at : cellsOf(m_terrain.bounds())) {
        // A fitting hangs from the top row of a face and reaches down from there.
        if (m_terrain[at].faceRow != 0) continue;
        const Scatter& fittings = m_terrain[at].material->fittings;
        for (int attempt = 0; attempt < kFittingTries; ++attempt) {
            const Picture* fitting = dice.draw(fittings);
            if (!fitting) break;
            // A wide fitting may not follow itself, while one a single cell wide may. A refusal
            // uses up a try, but drawing nothing ends the tries at once.
            const bool repeats = fitting == last && fitting->cells().x > 1;
            if (repeats || !strew(m_ground, fitting, at, 0)) continue;
            last = fitting;
            break;
        }
    }
}

}  // namespace bake::levels
