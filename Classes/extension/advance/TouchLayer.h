#pragma once

#include "input/Touch.h"
#include "scene/Layer.h"

// A layer that takes touches through virtual handlers, and swallows those it takes. The engine hands them
// over: a modal layer lets its delegates be offered a touch, it does not pass touches on itself.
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
    // A layer that follows one finger, from its press to its end, is not offered another finger meanwhile
    // (eng::TouchListener::oneFinger), and its handlers hear that finger only. Off at first.
    void setFollowsOneFinger(bool follows);
    // A modal layer takes every touch while its parent is shown, and a touch held below it is cancelled once
    // it opens. Touches must be enabled first.
    void setModal(bool modal);
    // For its priority, swallowing and openings; null until touches were first enabled.
    eng::TouchListener* touchListener() const { return m_pListener; }

private:
    eng::RefPtr<eng::TouchListener> m_pListener;
    bool m_bOneFinger = false;
};
