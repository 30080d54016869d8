/*
 * Lays a grid of square cells over the map and searches it for the cheapest way from the hero to a
 * cell that meets a goal. Cell costs are worked out on first use and kept until forgetWalls()
 * clears them, so a search after walls have changed needs that call first. Trap areas are read
 * once, on construction. The search returns just a nearby point to walk at, so callers are
 * expected to ask again as the hero moves. Walking and shooting lines are tested apart from the
 * grid, by sampling points along them.
 */
#include "drive/bot/Navigator.h"

#include <algorithm>
#include <climits>
#include <queue>

#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "scene/TileMap.h"

namespace drive {
namespace {

constexpr float kCell = 20;
// Marks both a cost not yet worked out and a cell without a predecessor.
constexpr int kUnknown = -1;
// 14 to 10 approximates the length of a diagonal step in whole numbers.
constexpr int kStraight = 10;
constexpr int kDiagonal = 14;
constexpr int kFloorCost = 1;
// A straight step onto breakable ground costs 80, as much as eight floor cells, so shorter detours
// win. A trap costs 120.
constexpr int kBreakableCost = 8;
constexpr int kTrapCost = 12;
constexpr float kLaserReach = 220;

template <class Blocks>
bool isClear(eng::Vec2 from, eng::Vec2 to, Blocks blocks) {
    // Samples lie less than 6 apart: a line of 60 gets 11. The start is not tested, but the end
    // is, even when both are the same point.
    const int steps = 1 + static_cast<int>(from.distanceTo(to) / 6);
    for (int i = 1; i <= steps; ++i) {
        if (blocks(eng::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)))) return false;
    }
    return true;
}

bool isWall(eng::Vec2 point) {
    return !live::map().isPointInMap(point) || live::map().isPointInCollides_People(point, true);
}

/// What a trap can hurt, and a little more.
eng::Rect reachOf(const eng::ValueMap& trap) {
    constexpr float kMargin = 12;
    eng::Rect area(trap.get("x").asFloat() - kMargin, trap.get("y").asFloat() - kMargin,
                   trap.get("width").asFloat() + 2 * kMargin, trap.get("height").asFloat() + 2 * kMargin);
    enum Direction { kUp = 1, kDown, kLeft, kRight };
    const int direction = trap.get("direction").asInt();
    // Moving the origin and growing the size by the same amount keeps the far edge in place. With
    // y 288 and height 44, a downward trap becomes y 68 and height 264, and the top stays at 332.
    if (direction == kDown) area.y -= kLaserReach;
    if (direction == kLeft) area.x -= kLaserReach;
    if (direction == kUp || direction == kDown) area.height += kLaserReach;
    if (direction == kLeft || direction == kRight) area.width += kLaserReach;
    return area;
}

}  // namespace

Navigator::Navigator()
    : m_columns(static_cast<int>(QTMXTiledMap::m_FMapWidth / kCell)),
      m_rows(static_cast<int>(QTMXTiledMap::m_FMapHeight / kCell)) {
    forgetWalls();
    if (const eng::ObjectGroup* traps = live::map().getm_pTileMap()->objectGroup("traps")) {
        for (const eng::ValueMap& trap : traps->objects) m_traps.push_back(reachOf(trap));
    }
}

void Navigator::forgetWalls() {
    m_costs.assign(static_cast<size_t>(m_columns) * m_rows, kUnknown);
}

bool Navigator::isOnTrap(eng::Vec2 point) const {
    return std::ranges::any_of(m_traps, [&](const eng::Rect& trap) { return trap.contains(point); });
}

bool Navigator::canWalk(eng::Vec2 from, eng::Vec2 to) {
    return isClear(from, to, isWall);
}

bool Navigator::canShoot(eng::Vec2 from, eng::Vec2 to) {
    constexpr eng::Vec2 kMuzzleHeight{0, 20};
    // The last stretch lies inside the target, which may be a wall itself.
    const eng::Vec2 near = to - (to - from).normalized() * std::min(45.0f, from.distanceTo(to));
    return isClear(from + kMuzzleHeight, near + kMuzzleHeight,
                   [](eng::Vec2 point) { return live::map().isPointInCollides_Bullet(point, true); });
}

eng::Vec2 Navigator::centreOf(int cell) const {
    // With 40 columns, cell 43 is column 3 of row 1, and its centre is (70, 30).
    return eng::Vec2(cell % m_columns + 0.5, cell / m_columns + 0.5) * kCell;
}

