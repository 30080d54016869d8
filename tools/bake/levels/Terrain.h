#pragma once

#include <vector>

#include "levels/Theme.h"

namespace bake::levels {

class Dice;

/// What each cell of a level is made of. Walls are seen from the south: their lowest rows show a face and the
/// rest a top.
class Terrain {
public:
    static constexpr int kNoFace = -1;

    struct Cell {
        const Material* material = nullptr;
        /// Tells apart the buildings of a terrace; 0 elsewhere.
        int building = 0;
        /// The row of the face's picture that the cell shows.
        int faceRow = kNoFace;
        /// The shallows that lie over a floor, if any.
        const Material* flood = nullptr;

        bool isWall() const { return material->ground == Ground::Wall; }
        bool isFace() const { return faceRow != kNoFace; }
        bool isWalkable() const { return !isWall() && material->ground != Ground::Pit; }
        bool operator==(const Cell&) const = default;
    };

    Terrain(Point size, const Material& ground);

    /// Shallows flood the floors in the area; any other material replaces what is there.
    void fill(const Material& material, const Box& cells);
    /// Divides the terraces and raises the faces, after the last fill.
    void finish(Dice& dice, const Line& source);

    /// In cells.
    const Box& bounds() const { return m_cells.bounds(); }
    /// Beyond the map, its edge goes on.
    const Cell& operator[](Point cell) const;

    /// These give boxes in points.
    std::vector<Box> walkerWalls() const;
    std::vector<Box> shotWalls() const;
    std::vector<Box> shallows() const;

private:
    void divideTerraces(Dice& dice);
    Box lotAt(Point corner, Dice& dice) const;
    void raiseFaces(const Line& source);
    template <typename Test>
    std::vector<Box> boxesWhere(Test test) const;

    Grid<Cell> m_cells;
};

}  // namespace bake::levels
