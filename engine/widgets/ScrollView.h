#pragma once

#include "widgets/Widget.h"

namespace eng {

/// A clipped window onto larger content that follows a finger and coasts. Its children lie in the content's
/// space. Touches on it also reach the layers below.
class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };

    static RefPtr<ScrollView> create(Size view, Size content, Direction direction) {
        return make<ScrollView>(view, content, direction);
    }
    ScrollView(Size view, Size content, Direction direction);

    Size contentSize() const { return m_content; }
    /// The content's lower-left corner in the view: y runs from the view's height minus the content's (the
    /// top shows) to 0 (the bottom shows). Setting it ends any coasting and keeps it within those limits.
    Vec2 contentPosition() const { return childOffset(); }
    void setContentPosition(Vec2 position);
    void jumpToTop() { setContentPosition({0, size().height - m_content.height}); }
    void jumpToBottom() { setContentPosition({}); }
    void setBounces(bool bounces) { m_bounces = bounces; }
    /// Called whenever a finger or coasting moves the content.
    void setScrollHandler(std::function<void()> handler) { m_onScroll = std::move(handler); }

    void onEnter() override { scheduleUpdate(); }
    void onExit() override;
    void update(float dt) override;

private:
    bool scrolls() const override { return true; }
    bool followDrag(const Touch& touch, TouchPhase phase) override;
    float along(Vec2 vector) const { return m_direction == Direction::Vertical ? vector.y : vector.x; }
    Vec2 clamped(Vec2 position) const;
    float overshoot() const;
    void scrollBy(float distance);

    Size m_content;
    Direction m_direction;
    std::function<void()> m_onScroll;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_bounces = true;
    bool m_dragging = false;
};

}  // namespace eng
