/*
 * Shifts the content under a clipped window along one axis. While a finger drags, followDrag moves
 * the content at once and sums the distance, which update turns into a speed each frame; after the
 * finger lifts, update coasts on that speed and pulls the content back from beyond an end.
 */
#include "widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kFriction = 4;      // share of the speed lost each second
constexpr float kSpring = 14;       // the same for the distance beyond an end
constexpr float kEdgeDrag = 0.35f;  // how well the content follows a finger beyond an end
constexpr float kStandstill = 12;   // points a second

}  // namespace

ScrollView::ScrollView(Size view, Size content, Direction direction)
    : m_content(std::max(content.width, view.width), std::max(content.height, view.height)),
      m_direction(direction) {
    setSize(view);
    setClipping(true);
    setTouchEnabled(true);
    jumpToTop();
}

// With a view 300 high and content 1000 high, y stays between -700 and 0. The constructor makes
// the content at least as large as the view, so the lower limit is not above 0.
Vec2 ScrollView::clamped(Vec2 position) const {
    return {std::min(0.0f, std::max(position.x, size().width - m_content.width)),
            std::min(0.0f, std::max(position.y, size().height - m_content.height))};
}

float ScrollView::overshoot() const {
    return along(contentPosition() - clamped(contentPosition()));
}

void ScrollView::setContentPosition(Vec2 position) {
    m_velocity = 0;
    setChildOffset(clamped(position));
}

void ScrollView::scrollBy(float distance) {
    const Vec2 wanted =
        contentPosition() + (m_direction == Direction::Vertical ? Vec2(0, distance) : Vec2(distance, 0));
    const Vec2 reached = m_bounces ? wanted : clamped(wanted);
    if (reached == contentPosition()) return;
    setChildOffset(reached);
    // Calls a copy, so the handler may replace itself while it runs.
    if (const auto handler = m_onScroll) handler();
}

bool ScrollView::followDrag(const Touch& touch, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        m_dragging = false;
        m_velocity = m_draggedThisFrame = 0;
    } else if (phase == TouchPhase::Moved) {
        // Until the drag starts, the distance counts from where the finger went down: at 5 points
        // nothing moves, at 9 the content follows by all 9.
        const Vec2 from = m_dragging ? touch.previousLocation : touch.startLocation;
        const float distance = along(toLocal(touch.location) - toLocal(from));
        m_dragging |= std::abs(distance) > kDragThreshold;
        if (!m_dragging) return false;
        m_draggedThisFrame += distance;
        scrollBy(overshoot() == 0 ? distance : distance * kEdgeDrag);
    } else {
        // Ending a drag still gives true, so the widget under the finger is cancelled and not
        // tapped.
        return std::exchange(m_dragging, false);
    }
    return m_dragging;
}

void ScrollView::onExit() {
    Widget::onExit();
    m_dragging = false;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (m_dragging) {
        // Half the old speed and half this frame's, so a finger that rests before lifting bleeds
        // the speed away.
        m_velocity = mix(m_velocity, std::exchange(m_draggedThisFrame, 0) / dt, 0.5f);
        return;
    }
    const float beyond = overshoot();
    // The floor of 0 keeps a long frame from reversing the speed.
    m_velocity *= std::max(0.0f, 1 - (beyond == 0 ? kFriction : 2 * kSpring) * dt);
    if (std::abs(m_velocity) < kStandstill) m_velocity = 0;
    // The spring removes a share of the rest each frame, so the last half point is closed in one
    // step.
    if (m_velocity == 0 && std::abs(beyond) < 0.5f) return setChildOffset(clamped(contentPosition()));
    scrollBy(m_velocity * dt - beyond * std::min(1.0f, kSpring * dt));
}

}  // namespace eng
