#pragma once

#include "older/tools/AstarSearch.h"

namespace eng {
class TileMap;
}

using MyAstaritem = AstarItem;

/// The beginnings of a path finder for a plain tile map, whose "Meta" layer marks the walls. It looks at
/// the start's left neighbour only and adds no candidate, so it finds nothing; Astar is the working one.
/// Nothing in the game uses this class.
class MyAstar : public AstarSearch {
public:
    /// Always 0, for no path.
    int findPath(int col, int row, int targetCol, int targetRow, const eng::TileMap* map);
    /// True for a tile that can be walked on, as all those beside the target can.
    bool checkmap(int col, int row) const;
    MyAstaritem* getAstaritem(int /*col*/, int /*row*/, int /*n*/) { return nullptr; }

private:
    void starseach(int index);
    int fromOpenToClose() { return closeBest(); }

    const eng::TileMap* m_pMap = nullptr;
};
