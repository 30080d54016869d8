/*
 * Handles a tutorial tip with two touch listeners: a guard that swallows what the tip forbids, and
 * a second one that follows the permitted tap. Nothing is accepted until the mask, arrow and
 * figure are up and a short delay has passed. An accepted tap closes the tip while the same touch
 * goes on to the widget below.
 */
#include "ui/common/uiTeachLayer.h"

#include <cmath>

#include "actions/Actions.h"
#include "core/Log.h"
#include "scene/Director.h"

namespace {

constexpr int kTouchPriority = -9999;
constexpr float kReadyDelay = 0.2f;
constexpr float kDragDistance = 10;

}  // namespace

bool uiTeachLayer::init(const std::string& tip, eng::Vec2 target, eng::Vec2 figure, bool flipped) {
    setFollowsOneFinger(true);
    setTouchEnabled(true);
    touchListener()->priority = kTouchPriority;
    m_pGuard = listenToTouches(true);
    // A lower number is heard earlier, so the guard at -10000 decides before the tap's listener at
    // -9999.
    m_pGuard->priority = kTouchPriority - 1;
    m_pGuard->onBegan = [this](const eng::Touch& touch) { return guards(touch); };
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

// Like the forced tip, one on a screen that has been switched away waits for it.
bool uiTeachLayer::guards(const eng::Touch& touch) const {
    if (!isAllParentVisible()) return false;
    // The guard also swallows touches on the target here, both before the tip is ready and while
    // it closes.
    if (!m_bReady) {
        eng::log("touch return");
        return true;
    }
    // Another finger on the target is swallowed like one beside it.
    return !isOnTarget(touch.location) || eng::Director::get().input().fingerOf(*touchListener());
}

// The tap's swallowing is read after every handler, so each handler sets it for its finger.
bool uiTeachLayer::onTouchBegan(const eng::Touch& touch) {
    if (!isAllParentVisible() || !m_bReady || !isOnTarget(touch.location)) return false;
    eng::log("touch across");
    if (m_bOutInBegan) {
        // Returning false after closing leaves the touch unclaimed, so the widget below can still
        // receive it.
        touchBeganReturnFunc();
        return false;
    }
    m_bStrayed = false;
    touchListener()->swallows = false;
    return true;
}

void uiTeachLayer::onTouchMoved(const eng::Touch& touch) {
    const eng::Vec2 moved = touch.location - touch.startLocation;
    // Both axes must exceed the limit: a move by (11, 11) is a drag, while (30, 0) is not as long
    // as it stays on the target. Once strayed, the tap stays so even if the finger returns.
    const bool dragged = std::abs(moved.x) > kDragDistance && std::abs(moved.y) > kDragDistance;
    if (dragged || !isOnTarget(touch.location)) m_bStrayed = true;
    touchListener()->swallows = m_bStrayed;
}

void uiTeachLayer::onTouchEnded(const eng::Touch& touch) {
    const bool accepted = !m_bStrayed && isOnTarget(touch.location);
    touchListener()->swallows = !accepted;
    if (accepted) touchBeganReturnFunc();
}

void uiTeachLayer::onTouchCancelled(const eng::Touch&) {
    eng::log("onTouchCancelled");
}

void uiTeachLayer::touchBeganReturnFunc() {
    // Cleared first, so that the guard blocks further touches and no second tap is accepted while
    // the mask scatters.
    m_bReady = false;
    if (m_onStartClose) m_onStartClose();
    removeChildByTag(kTagFigure);
    removeChildByTag(kTagArrow);
    scatterMask();
}