int Navigator::costOf(int cell) {
    int& cost = m_costs[cell];
    if (cost != kUnknown) return cost;
    const eng::Vec2 centre = centreOf(cell);
    constexpr eng::Vec2 kProbes[] = {{-5, -5}, {5, -5}, {-5, 5}, {5, 5}};
    // All four probes, 5 off the centre each way, must be free, which leaves the hero some width.
    // Traps matter only on such free cells.
    if (std::ranges::none_of(kProbes, [&](eng::Vec2 probe) { return isWall(centre + probe); })) {
        return cost = isOnTrap(centre) ? kTrapCost : kFloorCost;
    }
    // A blocked cell whose centre lies in a door counts as slow ground, since the door can be shot
    // away. Any other blocked cell is a wall.
    const bool breaks = std::ranges::any_of(live::enemies().getm_pEnemys(), [&](const auto& enemy) {
        return (enemy->type() == EnemyType::Door || enemy->type() == EnemyType::SideDoor) &&
               enemy->getbindingRect().contains(centre);
    });
    return cost = breaks ? kBreakableCost : 0;
}

// Dijkstra's search: cells leave the queue in order of cost, so the first one that meets the goal
// is the cheapest to reach.
std::optional<eng::Vec2> Navigator::nextStep(const Goal& goal, float longestWay) {
    const eng::Vec2 hero = live::hero().position();
    const int start = std::clamp(static_cast<int>(hero.y / kCell), 0, m_rows - 1) * m_columns +
                      std::clamp(static_cast<int>(hero.x / kCell), 0, m_columns - 1);
    std::vector<int> best(m_costs.size(), INT_MAX), cameFrom(m_costs.size(), kUnknown);
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> open;
    open.emplace(best[start] = 0, start);
    while (!open.empty()) {
        const auto [distance, cell] = open.top();
        open.pop();
        // Turns cost back into map units, where one plain straight step is 20. Slow ground
        // therefore counts as a longer way. Nothing left in the queue is cheaper, so the search
        // can stop.
        if (static_cast<float>(distance) * kCell / kStraight > longestWay) break;
        // A cell is queued again when a cheaper way to it turns up; the older entry is dropped
        // here.
        if (distance > best[cell]) continue;
        if (goal(centreOf(cell))) return firstLegTo(cell, cameFrom);
        for (int i = 0; i < 9; ++i) {
            const int dx = i % 3 - 1, dy = i / 3 - 1, column = cell % m_columns + dx,
                      row = cell / m_columns + dy;
            if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) continue;
            const int next = row * m_columns + column;
            const bool diagonal = dx != 0 && dy != 0;
            // A diagonal step needs both cells beside it open, or the hero would catch on the
            // corner.
            if (costOf(next) == 0 || (diagonal && (costOf(cell + dx) == 0 || costOf(next - dx) == 0)))
                continue;
            // The hero may stand at the edge of a cell that a wall runs through.
            if (cell == start && costOf(start) == 0 && !canWalk(hero, centreOf(next))) continue;
            const int reached = distance + costOf(next) * (diagonal ? kDiagonal : kStraight);
            // Also drops the ninth neighbour, which is the cell itself.
            if (reached >= best[next]) continue;
            cameFrom[next] = cell;
            open.emplace(best[next] = reached, next);
        }
    }
    return std::nullopt;
}

eng::Vec2 Navigator::firstLegTo(int cell, const std::vector<int>& cameFrom) {
    constexpr int kLookAhead = 4;
    std::vector<int> way{cell};
    while (cameFrom[way.back()] != kUnknown) way.push_back(cameFrom[way.back()]);
    // The way runs backwards from the goal to the start. The start is dropped unless it is the
    // goal, so the hero is not sent back to the centre of its own cell.
    if (way.size() > 1) way.pop_back();
    std::ranges::reverse(way);
    // Picks the farthest of the next few cells that can be reached in a straight line, which
    // smooths the grid's zigzag. If none can, the first cell is the answer.
    for (int i = std::min<int>(kLookAhead, std::ssize(way) - 1); i > 0; --i) {
        if (canWalk(live::hero().position(), centreOf(way[i]))) return centreOf(way[i]);
    }
    return centreOf(way.front());
}

}  // namespace drive
