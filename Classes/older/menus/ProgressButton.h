/*
 * Declares a skill-style button that locks itself after a press until a timed bar is full. It is a
 * plain node that holds the real button, the cover and the bar as children, and it reports the
 * press and the end of the cool-down through two handlers. The owner is held weakly and serves as
 * a condition for calling them, while the handlers receive the ProgressButton itself.
 */
#pragma once

#include <functional>

#include "extension/advance/SpriteButton.h"
#include "scene/ProgressSprite.h"

/// A button with a cool-down: after a press it is covered and disabled until a bar has filled across it.
class ProgressButton : public eng::Node {
public:
    using Handler = std::function<void(ProgressButton*)>;

    // The arguments go on to init unchanged and in the same order.
    static eng::RefPtr<ProgressButton> createProgressButton(eng::Ref* owner, float seconds,
                                                            const char* coverFile, const char* normalFrame,
                                                            const char* highlightFrame, Handler onClick,
                                                            Handler onCoolDown);
    bool init(eng::Ref* owner, float seconds, const char* coverFile, const char* normalFrame,
              const char* highlightFrame, Handler onClick, Handler onCoolDown);

    // True from the press until the bar is full. The click handler therefore sees true and the
    // cool-down handler false.
    bool getm_bIsCool() const { return m_bIsCool; }
    // Changes the flag alone. The button and the cover follow only when the change goes through
    // showCooling.
    void setm_bIsCool(bool cooling) { m_bIsCool = cooling; }
    SpriteButton* getm_pButton() const { return m_pButton; }
    // This setter and the two for the cover and the bar swap the stored pointer only. They neither
    // add the new node to the tree nor take the old one out.
    void setm_pButton(eng::RefPtr<SpriteButton> button) { m_pButton = std::move(button); }
    eng::Sprite* getm_pStencil() const { return m_pStencil; }
    void setm_pStencil(eng::RefPtr<eng::Sprite> cover) { m_pStencil = std::move(cover); }
    eng::ProgressSprite* getm_pProgressTimer() const { return m_pProgressTimer; }
    void setm_pProgressTimer(eng::RefPtr<eng::ProgressSprite> bar) { m_pProgressTimer = std::move(bar); }
    /// The owner, usually the parent, is only watched. Once it is gone the handlers are not called.
    eng::Ref* getm_pObj() const { return m_pObj.get(); }
    // With a null owner neither handler is ever called, though the cool-down itself still runs.
    void setm_pObj(eng::Ref* owner) { m_pObj = owner; }

private:
    void skillClickCallBack();
    void skillCoolDownCallBack();
    void showCooling(bool cooling);
    void notify(const Handler& handler);

    bool m_bIsCool = false;
    eng::RefPtr<SpriteButton> m_pButton;
    eng::RefPtr<eng::Sprite> m_pStencil;
    eng::RefPtr<eng::ProgressSprite> m_pProgressTimer;
    eng::WeakPtr<eng::Ref> m_pObj;
    // The value counts only until init replaces it with the caller's seconds.
    float m_fCoolSeconds = 1;
    Handler m_onClick;
    Handler m_onCoolDown;
};
