/*
 * Holds the world in one container node and scrolls by changing that node's position. Each update
 * measures how far the followed node is from the focus point, in world space, and passes the
 * difference to moveCamera, which clamps each axis with restrain.
 */
#include "extension/advance/CameraContainer.h"

#include <algorithm>

#include "core/Log.h"

namespace {

// The scroll along one axis. A region that fits the view is centred in it.
float restrain(float scroll, float view, float low, float high) {
    const float region = high - low;
    // With a view of 100, a region from 0 to 300 holds the scroll between -200 and 0, while a
    // region from 0 to 60 fixes it at (100 - 60) / 2 = 20.
    return view < region ? std::max(std::min(scroll, -low), view - high) : (view - region) / 2 - low;
}

}  // namespace

bool CameraContainer::init() {
    m_pContainer = add(eng::Node::create());
    scheduleUpdate();
    return true;
}

void CameraContainer::setContentSize(eng::Size size) {
    setSize(size);
    // The focus point depends on the size, so it is derived again here, replacing one given to
    // setFocusPoint.
    setFocus(m_focus);
}

void CameraContainer::setFocus(eng::Vec2 shares) {
    m_focus = shares;
    m_focusPoint = {shares.x * size().width, shares.y * size().height};
}

void CameraContainer::getRestrainRegion(eng::Vec2& lowerLeft, eng::Vec2& upperRight) const {
    lowerLeft = m_regionLow;
    upperRight = m_regionHigh;
}

void CameraContainer::setRestrainRegion(eng::Vec2 lowerLeft, eng::Vec2 upperRight) {
    ENG_EXPECT(lowerLeft.x < upperRight.x && lowerLeft.y < upperRight.y, "the region is empty");
    m_regionLow = lowerLeft;
    m_regionHigh = upperRight;
}

void CameraContainer::setSpeed(float speed) {
    ENG_EXPECT(speed != 0, "a camera needs a speed");
    m_fSpeed = speed;
}

void CameraContainer::setTargetPoint(eng::Vec2 point) {
    m_targetPoint = point;
    clean();
}

void CameraContainer::moveCamera(eng::Vec2 delta) {
    if (delta == eng::Vec2()) return;
    const eng::Vec2 wanted = m_pContainer->position() + delta;
    m_pContainer->setPosition(restrain(wanted.x, size().width, m_regionLow.x, m_regionHigh.x),
                              restrain(wanted.y, size().height, m_regionLow.y, m_regionHigh.y));
}

void CameraContainer::update(float) {
    const eng::Node* target = getFollowTarget();
    if (target && target->parent())
        moveCamera(toWorld(m_focusPoint) - target->parent()->toWorld(target->position()));
}
