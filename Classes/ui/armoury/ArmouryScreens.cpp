/*
 * Offers the armoury's screens as a static table of names, each with a function that brings the
 * screen up. The two popups of the weapon screen are reached by showing that screen and pressing
 * the matching button handler.
 */
#include "extension/utils/GunType.h"
#include "ui/armoury/uiJiesuo.h"
#include "ui/armoury/uiShopLayer.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/common/MenuKit.h"
#include "ui/common/ScreenEntry.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

namespace {

using enum ScreenEntry::Over;

constexpr int kSampleWeapon = toInt(GunType::RocketLauncher1);

// The weapon screen is shown before layerWuqi is read, so the press lands on the screen that has
// just been set to the sample weapon.
void pressOnWeaponScreen(void (uiWeapon::*handler)(eng::Widget*, eng::TouchPhase)) {
    uiHomeScene::showWeapons(kSampleWeapon);
    menu::press(uiHomeScene::layerWuqi.get(), handler);
}

void announceWeapon(eng::Node&) {
    uiJiesuo::weponIndex = kSampleWeapon;
    uiJiesuo* popup = uiHomeScene::layerhome->add(uiJiesuo::create());
    popup->setWeponIndex(kSampleWeapon);
    popup->uiEefect();
}

constexpr ScreenEntry kScreens[] = {
    {"uiWeapon", Home, [](eng::Node&) { uiHomeScene::showWeapons(0); }},
    {"uiEquip", Home, [](eng::Node&) { uiHomeScene::showEquipment(); }},
    {"uiSelectGunLayer", Home, [](eng::Node&) { pressOnWeaponScreen(&uiWeapon::menuZhuangbeiCallback); }},
    {"uiShamozhiyingLaye", Home, [](eng::Node&) { pressOnWeaponScreen(&uiWeapon::menuUpCallback); }},
    {"uiShopLayer", Home, [](eng::Node&) { uiShopLayer::open(uiHomeScene::layerhome); }},
    {"uiJiesuo", Home, announceWeapon},
};

}  // namespace

std::span<const ScreenEntry> armouryScreens() {
    return kScreens;
}
