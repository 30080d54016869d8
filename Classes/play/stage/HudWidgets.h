/*
 * Remembers where the HUD's controls and readouts are, so that level code can change a bar or a
 * label without searching the node tree. A setter only stores what it is given: it neither adds
 * the widget to a parent nor takes the old one off. Pointers start null and sizes start at 0, and
 * the getters hand them out unchecked, so a caller must allow for a widget that was not set. The
 * four prop labels are held by counted references, while the other widgets are only borrowed.
 */
#pragma once

#include <array>

#include "extension/advance/NumberLabel.h"

namespace eng {
class ProgressSprite;
class Sprite;
}  // namespace eng

// Declaring the name is enough here, because the class only stores and hands out pointers. Code
// that calls into a button has to include the button's own header.
class SkillButton;
class SpriteButton;

/// The widgets of the HUD that the rest of the level can reach. The HUD's node tree keeps them alive.
class HudWidgets {
public:
    using BuffIcons = std::array<eng::Sprite*, 3>;

    eng::Node* getm_pGameUIBatch() const { return m_pGameUIBatch; }
    void setm_pGameUIBatch(eng::Node* batch) { m_pGameUIBatch = batch; }
    eng::Sprite* getm_pHP_red() const { return m_pHP_red; }
    void setm_pHP_red(eng::Sprite* frame) { m_pHP_red = frame; }
    /// The health bar's fill; its x scale is the share of health left.
    eng::Sprite* getm_pHP_green() const { return m_pHP_green; }
    void setm_pHP_green(eng::Sprite* fill) { m_pHP_green = fill; }
    // Kept apart from the sprites: setm_pHP_green does not touch it, so code that swaps the fill
    // has to see to this value as well.
    float getm_fGreenRectWidth() const { return m_fGreenRectWidth; }
    void setm_fGreenRectWidth(float width) { m_fGreenRectWidth = width; }
    /// The exclamation mark ("tishi", hint) on the store button.
    eng::Sprite* getm_ShopTishi() const { return m_ShopTishi; }
    void setm_ShopTishi(eng::Sprite* mark) { m_ShopTishi = mark; }
    // The reference points into this object and must not outlive it. Through it the sprites can be
    // changed but not the slots; the setter replaces all three at once, so to change one slot,
    // copy the array, edit the copy and set it back.
    const BuffIcons& getm_pAutoSkillIcons() const { return m_pAutoSkillIcons; }
    void setm_pAutoSkillIcons(const BuffIcons& icons) { m_pAutoSkillIcons = icons; }
    eng::Sprite* getm_pLeftTouchSprite() const { return m_pLeftTouchSprite; }
    void setm_pLeftTouchSprite(eng::Sprite* knob) { m_pLeftTouchSprite = knob; }
    eng::Sprite* getm_pRightTouchSprite() const { return m_pRightTouchSprite; }
    void setm_pRightTouchSprite(eng::Sprite* knob) { m_pRightTouchSprite = knob; }

    eng::ProgressSprite* getm_pBulletNumProgress() const { return m_pBulletNumProgress; }
    void setm_pBulletNumProgress(eng::ProgressSprite* bar) { m_pBulletNumProgress = bar; }
    NumberLabel* getm_pNBCurBulletResidue() const { return m_pNBCurBulletResidue; }
    void setm_pNBCurBulletResidue(NumberLabel* label) { m_pNBCurBulletResidue = label; }
    NumberLabel* getm_pNBCurBulletAll() const { return m_pNBCurBulletAll; }
    void setm_pNBCurBulletAll(NumberLabel* label) { m_pNBCurBulletAll = label; }
    NumberLabel* getm_pNBCurCoinsNum() const { return m_pNBCurCoinsNum; }
    void setm_pNBCurCoinsNum(NumberLabel* label) { m_pNBCurCoinsNum = label; }
    NumberLabel* getm_pNBCurZuanNum() const { return m_pNBCurZuanNum; }
    void setm_pNBCurZuanNum(NumberLabel* label) { m_pNBCurZuanNum = label; }

    // The skills. The HUD builds three of the four, and keeps their use counts off the screen.
    SkillButton* getm_pFirstSkillButton() const { return m_pFirstSkillButton; }
    void setm_pFirstSkillButton(SkillButton* button) { m_pFirstSkillButton = button; }
    SkillButton* getm_pSecondSkillButton() const { return m_pSecondSkillButton; }
    void setm_pSecondSkillButton(SkillButton* button) { m_pSecondSkillButton = button; }
    SkillButton* getm_pThirdSkillButton() const { return m_pThirdSkillButton; }
    void setm_pThirdSkillButton(SkillButton* button) { m_pThirdSkillButton = button; }
    SkillButton* getm_pFourthSkillButton() const { return m_pFourthSkillButton; }
    void setm_pFourthSkillButton(SkillButton* button) { m_pFourthSkillButton = button; }
    // Gives a plain pointer that adds no owner. It stays valid only while this object, or some
    // other holder, keeps the label.
    NumberLabel* getm_pFirstPropNum() const { return m_pFirstPropNum; }
    // Storing a label here takes a share in it and gives up the share in the one before, which
    // goes away if nobody else holds it.
    void setm_pFirstPropNum(NumberLabel* label) { m_pFirstPropNum = label; }
    NumberLabel* getm_pSecondPropNum() const { return m_pSecondPropNum; }
    void setm_pSecondPropNum(NumberLabel* label) { m_pSecondPropNum = label; }
    NumberLabel* getm_pThirdPropNum() const { return m_pThirdPropNum; }
    void setm_pThirdPropNum(NumberLabel* label) { m_pThirdPropNum = label; }
    NumberLabel* getm_pFourthPropNum() const { return m_pFourthPropNum; }
    void setm_pFourthPropNum(NumberLabel* label) { m_pFourthPropNum = label; }
    /// The heal button.
    SkillButton* getaddHp() const { return addHp; }
    void setaddHp(SkillButton* button) { addHp = button; }

