/*
 * Picks a picture and a tint for the button's state on each draw, so the setters only store what
 * they are given and need no refresh. The normal picture also decides the size, until stretchTo
 * fixes it for good.
 */
#include "widgets/Button.h"

#include "scene/SpriteFrame.h"

namespace eng {
namespace {

constexpr Color kPressedTint{205, 205, 205};
constexpr Color kDisabledTint{135, 135, 140};

SpriteFrame* optionalPicture(std::string_view picture) {
    return picture.empty() ? nullptr : frames::picture(picture);
}

}  // namespace

RefPtr<Button> Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    auto button = make<Button>();
    button->setNormalPicture(normal);
    button->setPressedPicture(pressed);
    button->setDisabledPicture(disabled);
    return button;
}

Button::Button() {
    setAnchor(kAnchorCenter);
    setTouchEnabled(true);
}

void Button::setNormalPicture(std::string_view picture) {
    m_normal = optionalPicture(picture);
    // An empty name removes the picture but keeps the last size. After stretchTo, a new picture is
    // fitted to the fixed size.
    if (m_normal && !m_stretched) setSize(m_normal->size());
}

void Button::setPressedPicture(std::string_view picture) {
    m_pressedPicture = optionalPicture(picture);
}

void Button::setDisabledPicture(std::string_view picture) {
    m_disabled = optionalPicture(picture);
}

void Button::stretchTo(Size size, const Insets& borders) {
    m_stretched = true;
    m_borders = borders;
    setSize(size);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    DrawState tinted = state;
    SpriteFrame* picture = m_normal;
    // A state with its own picture is drawn in the inherited colour; without one, the normal
    // picture stays and that colour is multiplied by the tint, so a fade from the parents still
    // counts.
    const auto use = [&](SpriteFrame* own, Color fallbackTint) {
        if (own) {
            picture = own;
        } else {
            tinted.color = state.color * fallbackTint;
        }
    };
    // Without a disabled picture, disabling only keeps fingers off; dimming is asked for with setBright.
    if (!m_bright || (!isEnabled() && m_disabled)) {
        use(m_disabled, kDisabledTint);
    } else if (isPressed()) {
        use(m_pressedPicture, kPressedTint);
    }
    if (picture) picture->drawSliced(renderer, tinted, kBlendNormal, size(), m_borders);
}

void Button::drawSubtree(Renderer& renderer, const DrawState& state) {
    if (!m_zooms || !isPressed()) return Widget::drawSubtree(renderer, state);
    // Applied to the subtree, not in draw, so that captions shrink along. The scale goes into the
    // draw state alone and leaves the node's size untouched: 100 by 40 is drawn as 95 by 38 about
    // the same centre.
    const Affine zoom = Affine::scaling({m_pressedScale, m_pressedScale}, size().center());
    Widget::drawSubtree(renderer, {state.transform * zoom, state.color});
}

}  // namespace eng
