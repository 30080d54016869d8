/*
 * Leads the player through one upgrade on the weapon screen. onShowCallBack() starts it when the
 * saved teaching step matches; each spotlight's callback presses the real button handler and moves
 * on to the next, first the weapon's card and then the upgrade button. The tips at the end are a
 * separate set, linked through their close callbacks.
 */
#include "state/GameWorld.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiTeachForceTouch.h"
#include "ui/common/uiTeachLayer.h"

namespace {

// Also the index of the weapon's card in m_cards.
constexpr int kTaughtWeapon = toInt(GunType::MachineGun1);

// Where "Scene_Weapon.csb" has the widgets that the tutorial points at.
constexpr eng::Vec2 kTaughtCard{110, 310};
constexpr eng::Vec2 kUpgradeButton{727, 65};

constexpr eng::Vec2 kFigure{330, 200};
constexpr eng::Vec2 kScreenCentre{400, 240};

// The screen takes the tip as a child; the pointer is returned so that the caller can bind what
// follows its closing.
uiTeachLayer* addTip(uiWeapon* screen, const char* tip, eng::Vec2 target, eng::Vec2 figure) {
    return screen->add(uiTeachLayer::create(tip, target, figure, false));
}

}  // namespace

void uiWeapon::onShowCallBack() {
    if (GameWorld::shared()->m_nTeachingStep != TeachStep::kWeaponScreen) return;
    uiTeachForceTouch::spotlight(this, "teach_42.png", kTaughtCard, {380, 200}, false,
                                 [this] { doWeaponTeachIndexCallBack(); });
}

void uiWeapon::doWeaponTeachIndexCallBack() {
    // Selects the taught weapon first, because the upgrade in the next callback acts on the
    // selection.
    menu::press(this, &uiWeapon::menuGunCallback, m_cards[kTaughtWeapon].button);
    uiTeachForceTouch::spotlight(this, "teach_43.png", kUpgradeButton, kFigure, false,
                                 [this] { doWeaponTeachUpCallBack(); });
}

// The upgrade saves both records, and the lesson is over in them: a lesson given again would find the gun
// upgraded already.
void uiWeapon::doWeaponTeachUpCallBack() {
    ++GameWorld::shared()->m_nTeachingStep;
    // No sender is given: menuUpCallback() ignores it, while menuGunCallback() reads the weapon
    // from its tag.
    menu::press(this, &uiWeapon::menuUpCallback);
}

// Tips that the tutorial does not start.

void uiWeapon::teachLayerCallBack1() {
    addTip(this, "teach_40.png", kUpgradeButton, kFigure)->bindCloseCallBack([this] {
        teachLayerCallBack3();
    });
    // The step advances as soon as the tip is up, without waiting for it to close.
    ++GameWorld::shared()->m_nTeachingStep;
}

void uiWeapon::teachLayerCallBack2() {
    addTip(this, "teach_11.png", {629, 217}, kFigure);
}

void uiWeapon::teachLayerCallBack3() {
    addTip(this, "", kUpgradeButton, kScreenCentre);
}

void uiWeapon::teachLayerCallBack4() {
    addTip(this, "", kUpgradeButton, kScreenCentre)->bindCloseCallBack([this] { teachLayerCallBack2(); });
}

void uiWeapon::teachLayerCallBack5() {
    addTip(this, "teach_25.png", {743, 440}, kFigure)->setAnimationNodePosition(ArrowSide::Left);
    ++GameWorld::shared()->m_nTeachingStep;
}