    // The older gun row and its reload gauge: null unless a screen supplies them.
    SpriteButton* getm_pFirstGun() const { return m_pFirstGun; }
    void setm_pFirstGun(SpriteButton* button) { m_pFirstGun = button; }
    SpriteButton* getm_pSecondGun() const { return m_pSecondGun; }
    void setm_pSecondGun(SpriteButton* button) { m_pSecondGun = button; }
    SpriteButton* getm_pThirdGun() const { return m_pThirdGun; }
    void setm_pThirdGun(SpriteButton* button) { m_pThirdGun = button; }
    SpriteButton* getm_pFourGun() const { return m_pFourGun; }
    void setm_pFourGun(SpriteButton* button) { m_pFourGun = button; }
    // There is no getter to match, so the cover can be reached only by a derived class, through
    // the protected field.
    void setm_pGunCover(eng::Sprite* cover) { m_pGunCover = cover; }
    eng::Sprite* getm_pAndBulletProgressSprite() const { return m_pAndBulletProgressSprite; }
    void setm_pAndBulletProgressSprite(eng::Sprite* gauge) { m_pAndBulletProgressSprite = gauge; }
    float getm_fAndBulletProgressSpriteHeight() const { return m_fAndBulletProgressSpriteHeight; }
    void setm_fAndBulletProgressSpriteHeight(float height) { m_fAndBulletProgressSpriteHeight = height; }

protected:
    // Protected and not virtual: this class is meant as a base, and deleting a HUD through a
    // HudWidgets pointer does not compile. The deriving class controls the lifetime.
    ~HudWidgets() = default;

    /// Holds the pictures of one sheet, so that they are drawn together.
    eng::Node* m_pGameUIBatch = nullptr;
    // A borrowed pointer, like the other raw ones below. Nothing here notices when a node leaves
    // the tree and is destroyed, so whoever removes a widget early must also set its pointer to
    // null.
    eng::Sprite* m_pHP_red = nullptr;
    eng::Sprite* m_pHP_green = nullptr;
    float m_fGreenRectWidth = 0;
    eng::Sprite* m_ShopTishi = nullptr;
    // The empty braces make all three slots null; without them the array would start with
    // undefined pointers.
    BuffIcons m_pAutoSkillIcons{};
    eng::Sprite* m_pLeftTouchSprite = nullptr;
    eng::Sprite* m_pRightTouchSprite = nullptr;

    eng::ProgressSprite* m_pBulletNumProgress = nullptr;
    NumberLabel* m_pNBCurBulletResidue = nullptr;
    NumberLabel* m_pNBCurBulletAll = nullptr;
    NumberLabel* m_pNBCurCoinsNum = nullptr;
    NumberLabel* m_pNBCurZuanNum = nullptr;

    // As the HUD builds only three of the four skill buttons, one of these stays null unless other
    // code supplies it.
    SkillButton* m_pFirstSkillButton = nullptr;
    SkillButton* m_pSecondSkillButton = nullptr;
    SkillButton* m_pThirdSkillButton = nullptr;
    SkillButton* m_pFourthSkillButton = nullptr;
    // These labels are off the screen, so no parent node keeps them alive and the counted
    // reference has to. Destroying the references needs the complete NumberLabel type, which is
    // why its header is included and not just its name declared.
    eng::RefPtr<NumberLabel> m_pFirstPropNum;
    eng::RefPtr<NumberLabel> m_pSecondPropNum;
    eng::RefPtr<NumberLabel> m_pThirdPropNum;
    eng::RefPtr<NumberLabel> m_pFourthPropNum;
    SkillButton* addHp = nullptr;

    SpriteButton* m_pFirstGun = nullptr;
    SpriteButton* m_pSecondGun = nullptr;
    SpriteButton* m_pThirdGun = nullptr;
    SpriteButton* m_pFourGun = nullptr;
    eng::Sprite* m_pGunCover = nullptr;
    eng::Sprite* m_pAndBulletProgressSprite = nullptr;
    float m_fAndBulletProgressSpriteHeight = 0;
};
