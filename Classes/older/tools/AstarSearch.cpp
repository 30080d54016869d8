/*
 * Keeps the books of a search: m_vOpen, sorted with the lowest f in front, and m_vClose, which
 * only grows during a search so that an index or fid stays valid. begin must come first, since the
 * estimates depend on the target it stores.
 */
#include "older/tools/AstarSearch.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

auto isAt(int col, int row) {
    return [=](const AstarItem& item) { return item.col == col && item.row == row; };
}

}  // namespace

void AstarSearch::begin(int col, int row, int targetCol, int targetRow) {
    m_nCurCol = col;
    m_nCurRow = row;
    m_nTargetCol = targetCol;
    m_nTargetRow = targetRow;
    m_vClose.clear();
    m_vPath.clear();
    const int estimate = getH(col, row);
    m_vOpen = {{.col = col, .row = row, .h = estimate, .f = estimate}};
}

bool AstarSearch::checkclose(int col, int row) const {
    return std::ranges::none_of(m_vClose, isAt(col, row));
}

bool AstarSearch::checkOpen(int col, int row, int index) {
    const auto candidate = std::ranges::find_if(m_vOpen, isAt(col, row));
    if (candidate == m_vOpen.end()) return true;

    if (const int cost = getG(col, row, index); cost < candidate->getg()) {
        candidate->setg(cost);
        candidate->setfid(index);
        candidate->setf(cost + candidate->geth());
        resetSort();
    }
    // False even after a cheaper route was taken: the tile is listed already and must not be added
    // twice.
    return false;
}

// The tile must adjoin the one at index. From a g of 10, a straight step gives 20 and a diagonal
// one 24.
int AstarSearch::getG(int col, int row, int index) const {
    const AstarItem& from = m_vClose[index];
    return from.g + (from.col == col || from.row == row ? kStraightCost : kDiagonalCost);
}

// Counts columns plus rows: 3 across and 2 down give 50.
int AstarSearch::getH(int col, int row) const {
    return kStraightCost * (std::abs(m_nTargetCol - col) + std::abs(m_nTargetRow - row));
}

void AstarSearch::resetSort() {
    std::ranges::stable_sort(m_vOpen, {}, &AstarItem::getf);
}

void AstarSearch::removefromopen() {
    m_vOpen.front() = m_vOpen.back();
    m_vOpen.pop_back();
    resetSort();
}

// The open list must not be empty. The entry is copied first, because removefromopen overwrites
// the front.
int AstarSearch::closeBest() {
    m_vClose.push_back(m_vOpen.front());
    removefromopen();
    return static_cast<int>(m_vClose.size()) - 1;
}

bool AstarSearch::isBesideTarget(int col, int row) const {
    return std::abs(m_nTargetCol - col) <= 1 && std::abs(m_nTargetRow - row) <= 1;
}
