/*
 * Decides whether a level can be played through by flooding a coarse lattice of walkable points.
 * Boxes in points are turned into lattice points, obstacles and closed barriers are cleared from
 * the grid, and a flood from the start shows where the hero gets. Exploring repeats that flood as
 * reached stops open their barriers, and the checks compare a full exploration with ones where a
 * single stop is left out. The free-space and open-line tests work on the exact boxes instead and
 * do not use the lattice.
 */
#include "levels/Route.h"

#include <algorithm>
#include <set>

#include "core/Text.h"

namespace bake::levels {
namespace {

/// The walk is tried on a lattice of points this far apart.
constexpr int kStep = 10;
/// The hero stays this far inside the map.
constexpr int kEdge = 20;

/// The lattice points in a box, as far as they are on the map.
std::vector<Point> latticeIn(const Box& box, const Box& bounds) {
    // The near edge rounds up and the far edge rounds down, with points on either edge included. A
    // box from 15 to 35 holds the lattice points 20 and 30, so first gives 2 and end gives 4, one
    // past the last.
    const auto first = [](int points) { return std::max(0, (points + kStep - 1) / kStep); };
    const auto end = [](int points, int limit) { return std::min(limit, points / kStep + 1); };
    const Point corner{first(box.x), first(box.y)};
    return cellsOf({corner.x, corner.y, end(box.x + box.width, bounds.width) - corner.x,
                    end(box.y + box.height, bounds.height) - corner.y});
}

void setAll(Grid<char>& lattice, const Box& box, char value) {
    for (const Point point : latticeIn(box, lattice.bounds())) lattice[point] = value;
}

bool anyIn(const Grid<char>& lattice, const Box& box) {
    return std::ranges::any_of(latticeIn(box, lattice.bounds()), [&](Point point) { return lattice[point]; });
}

Grid<char> flood(const Grid<char>& open, Point start) {
    Grid<char> reached(open.bounds().width, open.bounds().height);
    // The start is rounded down to its lattice point. If that point is closed, nothing is reached.
    std::vector<Point> pending{{start.x / kStep, start.y / kStep}};
    while (!pending.empty()) {
        const Point point = pending.back();
        pending.pop_back();
        // Points are pushed unchecked and sorted out here. The bounds test must come first, as the
        // other two index the grid, and the test for reached points is what ends the flood.
        if (!holds(open.bounds(), point) || !open[point] || reached[point]) continue;
        reached[point] = 1;
        for (const Point side : kSides) pending.push_back(point + side);
    }
    return reached;
}

}  // namespace

bool Route::isFree(const Box& box) const {
    const Box map{0, 0, m_size.x, m_size.y};
    // The union with the map equals the map only when the box sticks out on no side.
    return map.united(box) == map &&
           std::ranges::none_of(m_obstacles, [&](const Box& other) { return overlap(box, other); }) &&
           std::ranges::none_of(m_barriers,
                                [&](const Barrier& barrier) { return overlap(box, barrier.box); });
}

bool Route::isLineOpen(Point from, Point to) const {
    // One step more than the whole tens of the distance keeps samples less than kStep apart: 95
    // points give 10 steps of 9.5, and a distance of zero still gives one step, so the division
    // below holds.
    const int steps = static_cast<int>(distance(from, to)) / kStep + 1;
    for (int step = 0; step <= steps; ++step) {
        const Point point = from + Point{(to.x - from.x) * step / steps, (to.y - from.y) * step / steps};
        if (!isFree(around(point, kStep, kStep))) return false;
    }
    return true;
}

Grid<char> Route::explore(Point start, const Stop* leftOut, bool keepOut) const {
    Grid<char> ground(m_size.x / kStep, m_size.y / kStep);
    setAll(ground, grown({0, 0, m_size.x, m_size.y}, -kEdge), 1);
    // A gap that only just lets a point through is no way for a player.
    for (const Box& obstacle : m_obstacles) setAll(ground, grown(obstacle, kStep / 2), 0);
    if (leftOut && keepOut) setAll(ground, leftOut->area, 0);

    std::set<std::string> opened;
    // Each round floods again with the barriers opened so far. A newly opened gate may lead to a
    // stop that opens another, so this goes on until a round adds no name. Names are never
    // removed, so it ends.
    while (true) {
        Grid<char> open = ground;
        for (const Barrier& barrier : m_barriers) {
            if (!opened.contains(barrier.name)) setAll(open, barrier.box, 0);
        }
        Grid<char> reached = flood(open, start);
        const size_t before = opened.size();
        for (const Stop& stop : m_stops) {
            // The left-out stop is known by its address, so the pointer must be to an element of
            // m_stops and not to a copy.
            if (&stop != leftOut && anyIn(reached, stop.area))
                opened.insert(stop.opens.begin(), stop.opens.end());
        }
        if (opened.size() == before) return reached;
    }
}

void Route::check(Point start) const {
    const Grid<char> reached = explore(start, nullptr, false);
    for (const Stop& stop : m_stops) {
        const Point centre = centreOf(stop.area);
        if (!anyIn(reached, stop.area)) {
            stop.line->fail(
                format("the hero cannot get to %g,%g", double(centre.x) / kCell, double(centre.y) / kCell));
        }
        // Only a stop that brings enemies and opens something can be cheated by walking around it.
        if (stop.enemies == 0 || stop.opens.empty()) continue;
        // With the trigger area closed as ground, whatever is still reached was reached without
        // setting off the wave.
        const Grid<char> around = explore(start, &stop, true);
        for (const Barrier& barrier : m_barriers) {
            // The lattice points of a closed barrier are never reached themselves, so the box is
            // grown by one step to catch a hero standing beside it.
            if (std::ranges::count(stop.opens, barrier.name) > 0 &&
                anyIn(around, grown(barrier.box, kStep))) {
                stop.line->fail("the hero can get to the gate \"" + barrier.name +
                                "\" without starting this wave");
            }
        }
    }
}

int Route::count(Goal goal) const {
    return static_cast<int>(std::ranges::count(m_stops, goal, &Stop::goal));
}

std::vector<Route::Stop> Route::stopsBefore(Goal goal, Point start) const {
    std::vector<Stop> needed;
    for (const Stop& stop : m_stops) {
        if (stop.opens.empty()) continue;
        // The hero may walk across this stop here, but it opens nothing.
        const Grid<char> reached = explore(start, &stop, false);
        // One reachable stop with the goal is enough to make this one optional. If the level has
        // no stop with that goal, each stop that opens something counts as needed.
        if (std::ranges::none_of(m_stops, [&](const Stop& other) {
                return other.goal == goal && anyIn(reached, other.area);
            })) {
            needed.push_back(stop);
        }
    }
    return needed;
}

}  // namespace bake::levels
