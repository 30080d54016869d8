#pragma once

#include <vector>

#include "older/tools/AstarItem.h"

/// The lists and costs that both path finders work with. An `index` is a position in the close list.
/// Nothing in the game uses this class.
class AstarSearch {
public:
    using Path = std::vector<AstarItem>;

    /// True when the tile has not been expanded.
    bool checkclose(int col, int row) const;
    /// True when the tile is no candidate. A candidate takes the route through `index` if that is cheaper.
    bool checkOpen(int col, int row, int index);
    int getG(int col, int row, int index) const;
    int getH(int col, int row) const;
    /// Orders the candidates by f; equal ones keep their order.
    void resetSort();

protected:
    /// Empties the lists and makes the start the only candidate.
    void begin(int col, int row, int targetCol, int targetRow);
    /// Drops the best candidate. The last takes its place, and so goes ahead of those that it ties with.
    void removefromopen();
    /// Moves the best candidate to the close list, and gives its index there.
    int closeBest();
    bool isBesideTarget(int col, int row) const;

    int m_nCurCol = 0;
    int m_nCurRow = 0;
    int m_nTargetCol = 0;
    int m_nTargetRow = 0;
    std::vector<AstarItem> m_vOpen;
    std::vector<AstarItem> m_vClose;
    Path m_vPath;
};
