#pragma once

#include "scene/Label.h"

namespace eng {

class TextField;

/// May veto or take over each step of a field's editing by returning true.
class TextFieldDelegate {
public:
    virtual bool onTextFieldAttachWithIME(TextField* /*sender*/) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField* /*sender*/) { return false; }
    virtual bool onTextFieldInsertText(TextField* /*sender*/, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField* /*sender*/, std::string_view /*deleted*/) {
        return false;
    }

protected:
    ~TextFieldDelegate() = default;
};

/// A one-line label that takes typing while the keyboard is attached, and shows a placeholder when empty.
class TextField : public Label {
public:
    static RefPtr<TextField> create() { return make<TextField>(); }

    void setPlaceholder(std::string_view placeholder);
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    /// Both give false when the delegate refused.
    bool attachKeyboard();
    bool detachKeyboard();
    void insertText(std::string_view typed);
    /// Removes the last character, however many bytes it has.
    void deleteBackward();

protected:
    const std::string& shownText() const override { return text().empty() ? m_placeholder : text(); }

private:
    std::string m_placeholder;
    TextFieldDelegate* m_delegate = nullptr;
};

}  // namespace eng
