#include "older/menus/Slide.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDeceleration = 600;
/// How far a finger may pull the content past where it can rest.
constexpr float kDragSlack = 30;
/// The longest a glide takes: longer than a glide over two window widths needs.
constexpr float kLongestSettle = 2.5f;
}  // namespace

bool Slide::init() {
    if (!TouchDisableLayer::init()) return false;
    setFollowsOneFinger(true);
    // Heard only while the slide follows a finger, or outside its rectangle.
    eng::TouchListener* others = listenToTouches(true);
    others->onBegan = [this](const eng::Touch& touch) { return m_touchRect.contains(touch.location); };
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
    m_pContainer->stopAllActions();
    m_flick.begin(alongAxis(touch));
    return true;
}

void Slide::onTouchMoved(const eng::Touch& touch) {
    const eng::Vec2 moved = m_pContainer->position() + m_flick.drag(alongAxis(touch));
    const auto [least, most] = restingRange();
    const auto pulled = [&](float along) { return std::clamp(along, least - kDragSlack, most + kDragSlack); };
    m_pContainer->setPosition(isVertical() ? eng::Vec2(moved.x, pulled(moved.y))
                                           : eng::Vec2(pulled(moved.x), moved.y));
}

std::pair<float, float> Slide::restingRange() const {
    if (isVertical())
        return std::minmax(
            {size().height + m_border.top, static_cast<float>(m_nSlideLength + m_border.bottom)});
    return std::minmax({static_cast<float>(m_border.left), size().width + m_border.right - m_nSlideLength});
}

void Slide::onTouchEnded(const eng::Touch& touch) {
    m_flick.end(alongAxis(touch));
    settle();
}

void Slide::onTouchCancelled(const eng::Touch&) {
    // A scene change or a slide that leaves cancels the touch too, and then nothing need move.
    if (m_flick.cancel(*this)) settle();
}

void Slide::settle() {
    if (isVertical()) {
        slideVertical();
    } else {
        slideHorizon();
    }
}

float Slide::glideDistance() const {
    const eng::Vec2 velocity = m_flick.velocity();
    return eng::Flick::glide(std::trunc(isVertical() ? velocity.y : velocity.x), kDeceleration).distance;
}

/// The next tile boundary away from 0. Boundaries are reckoned in floats, since a content dragged far enough
/// lies beyond the range of an int.
float Slide::tileBeyond(float boundary) const {
    return boundary > 0 ? boundary + m_nTileLength : boundary - m_nTileLength;
}

void Slide::slideHorizon() {
    float goal = m_pContainer->x() + glideDistance();
    if (absorbs()) {
        const float boundary = m_nTileLength * std::trunc(goal / m_nTileLength);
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
        const float boundary =
            std::trunc(m_nTileLength * std::trunc((goal - height) / m_nTileLength) + height);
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
    const float seconds =
        std::min(std::sqrt(2 * goal.distanceTo(m_pContainer->position()) / kDeceleration), kLongestSettle);
    m_pContainer->runAction(eng::Flick::settle(seconds, goal));
}
