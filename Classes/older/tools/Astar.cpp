/*
 * Searches a tile map outwards from the start until a closed tile is beside the target. findPath
 * moves the best candidate to the close list, and starseach offers its neighbours as candidates,
 * each keeping in fid the closed tile it was reached from. getpath follows those links back. The
 * lists serve one search at a time.
 */
#include "older/tools/Astar.h"

#include <algorithm>
#include <span>

#include "level/QTMXTiledMap.h"

namespace {

struct Step {
    int cols;
    int rows;
};

// The straight steps come first, so that first(kStraightSteps) leaves out the diagonals when the
// start tile is expanded.
constexpr Step kSteps[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr std::size_t kStraightSteps = 4;

}  // namespace

const Astar::Path* Astar::findPath(int col, int row, int targetCol, int targetRow, const QTMXTiledMap* map) {
    m_pMap = map;
    begin(col, row, targetCol, targetRow);
    while (!m_vOpen.empty()) {
        const int index = fromopentoclose();
        if (isBesideTarget(m_vClose[index].col, m_vClose[index].row)) {
            getpath();
            break;
        }
        starseach(index);
    }
    m_vOpen.clear();
    m_vClose.clear();

    if (m_vPath.empty()) return nullptr;
    // Only a start that is itself the target already ends there. The added tile has just its
    // position set; its costs stay 0.
    if (m_vPath.back().col != targetCol || m_vPath.back().row != targetRow)
        m_vPath.emplace_back().setpos(targetCol, targetRow);
    return &m_vPath;
}

void Astar::starseach(int index) {
    const eng::Size size = m_pMap->getMapSize();
    const bool isStart = index == 0;
    for (const Step step : std::span(kSteps).first(isStart ? kStraightSteps : std::size(kSteps))) {
        const int col = m_vClose[index].col + step.cols;
        const int row = m_vClose[index].row + step.rows;
        const bool inside = col >= 0 && row >= 0 && col < size.width && row < size.height;
        // checkOpen can reroute a candidate, so it is asked only about tiles inside the map that
        // do not collide.
        if (inside && checkmap(col, row) && checkOpen(col, row, index) && checkclose(col, row))
            addtoopen(col, row, index);
    }
}

bool Astar::checkmap(int col, int row) const {
    return !m_pMap->isTileInCollides_People(col, row);
}

void Astar::addtoopen(int col, int row, int index) {
    const int cost = getG(col, row, index);
    const int estimate = getH(col, row);
    m_vOpen.push_back({.col = col, .row = row, .g = cost, .h = estimate, .fid = index, .f = cost + estimate});
    resetSort();
}

// Must run before the close list is cleared, as fid points into it. The walk back stops at the
// start, the only tile with a g of 0, since each step adds 10 or 14.
void Astar::getpath() {
    m_vPath = {m_vClose.back()};
    while (m_vPath.back().getg() != 0) m_vPath.push_back(m_vClose[m_vPath.back().getfid()]);
    std::ranges::reverse(m_vPath);
    m_nCurCol = m_nTargetCol;
    m_nCurRow = m_nTargetRow;
}
