/*
 * Keeps the typed text in m_pInputText and copies it to the field through showInputText, which
 * also moves the cursor. Touches passed in by the owner decide between openIME and closeIME, and
 * the keyboard's changes come back through the delegate methods, which work once onEnter has made
 * the field its own delegate. The cursor is a child sprite that must exist before any of this
 * runs, so fields are made with textFieldWithPlaceHolder.
 */
#include "extension/advance/CursorTextField.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "core/Log.h"
#include "render/Texture.h"
#include "scene/Sprite.h"

namespace {
constexpr int kCursorWidth = 4;
constexpr int kBytesPerPixel = 4;
constexpr float kBlinkSeconds = 0.25f;
}  // namespace

eng::RefPtr<CursorTextField> CursorTextField::textFieldWithPlaceHolder(std::string_view placeholder,
                                                                       const std::string& fontName,
                                                                       float fontSize) {
    auto field = eng::make<CursorTextField>();
    field->setStyle({.font = fontName, .fontSize = fontSize});
    field->setPlaceholder(placeholder);
    field->initCursorSprite(static_cast<int>(fontSize));
    return field;
}

void CursorTextField::initCursorSprite(int height) {
    // A font size below 1 is cut to 0 by the cast, and the bar needs at least one row of pixels.
    height = std::max(height, 1);
    eng::Image bar{kCursorWidth, height,
                   std::vector<std::uint8_t>(kCursorWidth * height * kBytesPerPixel, 0xff)};
    m_pCursorSprite =
        add(eng::Sprite::create(eng::make<eng::SpriteFrame>(eng::Texture::fromImage(std::move(bar)))));
    m_cursorPos = {0, size().height / 2};
    m_pCursorSprite->setPosition(m_cursorPos);
    m_pCursorAction = eng::act::forever(
        eng::act::sequence(eng::act::fadeOut(kBlinkSeconds), eng::act::fadeIn(kBlinkSeconds)));
    m_pCursorSprite->runAction(m_pCursorAction);
}

bool CursorTextField::isInTextField(const eng::Touch& touch) const {
    const eng::Vec2 anchorPoint(anchor().x * size().width, anchor().y * size().height);
    // getRect is centred on the origin, so the touch is first made relative to the anchor point.
    // In a field of 100 by 20 anchored at its middle, a touch at (50, 10) becomes (0, 0), the
    // centre of the area.
    return getRect().contains(toLocal(touch.location) - anchorPoint);
}

bool CursorTextField::touchBegan(const eng::Touch& touch) {
    m_beginPos = touch.location;
    return true;
}

void CursorTextField::touchEnded(const eng::Touch& touch) {
    const eng::Vec2 moved = touch.location - m_beginPos;
    // A finger that ends a point or more away on either axis was dragging, so the keyboard is left
    // as it is.
    if (std::abs(moved.x) >= 1 || std::abs(moved.y) >= 1) {
        m_beginPos = {-1, -1};
    } else if (isInTextField(touch)) {
        openIME();
    } else {
        closeIME();
    }
}

void CursorTextField::openIME() {
    m_pCursorSprite->setVisible(true);
    attachKeyboard();
}

void CursorTextField::closeIME() {
    m_pCursorSprite->setVisible(false);
    // This holds for an empty text too, which sends the cursor back to its resting place.
    if (m_pInputText.find_first_not_of(' ') == std::string::npos) {
        if (!m_pInputText.empty()) eng::log("kengdie a");
        m_pInputText.clear();
        showInputText();
    }
    eng::log("closeIME m_pInputText %s length %d", m_pInputText.c_str(),
             static_cast<int>(m_pInputText.size()));
    detachKeyboard();
}

bool CursorTextField::onTextFieldAttachWithIME(eng::TextField*) {
    if (!m_pInputText.empty()) m_pCursorSprite->setX(size().width);
    return false;
}

bool CursorTextField::onTextFieldInsertText(eng::TextField*, std::string_view text) {
    m_pInputText += text;
    showInputText();
    eng::log("onTextFieldInsertText text %s", std::string(text).c_str());
    eng::log("onTextFieldInsertText m_pInputText %s", m_pInputText.c_str());
    return true;
}

bool CursorTextField::onTextFieldDeleteBackward(eng::TextField*, std::string_view deleted) {
    // The sizes are unsigned, so the cut is limited to what is there: deleting 3 bytes from a text
    // of 2 leaves 0 instead of wrapping round to a huge size.
    m_pInputText.resize(m_pInputText.size() - std::min(deleted.size(), m_pInputText.size()));
    showInputText();
    eng::log("onTextFieldDeleteBackward m_pInputText %s", m_pInputText.c_str());
    return false;
}

void CursorTextField::showInputText() {
    setText(m_pInputText);
    // Read after setText, so that the width belongs to the new text and the cursor stands at its
    // end.
    m_pCursorSprite->setX(m_pInputText.empty() ? m_cursorPos.x : size().width);
}
