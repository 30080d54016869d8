#pragma once

#include <map>
#include <vector>

#include "core/Geometry.h"
#include "level/ENPoint.h"

// The walls of one kind, filed under every tile they touch, so that a point test looks at one tile's walls.
class CollidesCellIndex {
public:
    CollidesCellIndex() = default;
    CollidesCellIndex(eng::Size tiles, eng::Size tileSize);

    // The same wall may be filed twice; it then takes two erases to go.
    void add(const eng::Rect& wall);
    void erase(const eng::Rect& wall);

    bool contains(eng::Vec2 point) const;
    // Each wall of the box of tiles that the two points span, once, in the order first met.
    std::vector<eng::Rect> wallsBetween(eng::Vec2 a, eng::Vec2 b) const;
    ENPoint tileAt(eng::Vec2 point) const;

private:
    std::vector<ENPoint> tilesTouching(const eng::Rect& wall) const;
    const std::vector<eng::Rect>& wallsAt(ENPoint tile) const;

    int m_nColumns = 0;
    int m_nRows = 0;
    eng::Size m_tileSize{1, 1};
    std::map<ENPoint, std::vector<eng::Rect>> m_mCells;
};
