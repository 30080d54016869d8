#pragma once

#include "older/tools/AstarSearch.h"

class QTMXTiledMap;

/// Finds a way for a walker over a level map, in eight directions. A diagonal step may cut a wall's corner.
/// Nothing in the game uses this class.
class Astar : public AstarSearch {
public:
    /// The tiles from the start to the target, valid until the next search; null when there is no way. It is
    /// enough to get beside the target, which may therefore be a wall.
    const Path* findPath(int col, int row, int targetCol, int targetRow, const QTMXTiledMap* map);

private:
    void starseach(int index);
    bool checkmap(int col, int row) const;
    void addtoopen(int col, int row, int index);
    int fromopentoclose() { return closeBest(); }
    void getpath();

    const QTMXTiledMap* m_pMap = nullptr;
};
