#pragma once

#include <array>
#include <functional>
#include <vector>

#include "state/MenuProgress.h"
#include "ui/armoury/ArmouryScreen.h"
#include "ui/common/DialogTextID.h"

namespace eng {
class ScrollView;
}

/// The equipment screen: the hero's ten slots, and a page of the items that the selected slot takes. It
/// lives as long as the home scene.
/// Nothing in the game calls teachLayerCloseCallback1.
class uiEquip : public ArmouryScreen {
public:
    static eng::RefPtr<uiEquip> create() { return eng::make<uiEquip>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(); }
    bool init();
    bool onTouchBegan(const eng::Touch&) override { return true; }

    /// Opens the screen as it was left.
    void uiEfect();
    void buttonEnter();
    void myTimer(float dt);
    /// Runs when the selected slot's page is in.
    void doLayoutInCallback();
    void nextUI0(eng::Node*) {}
    void nextUI1(eng::Node*) {}

    void menuBackCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuWeaponCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Selects a slot.
    void menuEquipCallback(eng::Widget* sender, eng::TouchPhase phase);

    // Drawing (uiEquipView.cpp).
    void initEquipInfo();
    void updateEquipInfo();

    // Buying, equipping (zhuangbei) and unlocking (uiEquipItems.cpp). A card's buttons have the item as tag.
    void menuBuyCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuZhuangbeiCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Puts gear into its own slot, and a gun or a skill into the selected one. False when a gun or a skill
    /// cannot go there, or is there already.
    bool checkHeroInfo(int item);
    /// Derives from the slots' items the indices that the level loader reads.
    static void initheroEquip();

    // The first lesson: three items fly into their slots (uiEquipTutorial.cpp).
    void onShowCallBack();
    void doEquipClothes();
    void doEquipClothesOver();
    void doEquipWeapon();
    void doEquipWeaponOver();
    void doEquipSkill();
    void doEquipSkillOver();
    void teachLayerCloseCallback1();
    void teachLayerCloseCallback2();
    void teachLayerCloseCallback3();
    void onBackPressed();
    void onTeachEndShow();

    // The second lesson: the second skill slot (uiEquipTutorial.cpp).
    void teachLayerCloseCallBack4();
    void doEquipSecSkill();
    void doEquipSecSkillCallBack();
    void doWeaponBtTeach();
    void doWeaponTeachCallBack();

private:
    static constexpr int kPageCount = 6;
    static constexpr int kVestSlot = 1;
    static constexpr int kSecondSkillSlot = EquipSlot::kFirstSkill + 1;
    static constexpr int kThirdSkillSlot = EquipSlot::kFirstSkill + 2;

    struct Page {
        eng::ScrollView* view;
        std::vector<Slider> cards;
    };

    void buildSlots();
    void buildPages();
    void highlightSlot(int slot);
    void switchPage();
    void slideOut(const Page& page);
    void slideIn(const Page& page);

    void drawSlots();
    void drawGuns();
    void drawCards();

    static bool isOnOffer(int item);
    static bool isEquipped(int item);
    static bool isSlotOpen(int slot);
    void askToUnlock(int slot);
    void ask(DialogTextID question, int subject);
    /// These give false when the player was told that the balance is short.
    bool buyGear(int item);
    bool serveConfirmation();
    bool buyGun(int item);
    bool unlockSlot(int slot);
    bool refuse(DialogTextID message);
    void pulseHighlights();

    void selectSlot(int slot);
    void equipItem(int item);
    void showNextTip(const char* tip, eng::Vec2 figure, bool flipped);

    std::array<eng::Button*, EquipSlot::kCount> m_vSlotButtons{};
    std::array<Slider, EquipSlot::kCount> m_vSlotPositions;
    std::array<Page, kPageCount> m_pages{};
    eng::Node* m_pHighlight = nullptr;
    eng::Node* m_pGunHighlight = nullptr;
    std::array<eng::Node*, 2> m_scrollArrows{};
    int m_nCurPage = kVestSlot;
    int m_nLastPage = kVestSlot;
    int m_nSelectSlot = 0;
    std::function<void()> m_fnLayoutIn;
};
