/*
 * Makes a gift button that drifts about the window, turns away when it is blocked and can be
 * dragged. update moves it along its heading and the touch methods move it to the finger, and both
 * go through tryMoveTo, which undoes a move that leaves the window or meets a wall. m_bHeld links
 * the two: while it is set, the drift stands still.
 */
#include "older/menus/QvGameGiftSprite.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/Random.h"
#include "scene/Director.h"

namespace {
// Added to m_fSpeed as a whole number from 0 to 59.
constexpr int kSpeedSpread = 60;
constexpr float kSharpestTurn = eng::kPi / 2;
}  // namespace

eng::RefPtr<QvGameGiftSprite> QvGameGiftSprite::createWithFrame(eng::SpriteFrame* normal,
                                                                eng::SpriteFrame* highlight,
                                                                eng::SpriteFrame* disable) {
    // Only the normal frame is required.
    ENG_REQUIRE(normal, "frameNormal");
    auto gift = create();
    gift->initWithFrame(normal, highlight, disable);
    return gift;
}

bool QvGameGiftSprite::init() {
    if (!SpriteButton::init()) return false;
    const eng::Size window = eng::windowSize();
    // Four blocks, each 1000 thick, lie just outside the top, bottom, left and right edges of the
    // window, in that order.
    m_vWalls = {{-1000, window.height, 2800, 1000},
                {-1000, -1000, 2800, 1000},
                {-1000, -1000, 1000, 2480},
                {window.width, -1000, 1000, 2480}};
    setPosition(window.center());
    scheduleUpdate();
    m_fDirection = eng::toRadians(eng::random::below(360));
    return true;
}

void QvGameGiftSprite::update(float dt) {
    if (m_bHeld) return;
    // The angle is measured from straight up and grows clockwise: 0 gives (0, 1), and a quarter
    // turn gives (1, 0).
    const eng::Vec2 heading{std::sin(m_fDirection), std::cos(m_fDirection)};
    if (tryMoveTo(position() + heading * (m_fCurSpeed * dt))) return;
    // Reached only when the step was blocked. The gift stays where it was, takes a new speed and
    // turns by up to 90 degrees, and tries again on the next update. It may need several such
    // turns to get clear of a corner.
    m_fCurSpeed = m_fSpeed + eng::random::below(kSpeedSpread);
    m_fDirection += eng::random::fraction() * kSharpestTurn;
}

bool QvGameGiftSprite::isCollides() const {
    const eng::Rect box = boundingBox();
    return std::ranges::any_of(m_vWalls, [&](const eng::Rect& wall) { return wall.intersects(box); });
}

bool QvGameGiftSprite::tryMoveTo(eng::Vec2 place) {
    // The move is made first and tested afterwards, because isCollides reads the sprite's present
    // bounding box. The old position is kept so that a failed move can be undone.
    const eng::Vec2 before = position();
    setPosition(place);
    // A finger can jump further than a wall is thick, and beyond the walls nothing would bring it back.
    if (!isCollides() && eng::Rect({}, eng::windowSize()).contains(place)) return true;
    setPosition(before);
    return false;
}

bool QvGameGiftSprite::onTouchBegan(const eng::Touch& touch) {
    // A touch the button refuses must not set m_bHeld, or the drift would stop without a drag.
    if (!SpriteButton::onTouchBegan(touch)) return false;
    m_bHeld = true;
    return true;
}

void QvGameGiftSprite::onTouchMoved(const eng::Touch& touch) {
    // Tested against the gift's place before it follows the finger below.
    m_bHeld = isTouchInside(touch);
    SpriteButton::onTouchMoved(touch);
    tryMoveTo(touch.location);
}

void QvGameGiftSprite::onTouchEnded(const eng::Touch& touch) {
    SpriteButton::onTouchEnded(touch);
    // Letting go sets the gift drifting again on its old heading.
    m_bHeld = false;
}

void QvGameGiftSprite::onTouchCancelled(const eng::Touch& touch) {
    SpriteButton::onTouchCancelled(touch);
    m_bHeld = false;
}
