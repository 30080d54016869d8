#pragma once

#include <optional>

#include "input/Touch.h"
#include "scene/Layer.h"

// A layer that takes touches one at a time through virtual handlers, and swallows those it takes. The
// handlers are public so that a modal layer can pass its touches on.
class TouchLayer : public eng::Layer {
public:
    // Off at first. While off the layer ignores touches without changing its looks.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_pListener && m_pListener->enabled; }
    // The layer's own visibility does not count.
    bool isAllParentVisible() const { return !parent() || parent()->isShown(); }

    virtual bool onTouchBegan(const eng::Touch& touch) = 0;
    virtual void onTouchMoved(const eng::Touch&) {}
    virtual void onTouchEnded(const eng::Touch&) {}
    virtual void onTouchCancelled(const eng::Touch&) {}

protected:
    // A modal layer takes every touch while its parent is shown, and a touch held below it is cancelled once
    // it opens. Touches must be enabled first.
    void setModal(bool modal);
    // For its priority and swallowing; null until touches were first enabled.
    eng::TouchListener* touchListener() const { return m_pListener; }

private:
    eng::RefPtr<eng::TouchListener> m_pListener;
};

// The one finger that a control follows from its press to its end. Another finger cannot take it over, and
// the moves and ends of other fingers are not its own.
class HeldTouch {
public:
    /// Takes `touch`, unless another finger that is still down holds it.
    bool take(const eng::Touch& touch);
    bool isHeldBy(const eng::Touch& touch) const { return m_id == touch.id; }
    /// Lets go when `touch` holds it, and says whether it did.
    bool release(const eng::Touch& touch);

private:
    std::optional<int> m_id;
};
