/*
 * Turns the touches of one finger into frame changes, an optional zoom and calls to the owner's
 * handlers. The onTouch methods decide whether a touch counts and run the zoom, while the
 * onPressed methods, which a subclass can override, change the frame and notify. Frame changes
 * during a press go through showFrame, which leaves the picture alone in sprite mode.
 */
#include "extension/advance/SpriteButton.h"

#include "actions/Actions.h"
#include "core/Log.h"

namespace {
constexpr float kPressedScale = 1.1f;
constexpr float kZoomSeconds = 0.1f;
constexpr int kZoomActionTag = 7001;
}  // namespace

eng::RefPtr<SpriteButton> SpriteButton::createWithFrame(eng::SpriteFrame* normal, eng::SpriteFrame* highlight,
                                                        eng::SpriteFrame* disable) {
    ENG_REQUIRE(normal, "frameNormal");
    auto button = create();
    button->initWithFrame(normal, highlight, disable);
    return button;
}

eng::RefPtr<SpriteButton> SpriteButton::createWithSprite(eng::RefPtr<eng::Sprite> sprite) {
    auto button = create();
    button->m_bSpriteMode = true;
    button->initWithSprite(std::move(sprite));
    return button;
}

eng::RefPtr<SpriteButton> SpriteButton::createWithPicture(std::string_view picture, Handler pressedUp) {
    auto button = create();
    button->initWithFrame(eng::frames::picture(picture), nullptr, nullptr);
    button->setPressedUpHandler(std::move(pressedUp));
    return button;
}

bool SpriteButton::init() {
    setPlacedByAnchor(true);
    setFollowsOneFinger(true);
    setTouchEnabled(true);
    return true;
}

void SpriteButton::initWithFrame(eng::SpriteFrame* normal, eng::SpriteFrame* highlight,
                                 eng::SpriteFrame* disable) {
    m_pNormalFrame = normal;
    m_pHighlightFrame = highlight;
    m_pDisableFrame = disable;
    const bool hasFrame = ENG_EXPECT(normal, "normal frame cannot be null!");
    initWithSprite(hasFrame ? eng::Sprite::create(m_pNormalFrame) : eng::Sprite::create());
}

void SpriteButton::initWithSprite(eng::RefPtr<eng::Sprite> sprite) {
    const bool hasSprite =
        ENG_EXPECT(sprite, "SpriteButton::createWithSprite(sprite)-sprite cannot be null!");
    // An empty sprite stands in for a missing one, so the lines below and later calls have a
    // sprite to work on.
    m_pSprite = hasSprite ? std::move(sprite) : eng::Sprite::create();
    setSize(m_pSprite->size());
    m_pSprite->setPosition(size().center());
    addChild(m_pSprite);
}

void SpriteButton::setNormalFrame(eng::SpriteFrame* frame) {
    m_pNormalFrame = frame;
    if (m_pSprite) m_pSprite->setFrame(frame);
}

void SpriteButton::setEnable(bool enabled) {
    // Enabling an enabled button stops here, so a colour set on it from outside is not reset to
    // white.
    if (enabled == m_bEnabled) return;
    // A touch taken before stays the button's own and ends as usual: disabling refuses only new ones.
    m_bEnabled = enabled;
    if (enabled) {
        showFrame(m_pNormalFrame);
        setColor(eng::kWhite);
    } else if (m_pDisableFrame) {
        showFrame(m_pDisableFrame);
    } else {
        setColor(m_unableColor);
    }
}

bool SpriteButton::isTouchInside(const eng::Touch& touch) const {
    // The bounding box is in the parent's space, so the touch is converted to that space, and a
    // button without a parent cannot be hit.
    return parent() && boundingBox().contains(parent()->toLocal(touch.location));
}

bool SpriteButton::onTouchBegan(const eng::Touch& touch) {
    if (!m_bEnabled || !isShown() || !isTouchInside(touch)) return false;
    onPressedDown();
    if (m_bZoomOnHighlight) zoomTo(kPressedScale);
    return true;
}

void SpriteButton::onTouchMoved(const eng::Touch& touch) {
    if (isTouchInside(touch)) {
        onPressedMoveInside();
    } else {
        onPressedMoveOutside();
    }
}

void SpriteButton::onTouchEnded(const eng::Touch&) {
    onPressedUp();
    // The scale is checked as well, so a button enlarged by the press still shrinks if the zoom
    // was switched off while it was held.
    if (m_bZoomOnHighlight || scaleX() > 1) zoomTo(1);
}

void SpriteButton::onTouchCancelled(const eng::Touch&) {
    onPressedCancel();
}

void SpriteButton::onPressedDown() {
    showFrame(m_pHighlightFrame);
    notify(m_onPressedDown);
}

void SpriteButton::onPressedUp() {
    showFrame(restingFrame());
    notify(m_onPressedUp);
}

void SpriteButton::onPressedMoveInside() {
    notify(m_onMoveInside);
}

void SpriteButton::onPressedMoveOutside() {
    notify(m_onMoveOutside);
}

void SpriteButton::onPressedCancel() {
    showFrame(restingFrame());
    // The zoom has to stop before the scale is reset, or a running one would go on to enlarge the
    // button again. Unlike a release, a cancelled touch calls no handler and returns to full size
    // without an animation.
    stopActionByTag(kZoomActionTag);
    setScale(1);
}

// A button disabled while it was held keeps looking disabled once the touch is over.
eng::SpriteFrame* SpriteButton::restingFrame() const {
    return !m_bEnabled && m_pDisableFrame ? m_pDisableFrame.get() : m_pNormalFrame.get();
}

void SpriteButton::showFrame(eng::SpriteFrame* frame) {
    // A null frame keeps the current picture, so a button without a highlight frame looks the same
    // while pressed.
    if (frame && m_pSprite && !m_bSpriteMode) m_pSprite->setFrame(frame);
}

// Takes a copy, since a handler may replace itself.
void SpriteButton::notify(Handler handler) {
    if (handler) handler(this);
}

void SpriteButton::zoomTo(float scale) {
    // A tap shorter than kZoomSeconds ends while the button is still growing. Stopping that action
    // first keeps two of them from setting the scale at once, and the tag spares the button's
    // other actions.
    stopActionByTag(kZoomActionTag);
    runAction(eng::act::scaleTo(kZoomSeconds, scale), kZoomActionTag);
}
