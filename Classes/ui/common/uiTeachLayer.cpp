#include "ui/common/uiTeachLayer.h"

#include <cmath>

#include "actions/Actions.h"
#include "core/Log.h"

namespace {

constexpr int kTouchPriority = -9999;
constexpr float kReadyDelay = 0.2f;
constexpr float kDragDistance = 10;

}  // namespace

bool uiTeachLayer::init(const std::string& tip, eng::Vec2 target, eng::Vec2 figure, bool flipped) {
    setTouchEnabled(true);
    touchListener()->priority = kTouchPriority;
    m_target = target;
    fadeInMask([=, this] {
        addArrow();
        addFigure(tip, figure, flipped);
        runAction(eng::act::after(kReadyDelay, [this] { m_bReady = true; }));
        if (m_onStart) m_onStart();
    });
    return true;
}

void uiTeachLayer::onExit() {
    if (m_onClose) m_onClose();
}

// The listener's swallowing is read after every handler, so each handler sets it for the finger at hand.
bool uiTeachLayer::onTouchBegan(const eng::Touch& touch) {
    // Like the forced tip, one on a screen that has been switched away waits for it.
    if (!isAllParentVisible()) return false;
    touchListener()->swallows = true;
    if (!m_bReady) {
        eng::log("touch return");
        return true;
    }
    if (!isOnTarget(touch.location)) return true;

    eng::log("touch across");
    if (m_bOutInBegan) {
        touchBeganReturnFunc();
        return false;
    }
    // Another finger on the target is swallowed like one beside it.
    if (!m_tappingTouch.take(touch)) return true;
    m_bStrayed = false;
    touchListener()->swallows = false;
    return true;
}

void uiTeachLayer::onTouchMoved(const eng::Touch& touch) {
    const eng::Vec2 moved = touch.location - touch.startLocation;
    const bool dragged = std::abs(moved.x) > kDragDistance && std::abs(moved.y) > kDragDistance;
    const bool tapping = m_tappingTouch.isHeldBy(touch);
    if (tapping && (dragged || !isOnTarget(touch.location))) m_bStrayed = true;
    touchListener()->swallows = !tapping || m_bStrayed;
}

void uiTeachLayer::onTouchEnded(const eng::Touch& touch) {
    const bool tapping = m_tappingTouch.release(touch) && !m_bStrayed;
    const bool accepted = tapping && isOnTarget(touch.location);
    touchListener()->swallows = !accepted;
    if (accepted) touchBeganReturnFunc();
}

void uiTeachLayer::onTouchCancelled(const eng::Touch& touch) {
    eng::log("onTouchCancelled");
    m_tappingTouch.release(touch);
}

void uiTeachLayer::touchBeganReturnFunc() {
    m_bReady = false;
    if (m_onStartClose) m_onStartClose();
    removeChildByTag(kTagFigure);
    removeChildByTag(kTagArrow);
    scatterMask();
}
