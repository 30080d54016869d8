#pragma once

#include "scene/Node.h"

namespace eng {
class ProgressSprite;
}
class SpriteButton;
enum class SillButtonID : int;

/// A HUD button that pays for and casts one skill, with its cool-down swept over it.
/// Nothing in the game calls isReady.
class SkillButton : public eng::Node {
public:
    /// The pictures are sprite-frame names; only `normal` is drawn.
    static eng::RefPtr<SkillButton> createSkillButton(float cooldownSeconds, const char* stencil,
                                                      const char* normal, const char* pressed,
                                                      SillButtonID id) {
        return eng::make<SkillButton>(cooldownSeconds, stencil, normal, pressed, id);
    }
    bool init(float cooldownSeconds, const char* stencil, const char* normal, const char* pressed,
              SillButtonID id);

    void skillClickCallBack();
    void skillCoolDownCallBack();

    /// False while the button cools down, and always for a locked slot.
    bool isReady() const;
    SillButtonID getm_nID() const { return m_nID; }
    void setm_nID(SillButtonID value) { m_nID = value; }

private:
    void startCoolDown(float seconds);

    SillButtonID m_nID{};
    SpriteButton* m_pButton = nullptr;
    eng::ProgressSprite* m_pCoolDownBar = nullptr;
    float m_fCoolDown = 1;
};
