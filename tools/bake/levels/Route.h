#pragma once

#include <string>
#include <vector>

#include "levels/Grid.h"

namespace bake::levels {

/// What a mission asks the hero to get to.
enum class Goal { None, Sample, Hostage, Turret, Barrel, Boss, Exit };

/// A level as a puzzle: where the hero can walk, and what he must do to get further. It finds the layouts
/// that cannot be played through.
class Route {
public:
    /// A closed gate or an iron door.
    struct Barrier {
        std::string name;
        Box box;
    };
    /// A place that the hero must be able to get to.
    struct Stop {
        const Line* line;
        Box area;
        Goal goal = Goal::None;
        /// The barriers that open once the hero has been here and won.
        std::vector<std::string> opens = {};
        /// For the trigger of a wave: how many enemies it brings, and how many of them are bosses.
        int enemies = 0;
        int bosses = 0;
    };

    /// The size is in points, as is everything here.
    explicit Route(Point size) : m_size(size) {}

    void addObstacle(const Box& box) { m_obstacles.push_back(box); }
    void addBarrier(Barrier barrier) { m_barriers.push_back(std::move(barrier)); }
    void addStop(Stop stop) { m_stops.push_back(std::move(stop)); }

    const std::vector<Box>& obstacles() const { return m_obstacles; }
    /// On the map, and clear of obstacles and barriers.
    bool isFree(const Box& box) const;
    bool isLineOpen(Point from, Point to) const;

    /// Fails if a stop cannot be reached from the start, or a gate can be reached around the wave that opens
    /// it.
    void check(Point start) const;
    int count(Goal goal) const;
    /// The stops that the hero cannot leave out on his way to the first goal of a kind.
    std::vector<Stop> stopsBefore(Goal goal, Point start) const;

private:
    /// Where the hero gets when he does everything he can, except at one stop, which he may also keep out of.
    Grid<char> explore(Point start, const Stop* leftOut, bool keepOut) const;

    Point m_size;
    std::vector<Box> m_obstacles;
    std::vector<Barrier> m_barriers;
    std::vector<Stop> m_stops;
};

}  // namespace bake::levels
