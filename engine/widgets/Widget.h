#pragma once

#include "input/HeldTouch.h"
#include "input/Touch.h"
#include "scene/Node.h"

namespace eng {

/// A rectangle that follows one finger at a time (TouchListener::oneFinger). It gets nothing while it is
/// hidden or disabled, under an ancestor that is, or outside an ancestor's clip. As it stands it is a scene
/// file's panel.
class Widget : public Node {
public:
    /// A finger that lifts outside the widget, or drags the scroll view around it, gives Cancelled.
    using TouchHandler = std::function<void(Widget*, TouchPhase)>;

    static RefPtr<Widget> create() { return make<Widget>(); }
    Widget();

    /// The handler may be re-bound at any time, also during a press.
    void setTouchHandler(TouchHandler handler) { m_handler = std::move(handler); }
    /// A disabled widget also takes its whole subtree out of play.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Whether this widget itself takes touches. Off for a plain panel.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// A finger is down on it and has not slid off.
    bool isPressed() const { return m_pressed; }
    /// The finger of the handler call in progress, or the last one.
    const Touch& touch() const { return m_touch; }
    /// Whether a finger put down at that point could reach this widget.
    bool accepts(Vec2 world) const;

    void setClipping(bool clips) { m_clips = clips; }
    void setFill(Color fill) { m_fill = fill; }

    void onExit() override;

protected:
    /// How far a finger goes, in points, before its press becomes a drag.
    static constexpr float kDragThreshold = 8;

    void draw(Renderer& renderer, const DrawState& state) override;
    void drawSubtree(Renderer& renderer, const DrawState& state) override;
    /// Scrolling widgets see the touches on themselves and on the widgets inside them. True once the finger
    /// is dragging, which cancels the press of the widget under it.
    virtual bool followDrag(const Touch& /*touch*/, TouchPhase /*phase*/) { return false; }
    virtual bool scrolls() const { return false; }

private:
    bool begin(const Touch& touch);
    void follow(const Touch& touch, TouchPhase phase);
    /// For a scrolling widget: followDrag, for one finger at a time.
    bool drag(const Touch& touch, TouchPhase phase);
    void notify(TouchPhase phase);
    bool isInPlay() const;
    Widget* scroller();

    TouchHandler m_handler;
    TouchListener* m_listener;
    Touch m_touch;
    Color m_fill = kTransparent;
    bool m_enabled = true;
    bool m_touchEnabled = false;
    bool m_clips = false;
    bool m_following = false;
    HeldTouch m_dragFinger;  // of a scrolling widget, the finger that drags it
    bool m_dragged = false;
    bool m_pressed = false;
};

}  // namespace eng
