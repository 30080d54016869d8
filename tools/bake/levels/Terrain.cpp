#include "levels/Terrain.h"

#include <algorithm>

#include "core/Text.h"
#include "levels/Dice.h"

namespace bake::levels {
namespace {

/// A building of a terrace has sides of this many cells, plus up to kLotSpread.
constexpr int kLotSide = 5;
constexpr int kLotSpread = 4;
/// A strip narrower than this joins the building beside it.
constexpr int kNarrowestLot = 4;

/// Actors are tested by the point between their feet, so walls reach out by some of a body's width.
constexpr int kBodyReach = 12;
constexpr int kFootReach = 6;

}  // namespace

Terrain::Terrain(Point size, const Material& ground) : m_cells(size.x, size.y) {
    for (const Point cell : cellsOf(bounds())) m_cells[cell] = {&ground};
}

void Terrain::fill(const Material& material, const Box& cells) {
    for (const Point at : cellsOf(cells)) {
        Cell& cell = m_cells[at];
        if (material.ground != Ground::Shallows) {
            cell = {&material};
        } else if (cell.isWalkable()) {
            cell.flood = &material;
        }
    }
}

void Terrain::finish(Dice& dice, const Line& source) {
    divideTerraces(dice);
    raiseFaces(source);
}

const Terrain::Cell& Terrain::operator[](Point cell) const {
    return m_cells[{std::clamp(cell.x, 0, bounds().width - 1), std::clamp(cell.y, 0, bounds().height - 1)}];
}

void Terrain::divideTerraces(Dice& dice) {
    int count = 0;
    for (int y = bounds().height - 1; y >= 0; --y) {
        for (int x = 0; x < bounds().width; ++x) {
            const std::vector<const Material*>& choices = m_cells[{x, y}].material->buildings;
            if (choices.empty()) continue;
            size_t choice = dice.below(choices.size());
            if (choices[choice] == (*this)[{x - 1, y}].material) choice = (choice + 1) % choices.size();
            ++count;
            for (const Point cell : cellsOf(lotAt({x, y}, dice))) m_cells[cell] = {choices[choice], count};
        }
    }
}

/// The lot whose south-west corner is this cell. It ends where the street in front of it does.
Box Terrain::lotAt(Point corner, Dice& dice) const {
    const auto vacant = [&](Point cell) { return holds(bounds(), cell) && m_cells[cell] == m_cells[corner]; };
    // A garden wall that joins the front does not end the street.
    const auto open = [&](Point cell) { return !(*this)[cell + kSouth].isWall(); };
    const auto onStreet = [&](Point cell) {
        return open(cell) || (open(cell + kWest) && open(cell + kEast));
    };
    const auto share = [&](int room) {
        const int wanted = kLotSide + dice.below(kLotSpread);
        return room - wanted < kNarrowestLot ? room : wanted;
    };
    int room = 1;
    while (vacant(corner + Point{room, 0}) && onStreet(corner + Point{room, 0}) == onStreet(corner)) ++room;
    const int width = share(room);

    room = 1;
    while (std::ranges::all_of(cellsOf({corner.x, corner.y - room, width, 1}), vacant)) ++room;
    const int depth = share(room);
    return {corner.x, corner.y - depth + 1, width, depth};
}

void Terrain::raiseFaces(const Line& source) {
    for (const Point foot : cellsOf(bounds())) {
        const Cell wall = m_cells[foot];
        if (!wall.isWall() || (*this)[foot + kSouth].isWall()) continue;
        const int height = wall.material->face->cells().y;
        for (int up = 0; up <= height && up <= foot.y; ++up) {
            Cell& cell = m_cells[{foot.x, foot.y - up}];
            if (!cell.isWall())
                source.fail(format("the wall at %d,%d must be %d cells deep", foot.x, foot.y, height + 1));
            if (up < height) cell = {wall.material, wall.building, height - 1 - up};
        }
    }
}

template <typename Test>
std::vector<Box> Terrain::boxesWhere(Test test) const {
    Grid<char> chosen(bounds().width, bounds().height);
    for (const Point cell : cellsOf(bounds())) chosen[cell] = test(cell);
    return coverWithBoxes(std::move(chosen));
}

std::vector<Box> Terrain::walkerWalls() const {
    std::vector<Box> walls = boxesWhere([&](Point cell) { return !m_cells[cell].isWalkable(); });
    for (Box& wall : walls) {
        wall = {wall.x - kBodyReach, wall.y - kFootReach, wall.width + 2 * kBodyReach,
                wall.height + 2 * kFootReach};
    }
    return walls;
}

std::vector<Box> Terrain::shotWalls() const {
    // Shots fly at hip height: those fired along the foot of a wall pass in front of its lowest row.
    return boxesWhere([&](Point cell) { return m_cells[cell].isWall() && (*this)[cell + kSouth].isWall(); });
}

std::vector<Box> Terrain::shallows() const {
    return boxesWhere([&](Point cell) { return m_cells[cell].flood != nullptr; });
}

}  // namespace bake::levels
