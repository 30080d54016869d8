#include "older/menus/Slide.h"

#include <cmath>

namespace {
constexpr float kDeceleration = 600;
}

bool Slide::init() {
    if (!TouchDisableLayer::init()) return false;
    m_touchRect = {{}, size()};
    setSlideType(m_eType);
    m_nTileLength = m_nSlideLength;

    m_pContainer = add(eng::Layer::create());
    m_pContainer->setPlacedByAnchor(true);
    m_pContainer->setAnchor({0, 1});
    m_pContainer->setPosition(0, size().height);
    return true;
}

void Slide::setSlideType(slideType type) {
    m_eType = type;
    m_nSlideLength = static_cast<int>(isVertical() ? size().height : size().width);
}

void Slide::setBorder(SlideBorder border) {
    m_border = border;
    const eng::Vec2 margin = isVertical() ? eng::Vec2(0, border.top) : eng::Vec2(border.left, 0);
    m_pContainer->setPosition(m_pContainer->position() + margin);
}

eng::Vec2 Slide::alongAxis(const eng::Touch& touch) const {
    return isVertical() ? eng::Vec2(0, std::trunc(touch.location.y))
                        : eng::Vec2(std::trunc(touch.location.x), 0);
}

bool Slide::onTouchBegan(const eng::Touch& touch) {
    if (!m_touchRect.contains(touch.location)) return false;
    if (offerToDelegates(touch)) return true;
    // Another finger beside the buttons is taken, and moves nothing while the first drags.
    if (!m_dragTouch.take(touch)) return true;

    m_pContainer->stopAllActions();
    m_lastTouch = alongAxis(touch);
    m_flick.begin(m_lastTouch);
    return true;
}

void Slide::onTouchMoved(const eng::Touch& touch) {
    if (delegateTook(touch)) return TouchDisableLayer::onTouchMoved(touch);
    if (!m_dragTouch.isHeldBy(touch)) return;
    const eng::Vec2 current = alongAxis(touch);
    m_pContainer->setPosition(m_pContainer->position() + current - std::exchange(m_lastTouch, current));
}

void Slide::onTouchEnded(const eng::Touch& touch) {
    if (delegateTook(touch)) return TouchDisableLayer::onTouchEnded(touch);
    if (!m_dragTouch.release(touch)) return;
    m_flick.end(m_lastTouch);
    if (isVertical()) {
        slideVertical();
    } else {
        slideHorizon();
    }
}

// A cancelled drag leaves the content where it is, without a glide.
void Slide::onTouchCancelled(const eng::Touch& touch) {
    m_dragTouch.release(touch);
    TouchDisableLayer::onTouchCancelled(touch);
}

float Slide::glideDistance() const {
    const eng::Vec2 velocity = m_flick.velocity();
    return Flick::glide(std::trunc(isVertical() ? velocity.y : velocity.x), kDeceleration).distance;
}

/// The next tile boundary away from 0.
float Slide::tileBeyond(int boundary) const {
    return boundary > 0 ? boundary + m_nTileLength : boundary - m_nTileLength;
}

void Slide::slideHorizon() {
    float goal = m_pContainer->x() + glideDistance();
    if (absorbs()) {
        const int boundary = m_nTileLength * (static_cast<int>(goal) / m_nTileLength);
        goal = std::abs(goal) < std::abs(boundary) + m_nTileLength / 2 ? boundary : tileBeyond(boundary);
    }
    goal += m_border.left;

    // Content shorter than the window crosses the limits, so the order of the tests matters.
    const float leftmost = size().width + m_border.right - m_nSlideLength;
    if (goal > m_border.left) {
        goal = m_border.left;
    } else if (goal < leftmost) {
        goal = leftmost;
    }
    glideTo({goal, m_pContainer->y()});
}

void Slide::slideVertical() {
    const float height = size().height;
    float goal = m_pContainer->y() + glideDistance();
    if (absorbs()) {
        const int boundary =
            static_cast<int>(m_nTileLength * (static_cast<int>(goal - height) / m_nTileLength) + height);
        goal = std::abs(goal) > std::abs(boundary) - m_nTileLength / 2 ? boundary : tileBeyond(boundary);
    }
    goal += m_border.top;

    const float highest = m_nSlideLength + m_border.bottom;
    if (goal < height + m_border.top) {
        goal = height + m_border.top;
    } else if (goal > highest) {
        goal = highest;
    }
    glideTo({m_pContainer->x(), goal});
}

void Slide::glideTo(eng::Vec2 goal) {
    const float seconds = std::sqrt(2 * goal.distanceTo(m_pContainer->position()) / kDeceleration);
    m_pContainer->runAction(Flick::settle(seconds, goal));
}
