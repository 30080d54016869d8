#pragma once

#include <array>

#include "actions/Action.h"
#include "actions/Timeline.h"
#include "state/uiData.h"
#include "ui/armoury/ArmouryScreen.h"

namespace eng {
class ScrollView;
}

/// The weapon screen: the nine weapons as cards, and the selected one's figures, next step and actions. It
/// lives as long as the home scene and redraws from the state every frame.
/// Nothing in the game calls MyPathFun, teachLayerCallBack1, teachLayerCallBack4 and teachLayerCallBack5;
/// only they call teachLayerCallBack2 and teachLayerCallBack3.
class uiWeapon : public ArmouryScreen {
public:
    static eng::RefPtr<uiWeapon> create() { return eng::make<uiWeapon>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(); }
    bool init();

    /// Opens the screen on a weapon, 0 to 8.
    void uiEfect(int weapon);
    void buttonEnter();
    void myTimer(float dt);
    /// An endless lap of two half loops and two straight runs.
    static eng::ActionPtr MyPathFun(float bulge, float height, float length);

    void menuBackCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuEquipCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuGunCallback(eng::Widget* sender, eng::TouchPhase phase);

    // Drawing (uiWeaponView.cpp).
    void updateView();
    /// Highlights the first weapon (wuqi) whose next step can be paid; false when there is none.
    bool checkWuqi();

    // Buying, forging (duanzao), upgrading and equipping (uiWeaponActions.cpp).
    /// Pays for the selected weapon's next upgrade, or for its forging; false when nothing was taken.
    bool checkIsUp(bool up);
    void menuBuyCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuEquipDuanzaoCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuUpCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuUpManCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuZhuangbeiCallback(eng::Widget* sender, eng::TouchPhase phase);

    // The tutorial (uiWeaponTutorial.cpp).
    void onShowCallBack();
    void onHideCallBack() {}
    void doWeaponTeachIndexCallBack();
    void doWeaponTeachUpCallBack();
    void teachLayerCallBack1();
    void teachLayerCallBack2();
    void teachLayerCallBack3();
    void teachLayerCallBack4();
    void teachLayerCallBack5();

private:
    struct Card {
        eng::Button* button;
        Slider slider;
        eng::Node* selectedFrame;
        eng::Node* unlockedFrame;
        eng::Node* lockedFrame;
        eng::Node* highlight;
        eng::Node* newMark;
        eng::Node* lock;
        eng::Node* lockShade;
    };

    void buildCards();
    void buildActions();
    void markSelectedSeen() const;
    static void markAllSeen();

    void drawCards();
    void drawActions();
    void drawStep();

    /// False when the answer was a refusal for want of diamonds.
    bool serveConfirmation();
    bool buy();
    bool upgradeToTop();
    void serveCompletedMaterials();
    bool forge();
    bool upgrade();
    void celebrate(const char* effect, const char* sceneFile);
    void openMaterials();
    void openSlotChoice();

    std::array<Card, uiData::kWeaponCount> m_cards{};
    eng::ScrollView* m_pList = nullptr;
    eng::Node* m_pUnlockedBadge = nullptr;
    eng::Node* m_pLockedBadge = nullptr;
    Slider m_description;
    eng::RefPtr<eng::Timeline> m_pGunPicture;
    std::array<eng::RefPtr<eng::Timeline>, 2> m_materialPictures;
    std::array<eng::RefPtr<eng::Timeline>, 2> m_entranceTimelines;
    int m_nCurWeapon = 0;
};
