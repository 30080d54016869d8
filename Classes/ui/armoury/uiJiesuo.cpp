/*
 * Fills the popup for an unlocked weapon and closes it, either back to the home screen or on to
 * the weapon screen. The weapon is held in the static weponIndex, which init reads for the bars,
 * so it has to be set before the popup is created.
 */
#include "ui/armoury/uiJiesuo.h"

#include "extension/utils/GameResetStep.h"
#include "state/uiData.h"
#include "ui/armoury/WeaponReadouts.h"
#include "ui/common/MenuKit.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

namespace {

constexpr int kShadeOpacity = 180;
constexpr readout::BarScale kBarScale{.attack = 999, .clip = 200};

const GameResetStep restart = GameResetStep::restoring(uiJiesuo::weponIndex);

}  // namespace

bool uiJiesuo::init() {
    if (!uiBaseLayer::init()) return false;
    menu::playOpenSound();
    m_view = SceneView::load(this, "Scene_JS.csb");
    m_view.part("kangji").bind("Button_6", this, &uiJiesuo::menuCloseCallback);
    m_view.part("qukankan").bind("Button_1", this, &uiJiesuo::menuWeaponCallback);
    readout::showBars(m_view, uiData::getInstance()->getWeapon(weponIndex, 0), kBarScale);
    m_view.showFirst("wuqi", uiData::kWeaponCount, 0);
    return true;
}

void uiJiesuo::onEnter() {
    menu::addShade(this, kShadeOpacity, -1);
}

void uiJiesuo::uiEefect() {
    menu::popIn(this);
}

// Changes the index and the picture only; the bars keep the values that init read.
void uiJiesuo::setWeponIndex(int weapon) {
    weponIndex = weapon;
    m_view.showOnly("wuqi", uiData::kWeaponCount, weapon);
}

void uiJiesuo::menuWeaponCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // Closing may release this popup, so what follows uses only the static index and a static
    // function.
    close();
    uiHomeScene::showWeapons(weponIndex);
}

void uiJiesuo::menuCloseCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) close();
}

void uiJiesuo::close() {
    menu::hideCover(uiHomeScene::layerhome);
    removeFromParent();
}
