#pragma once

#include <functional>

#include "extension/advance/SpriteButton.h"
#include "extension/advance/TouchDisableLayer.h"
#include "scene/Label.h"

/// A yes/no box with a title and room for one node. Either button calls its handler and closes the box.
/// Only the older menus' table of screens makes one, for `--open Dialog`.
/// Nothing in the game calls setNegativeString and setPositiveString.
class Dialog : public TouchDisableLayer {
public:
    using Handler = std::function<void(eng::Node* dialog)>;

    static eng::RefPtr<Dialog> create() { return eng::make<Dialog>(); }
    static eng::RefPtr<Dialog> create(Handler positive, Handler negative);
    bool init();
    bool init(Handler positive, Handler negative);

    void setTitle(std::string_view text) { m_pTitle->setText(text); }
    void setPositiveString(std::string_view text);
    void setNegativeString(std::string_view text);
    eng::Vec2 getDialogPos() const { return m_pBackground->position(); }
    void setDialogPos(eng::Vec2 position) { m_pBackground->setPosition(position); }
    void dialogRunAction(eng::RefPtr<eng::Action> action);
    /// In place of any node shown before, and shrunk to 100 points if it is larger.
    void addNodeInCenter(eng::RefPtr<eng::Node> node);
    /// Leaves just the buttons and the title on the box.
    void addDefaultDialogBtns();
    /// Does nothing: only the buttons close the box.
    void dismiss() {}

    void onPositiveBtnPressed(eng::Node* sender);
    void onNegativeBtnPressed(eng::Node* sender);
    /// Closes the box in the next frame; nothing fades.
    void action_fadeOut();

    SpriteButton* getBtnPositive() const { return m_pBtnPositive; }
    void setBtnPositive(eng::RefPtr<SpriteButton> button) { m_pBtnPositive = std::move(button); }
    SpriteButton* getBtnNegative() const { return m_pBtnNegative; }
    void setBtnNegative(eng::RefPtr<SpriteButton> button) { m_pBtnNegative = std::move(button); }
    eng::Sprite* getBackground() const { return m_pBackground; }
    void setBackground(eng::RefPtr<eng::Sprite> background) { m_pBackground = std::move(background); }

private:
    void onDialogFadeOutFinished();

    eng::RefPtr<SpriteButton> m_pBtnPositive;
    eng::RefPtr<SpriteButton> m_pBtnNegative;
    eng::RefPtr<eng::Sprite> m_pBackground;
    eng::RefPtr<eng::Label> m_pTitle;
    Handler m_onPositive;
    Handler m_onNegative;
    bool m_bPositivePressed = false;
};
