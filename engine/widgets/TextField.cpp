/*
 * Edits a label's text while it holds the keyboard focus, which is kept in the Director's Input
 * and so belongs to one field at a time. The delegate is asked before each step.
 */
#include "widgets/TextField.h"

#include "scene/Director.h"

namespace eng {

void TextField::setPlaceholder(std::string_view placeholder) {
    m_placeholder = placeholder;
    layOut();
}

bool TextField::attachKeyboard() {
    Input& input = Director::get().input();
    TextField* holder = input.keyboardFocus();
    if (holder == this) return true;
    // The old holder must let go first; if it refuses, it keeps the focus and this field's
    // delegate is not asked.
    if ((holder && !holder->detachKeyboard()) || (m_delegate && m_delegate->onTextFieldAttachWithIME(this)))
        return false;
    input.setKeyboardFocus(this);
    return true;
}

bool TextField::detachKeyboard() {
    Input& input = Director::get().input();
    if (input.keyboardFocus() != this) return true;
    if (m_delegate && m_delegate->onTextFieldDetachWithIME(this)) return false;
    input.setKeyboardFocus(nullptr);
    return true;
}

void TextField::insertText(std::string_view typed) {
    if (m_delegate && m_delegate->onTextFieldInsertText(this, typed)) return;
    setText(std::string(text()).append(typed));
}

void TextField::deleteBackward() {
    const std::string before = text();
    if (before.empty()) return;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Steps back over UTF-8 continuation bytes: "aé" has 3 bytes, kept goes from 2 to 1, and "a"
    // remains.
    std::size_t kept = before.size() - 1;
    while (kept > 0 && continuesCharacter(before[kept])) --kept;
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, std::string_view(before).substr(kept)))
        return;
    setText(std::string_view(before).substr(0, kept));
}

}  // namespace eng
