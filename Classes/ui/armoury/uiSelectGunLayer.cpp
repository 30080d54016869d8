/*
 * Puts the weapon named by setGunIndex into the gun slot that the player taps. Both slot buttons
 * lead to choose(), which hands the change to uiTools and redraws, and the timer repeats that
 * redraw from the shared indices. Closing asks the weapon screen to refresh, since the carried
 * guns may have changed.
 */
#include "ui/armoury/uiSelectGunLayer.h"

#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/common/MenuKit.h"
#include "ui/home/uiHomeScene.h"

namespace {

constexpr int kSlotCount = 2;

}  // namespace

bool uiSelectGunLayer::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    menu::addShade(this, menu::kCoverOpacity);
    m_view = SceneView::load(this, "Scene_XZ.csb");
    m_view.bind("Button_gunClose", this, &uiSelectGunLayer::menuCloseCallback);
    m_view.bind("Button_xuanqiang0", this, &uiSelectGunLayer::menuOneCallback);
    m_view.bind("Button_xuanqiang1", this, &uiSelectGunLayer::menuTwoCallback);
    m_view.show("qiangjiefang");
    for (int slot = 0; slot < kSlotCount; ++slot)
        menu::playLooping(m_view.get("xuanzezhong", slot), "Node_jiesuokuan.csb");
    // Draws once now, so that the popup does not wait for the first tick to show the right
    // pictures.
    myTimer(0);
    schedule("myTimer", 0, [this](float dt) { myTimer(dt); });
    return true;
}

void uiSelectGunLayer::setGunIndex(int weapon) {
    m_nGunIndex = weapon;
    m_view.get<eng::TextNode>("Prompt")->setText("Tap a slot to carry the " +
                                                 arsenal::currentRow(weapon).m_sText1 + ".");
}

// A slot that is empty, or holds a gun that the armoury does not know, shows no picture.
void uiSelectGunLayer::myTimer(float) {
    const int* carried = uiTools::getInstance()->m_nEquipIndex;
    m_view.showOnly("xuanzezhong", kSlotCount, m_nSelectedSlot);
    m_view.showOnly("qiangba", uiData::kWeaponCount, carried[EquipSlot::kFirstGun]);
    m_view.showOnly("qiangba0", uiData::kWeaponCount, carried[EquipSlot::kSecondGun]);
}

void uiSelectGunLayer::choose(int slot, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // The slot here is 0 or 1, counted among the gun slots, and not an EquipSlot number.
    uiTools::getInstance()->setZhuangbei(slot, m_nGunIndex);
    m_nSelectedSlot = slot;
    myTimer(0);
}

void uiSelectGunLayer::menuCloseCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    removeFromParent();
    // The pointer is static, so it can be read after the removal; it is tested because there may
    // be no weapon screen.
    if (uiHomeScene::layerWuqi) uiHomeScene::layerWuqi->updateView();
}
