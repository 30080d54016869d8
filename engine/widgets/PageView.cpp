/*
 * Keeps its children side by side as pages, all placed relative to the current one, whose x is
 * therefore the whole scroll position: 0 means at rest. followDrag moves that x with the finger
 * and picks a page at the end; update then brings x back to 0.
 */
#include "widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kTurningShare = 0.15f;  // of the width, dragged, turns the page
constexpr float kEdgeDrag = 0.25f;      // how well the pages follow a finger beyond the first or the last
constexpr float kSettleRate = 14;       // share of the way covered each second
constexpr float kSlowestSettle = 240;   // points a second

}  // namespace

PageView::PageView(Size size) {
    setSize(size);
    setClipping(true);
    setTouchEnabled(true);
}

void PageView::addPage(RefPtr<Node> newPage) {
    addChild(std::move(newPage));
    placeCurrentAt(0);
}

Node* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? children()[index].get() : nullptr;
}

void PageView::placeCurrentAt(float x) {
    for (int i = 0; i < pageCount(); ++i) page(i)->setX(x + static_cast<float>(i - m_current) * size().width);
}

void PageView::scrollToPage(int index) {
    if (!page(index)) return;
    // Nothing moves yet: the new page keeps its x, often a page width away, and update covers that
    // distance.
    m_current = index;
    m_settling = true;
}

bool PageView::followDrag(const Touch& touch, TouchPhase phase) {
    if (!page(m_current)) return false;
    const float x = page(m_current)->x();
    if (phase == TouchPhase::Began) {
        m_dragging = false;
    } else if (phase == TouchPhase::Moved) {
        const float distance =
            toLocal(touch.location).x - toLocal(m_dragging ? touch.previousLocation : touch.startLocation).x;
        m_dragging |= std::abs(distance) > kDragThreshold;
        const bool hasNeighbour = page(m_current + (x + distance < 0 ? 1 : -1)) != nullptr;
        if (m_dragging) placeCurrentAt(x + (hasNeighbour ? distance : distance * kEdgeDrag));
    } else if (std::exchange(m_dragging, false)) {
        // In a view 400 wide, a page let go less than 60 points from rest springs back.
        const int turn = std::abs(x) < size().width * kTurningShare ? 0 : x < 0 ? 1 : -1;
        scrollToPage(std::clamp(m_current + turn, 0, pageCount() - 1));
        return true;
    }
    return m_dragging;
}

void PageView::update(float dt) {
    if (!m_settling || m_dragging || !page(m_current)) return;
    const float x = page(m_current)->x();
    // Slows down as the page nears its place, but not below kSlowestSettle, which takes over at
    // about 17 points. Without that floor the page would creep.
    const float stride = std::max(std::abs(x) * kSettleRate, kSlowestSettle) * dt;
    if (stride < std::abs(x)) return placeCurrentAt(x - std::copysign(stride, x));
    placeCurrentAt(0);
    m_settling = false;
    // Called on a copy, so the handler may replace m_onTurn, and after m_settling is cleared, so
    // it may start another scroll. It also runs when the page merely sprang back.
    if (const auto handler = m_onTurn) handler();
}

}  // namespace eng
