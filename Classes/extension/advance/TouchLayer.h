#pragma once

#include "input/HeldTouch.h"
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
