#pragma once

#include <array>

#include "core/Ref.h"

namespace eng {
class Node;
class ProgressSprite;
class Sprite;
}  // namespace eng

class NumberLabel;
class SkillButton;
class SpriteButton;

/// The widgets of the HUD that the rest of the level can reach. The HUD's node tree keeps them alive.
class HudWidgets {
public:
    eng::Node* getm_pGameUIBatch() const { return m_pGameUIBatch; }
    eng::Sprite* getm_pHP_red() const { return m_pHP_red; }
    /// The health bar's fill; its x scale is the share of health left.
    eng::Sprite* getm_pHP_green() const { return m_pHP_green; }
    float getm_fGreenRectWidth() const { return m_fGreenRectWidth; }
    /// The exclamation mark ("tishi", hint) on the store button.
    eng::Sprite* getm_ShopTishi() const { return m_ShopTishi; }
    const std::array<eng::Sprite*, 3>& getm_pAutoSkillIcons() const { return m_pAutoSkillIcons; }
    eng::Sprite* getm_pLeftTouchSprite() const { return m_pLeftTouchSprite; }
    eng::Sprite* getm_pRightTouchSprite() const { return m_pRightTouchSprite; }

    eng::ProgressSprite* getm_pBulletNumProgress() const { return m_pBulletNumProgress; }
    NumberLabel* getm_pNBCurBulletResidue() const { return m_pNBCurBulletResidue; }
    NumberLabel* getm_pNBCurBulletAll() const { return m_pNBCurBulletAll; }
    NumberLabel* getm_pNBCurCoinsNum() const { return m_pNBCurCoinsNum; }
    NumberLabel* getm_pNBCurZuanNum() const { return m_pNBCurZuanNum; }

    SkillButton* getm_pFirstSkillButton() const { return m_pSkillButtons[0]; }
    SkillButton* getm_pSecondSkillButton() const { return m_pSkillButtons[1]; }
    SkillButton* getm_pThirdSkillButton() const { return m_pSkillButtons[2]; }
    /// The skills' use counts are kept, but not put on the screen.
    NumberLabel* getm_pFirstPropNum() const { return m_pPropNums[0].get(); }
    NumberLabel* getm_pSecondPropNum() const { return m_pPropNums[1].get(); }
    NumberLabel* getm_pThirdPropNum() const { return m_pPropNums[2].get(); }
    /// The heal button.
    SkillButton* getaddHp() const { return addHp; }

    // The older gun row: null unless a screen supplies its buttons.
    SpriteButton* getm_pFirstGun() const { return m_pGunButtons[0]; }
    SpriteButton* getm_pSecondGun() const { return m_pGunButtons[1]; }
    SpriteButton* getm_pThirdGun() const { return m_pGunButtons[2]; }
    SpriteButton* getm_pFourGun() const { return m_pGunButtons[3]; }
    void setm_pFirstGun(SpriteButton* button) { m_pGunButtons[0] = button; }
    void setm_pSecondGun(SpriteButton* button) { m_pGunButtons[1] = button; }
    void setm_pThirdGun(SpriteButton* button) { m_pGunButtons[2] = button; }
    void setm_pFourGun(SpriteButton* button) { m_pGunButtons[3] = button; }
    void setm_pGunCover(eng::Sprite* cover) { m_pGunCover = cover; }

protected:
    ~HudWidgets() = default;

    /// Holds the pictures of one sheet, so that they are drawn together.
    eng::Node* m_pGameUIBatch = nullptr;
    eng::Sprite* m_pHP_red = nullptr;
    eng::Sprite* m_pHP_green = nullptr;
    float m_fGreenRectWidth = 0;
    eng::Sprite* m_ShopTishi = nullptr;
    std::array<eng::Sprite*, 3> m_pAutoSkillIcons{};
    eng::Sprite* m_pLeftTouchSprite = nullptr;
    eng::Sprite* m_pRightTouchSprite = nullptr;

    eng::ProgressSprite* m_pBulletNumProgress = nullptr;
    NumberLabel* m_pNBCurBulletResidue = nullptr;
    NumberLabel* m_pNBCurBulletAll = nullptr;
    NumberLabel* m_pNBCurCoinsNum = nullptr;
    NumberLabel* m_pNBCurZuanNum = nullptr;

    std::array<SkillButton*, 3> m_pSkillButtons{};
    std::array<eng::RefPtr<NumberLabel>, 3> m_pPropNums;
    SkillButton* addHp = nullptr;
    std::array<SpriteButton*, 4> m_pGunButtons{};
    eng::Sprite* m_pGunCover = nullptr;
};
