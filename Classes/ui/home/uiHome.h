#pragma once

#include <array>
#include <vector>

#include "state/GameTypes.h"
#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayepp.h"

namespace eng {
class PageView;
}

/// The buttons around the map, by the number in their name, "Button_home<number>".
enum class HomeButton {
    Settings = 1,
    AwardMode = 2,
    EndlessMode = 3,
    Equipment = 4,
    Weapons = 5,
    Shop = 6,
    Wheel = 8,
    Tasks = 9,
    Quit = 10,
};

/// The home map: eighteen levels on three chapter pages, and the buttons that lead to everything else. A
/// first tap on a level selects it and a second opens its panel. It is built anew after every level.
/// Nothing in the game calls checkHuangjimg and showteach_equip.
class uiHome : public uiBaseLayepp {
public:
    static eng::RefPtr<uiHome> create() { return eng::make<uiHome>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(); }
    bool init();
    void onEnter() override;
    /// The back key quits.
    void onKeyReleased();

    // The entrance.
    void uiEfect();
    void uiEffectStep2();
    void buttonEnter();
    void buttonOut() {}
    void jiesuochumo();  // lets touches through again
    void nextUI(eng::Node* node) { node->setVisible(false); }

    // Levels and pages (uiHomeLevels.cpp).
    /// Puts the pedestal and the badge on the selected level and turns to its page.
    void levepMove();
    /// Selects an open story level, its page and the mode for a level panel that another screen opens next.
    /// A locked doufu level gives way to the nearest open one before it, or else to the story level.
    void goToLevel(int level, bool doufu);
    void menuLevelCallBack(eng::Widget* sender, eng::TouchPhase phase);
    void menuLeftCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuRightCallback(eng::Widget* sender, eng::TouchPhase phase);
    void pageviewMapCallBack();
    static void mapMoveToIndex(eng::PageView* pageView, int page);

    // Story or doufu mode, in which the hero is as soft as tofu (uiHomeLevels.cpp).
    void menuDofuCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Redraws the map for the mode shown.
    void doufuset();
    void foufuset(bool);

    // The buttons and the opening of the modes (uiHomeButtons.cpp).
    void menuBackCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuBuyJin(eng::Widget* sender, eng::TouchPhase phase);
    void menuBuyBao(eng::Widget* sender, eng::TouchPhase phase) { menuBuyJin(sender, phase); }
    void showLayerSet();
    void myTimer4();       // announces the mode that has just opened
    void bofangdonghua();  // and then highlights its button

    // Clocks, counters and red dots (uiHomeStatus.cpp).
    void myTimer0(float dt);
    /// How many rewards wait on the tasks screen; also picks the tab that it opens on.
    int checkRenwuNum();
    /// Whether the next step of some weapon can be paid now.
    static bool checkWuqi();
    static bool checkHuangjimg();

    // Tutorials (uiHomeTutorial.cpp).
    void onShowCallBack();
    void teachSecondSkill();
    void onEquipPressed();
    void onLevelOnePressed();
    void showteach_equip();

private:
    static constexpr int kNoLevel = -1;
    static constexpr int kGradeCount = 5;

    struct LevelSpot {
        eng::Button* button;
        eng::Node* shade;
        eng::Node* lock;
        eng::Node* pedestal;
        eng::Node* doufuMark;
        eng::Node* cupFound;
        eng::Node* cupMissing;
        eng::Node* grade;
        std::array<eng::Node*, kGradeCount> gradePictures;
    };
    struct ButtonSpot {
        HomeButton id;
        eng::Button* button;
        eng::Vec2 position;
    };
    struct ClockLabels {
        eng::TextNode* minutes;
        eng::TextNode* seconds;
    };

    void stowButtons(float scale);

    void buildLevels();
    void startUnlock(int level);
    void myTimer();  // ends the unlock animation
    void showPedestal(int level);
    void placeBadge(int level);
    void turnToSelection();
    void showChapterTitle();
    void drawLevels();

    void buildButtons();
    eng::Button* homeButton(HomeButton id) const;
    void runButton(HomeButton id);
    void openShop();
    void openModes();
    void scheduleHighlight();

    void buildStatus();
    void drawRedDots();

    SceneView m_view;
    eng::PageView* m_pPages = nullptr;
    eng::Node* m_pBadge = nullptr;
    eng::Node* m_pTouchBlocker = nullptr;
    std::array<LevelSpot, kStoryLevelCount> m_levels{};
    std::vector<ButtonSpot> m_vButtons;
    ClockLabels m_wheelClock{};
    ClockLabels m_awardClock{};
    eng::TextNode* m_pCoins = nullptr;
    eng::TextNode* m_pDiamonds = nullptr;
    eng::Node* m_pTasksDot = nullptr;
    eng::Node* m_pWeaponsDot = nullptr;
    int m_nUnlockingLevel = kNoLevel;  // keeps its lock until the unlock animation is over
    int m_nWeaponMark = 0;             // the weapon that the weapon screen opens on
    int m_nTaskTab = 0;                // the tab that the tasks screen opens on
};
