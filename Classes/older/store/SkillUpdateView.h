#pragma once

#include "scene/Layer.h"

namespace eng {
class BitmapLabel;
class Sprite;
}  // namespace eng

class NumberLabel;
class SpriteButton;

/// The older store's skill page: nine cards, and the effect and price of the selected skill's next grade.
class SkillUpdateView : public eng::Layer {
public:
    static eng::RefPtr<SkillUpdateView> create() { return eng::make<SkillUpdateView>(); }
    bool init();

    void updateSkillBtn();

    void onSkillPressed_0() { select(0); }
    void onSkillPressed_1() { select(1); }
    void onSkillPressed_2() { select(2); }
    void onSkillPressed_3() { select(3); }
    void onSkillPressed_4() { select(4); }
    void onSkillPressed_5() { select(5); }
    void onSkillPressed_6() { select(6); }
    void onSkillPressed_7() { select(7); }
    void onSkillPressed_8() { select(8); }
    void onUpdatePressed();
    void onReturnPressed();

    SpriteButton* getm_pBtnUpdate() const { return m_pBtnUpdate; }
    void setm_pBtnUpdate(SpriteButton* button) { m_pBtnUpdate = button; }

private:
    void addCard(int skill);
    void addDetails();
    void showCard(int skill);
    void showDetails();
    void select(int skill);

    SpriteButton* m_pBtnUpdate = nullptr;
    int m_nSelected = 0;
    eng::Sprite* m_pTitle = nullptr;
    eng::Sprite* m_pDescription = nullptr;
    eng::Node* m_pDetails = nullptr;    // hidden for a locked skill
    eng::Node* m_pNextGrade = nullptr;  // the part of the details that is hidden at the highest grade
    eng::BitmapLabel* m_pCurrentValue = nullptr;
    eng::Sprite* m_pNextCaption = nullptr;
    eng::BitmapLabel* m_pNextValue = nullptr;
    NumberLabel* m_pCoinPrice = nullptr;
    NumberLabel* m_pDiamondPrice = nullptr;
};
