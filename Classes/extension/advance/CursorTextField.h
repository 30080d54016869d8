#pragma once

#include "actions/Action.h"
#include "input/Touch.h"
#include "widgets/TextField.h"

namespace eng {
class Sprite;
}

// A one-line text input with a blinking cursor. A tap inside its touch area opens the keyboard and a tap
// elsewhere closes it; its owner passes it the touches.
// Nothing in the game uses this class.
class CursorTextField : public eng::TextField, public eng::TextFieldDelegate {
public:
    static eng::RefPtr<CursorTextField> textFieldWithPlaceHolder(std::string_view placeholder,
                                                                 const std::string& fontName, float fontSize);
    void onEnter() override { setDelegate(this); }

    // The touch area, centred on the anchor point.
    eng::Size getTouchSize() const { return m_touchSize; }
    void setTouchSize(eng::Size size) { m_touchSize = size; }
    eng::Rect getRect() const { return {-m_touchSize.center(), m_touchSize}; }
    bool isInTextField(const eng::Touch& touch) const;
    bool touchBegan(const eng::Touch& touch);
    void touchEnded(const eng::Touch& touch);

    void openIME();
    void closeIME();  // also drops a text of nothing but spaces

    bool onTextFieldAttachWithIME(eng::TextField* sender) override;
    bool onTextFieldDetachWithIME(eng::TextField*) override { return false; }
    bool onTextFieldInsertText(eng::TextField* sender, std::string_view text) override;
    bool onTextFieldDeleteBackward(eng::TextField* sender, std::string_view deleted) override;

private:
    void initCursorSprite(int height);
    void showInputText();

    eng::Size m_touchSize;
    eng::Vec2 m_beginPos;
    eng::Sprite* m_pCursorSprite = nullptr;
    eng::RefPtr<eng::Action> m_pCursorAction;  // the blink
    eng::Vec2 m_cursorPos;                     // where the cursor stands while there is no text
    std::string m_pInputText;
};
