#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Geometry.h"

namespace drive {

/// Finds ways across the live level's map. Traps are walked round where that is possible, and things that can
/// be shot away count as slow ground.
class Navigator {
public:
    using Goal = std::function<bool(eng::Vec2)>;

    Navigator();

    /// The point to walk at, on the way from the hero to the nearest place where `goal` holds; nothing when
    /// there is no such way, or none that short.
    std::optional<eng::Vec2> nextStep(const Goal& goal, float longestWay);
    /// Call when walls may have come or gone.
    void forgetWalls();

    bool isOnTrap(eng::Vec2 point) const;
    static bool canWalk(eng::Vec2 from, eng::Vec2 to);
    static bool canShoot(eng::Vec2 from, eng::Vec2 to);

private:
    eng::Vec2 centreOf(int cell) const;
    /// Of entering the cell; 0 for a wall.
    int costOf(int cell);
    eng::Vec2 firstLegTo(int cell, const std::vector<int>& cameFrom);

    int m_columns;
    int m_rows;
    std::vector<int> m_costs;
    std::vector<eng::Rect> m_traps;
};

}  // namespace drive
