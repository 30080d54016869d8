/*
 * Follows one finger and reports it to a handler, while a scrolling widget around it may take the
 * gesture over. The listener calls begin, which accepts or refuses the touch, then follow for what
 * comes after. Both pass the touch to the nearest scroller before the handler hears of it; once
 * that scroller drags, the handler gets a single Cancelled and nothing more from this touch.
 */
#include "widgets/Widget.h"

#include "render/Renderer.h"

namespace eng {

Widget::Widget() : m_listener(listenToTouches(true)) {
    m_listener->exclusive = true;
    m_listener->oneFinger = true;
    m_listener->onBegan = [this](const Touch& touch) { return begin(touch); };
    m_listener->onMoved = [this](const Touch& touch) { follow(touch, TouchPhase::Moved); };
    m_listener->onEnded = [this](const Touch& touch) { follow(touch, TouchPhase::Ended); };
    m_listener->onCancelled = [this](const Touch& touch) { follow(touch, TouchPhase::Cancelled); };
}

// Visibility and enabling count along the whole chain of parents, m_touchEnabled only on this
// widget, so a panel that takes no touches does not silence its children.
bool Widget::isInPlay() const {
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!node->isVisible() || (widget && !widget->m_enabled)) return false;
    }
    return m_touchEnabled;
}

bool Widget::accepts(Vec2 world) const {
    if (!isVisible() || !containsWorldPoint(world) || !isInPlay()) return false;
    for (const Node* node = parent(); node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->m_clips && !widget->containsWorldPoint(world)) return false;
    }
    return true;
}

// The search starts at the widget itself, and passes over a scroller whose touches are off to one
// further out.
Widget* Widget::scroller() {
    for (Node* node = this; node; node = node->parent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->scrolls() && widget->m_touchEnabled) return widget;
    }
    return nullptr;
}

bool Widget::begin(const Touch& touch) {
    if (!accepts(touch.location)) return false;
    m_touch = touch;
    m_following = m_pressed = true;
    m_dragged = false;
    Widget* around = scroller();
    // Inside a scrolling widget the touch is kept from other widgets only; the layers below still hear it.
    m_listener->swallows = m_listener->exclusive && !around;
    if (around) around->drag(touch, TouchPhase::Began);
    notify(TouchPhase::Began);
    return true;
}

void Widget::follow(const Touch& touch, TouchPhase phase) {
    if (!m_following) return;
    m_touch = touch;
    m_following = phase == TouchPhase::Moved;
    Widget* around = scroller();
    // The scroller's own drag does not cancel its own touch, hence the last test. drag comes
    // before the m_dragged return so that the scroller keeps moving after the cancel.
    const bool dragging = around && around->drag(touch, phase) && around != this;
    if (m_dragged) return;
    m_dragged = dragging;
    const bool over = !dragging && containsWorldPoint(touch.location) && isInPlay();
    // Set before notify, so a handler that asks isPressed during Ended gets false.
    m_pressed = over && m_following;
    notify(dragging || (phase == TouchPhase::Ended && !over) ? TouchPhase::Cancelled : phase);
}

// A second finger on the content would restart the drag of the first, and the content would jump.
bool Widget::drag(const Touch& touch, TouchPhase phase) {
    const bool own = phase == TouchPhase::Began   ? m_dragFinger.take(touch)
                     : phase == TouchPhase::Moved ? m_dragFinger.isHeldBy(touch)
                                                  : m_dragFinger.release(touch);
    return own && followDrag(touch, phase);
}

void Widget::notify(TouchPhase phase) {
    // Calls a copy, as the handler may be re-bound from inside the call.
    if (const TouchHandler handler = m_handler) handler(this, phase);
}

void Widget::onExit() {
    // A touch still down when the widget leaves is forgotten; follow ignores its later events.
    m_following = m_pressed = false;
    m_dragFinger.clear();
}

void Widget::draw(Renderer& renderer, const DrawState& state) {
    renderer.fill(state.transform, {{}, size()}, m_fill * state.color);
}

void Widget::drawSubtree(Renderer& renderer, const DrawState& state) {
    if (m_clips) renderer.pushClip(state.transform.apply(Rect({}, size())));
    Node::drawSubtree(renderer, state);
    if (m_clips) renderer.popClip();
}

}  // namespace eng
