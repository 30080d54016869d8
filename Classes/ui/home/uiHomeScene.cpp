/*
 * Holds the menu layers in static references and switches between the three full-screen ones by
 * visibility, so a hidden layer stays in the scene. The references must be filled before addLayers
 * or a show method runs, as they are used without a test. Being static, they outlast a scene
 * object, which is why the destructor releases them explicitly.
 */
#include "ui/home/uiHomeScene.h"

#include "extension/utils/GameResetStep.h"
#include "ui/armoury/uiEquip.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/home/uiHome.h"

eng::RefPtr<uiHome> uiHomeScene::layerhome;
eng::RefPtr<uiWeapon> uiHomeScene::layerWuqi;
eng::RefPtr<uiEquip> uiHomeScene::layerZhangbei;
eng::RefPtr<uimDayRenwuLaye> uiHomeScene::layerDayRenwu;

namespace {
const GameResetStep forget([] { uiHomeScene::releaseLayers(); });
}  // namespace

uiHomeScene::~uiHomeScene() {
    releaseLayers();
}

void uiHomeScene::addLayers() {
    addChild(layerZhangbei);
    addChild(layerWuqi);
    addChild(layerhome);
    showOnly(layerhome);
}

void uiHomeScene::releaseLayers() {
    // Resetting an empty reference does nothing, so the reset step and the destructor may both
    // come here, in either order.
    layerhome.reset();
    layerWuqi.reset();
    layerZhangbei.reset();
    layerDayRenwu.reset();
}

void uiHomeScene::showOnly(const eng::Node* shown) {
    eng::Node* const layers[] = {layerhome, layerWuqi, layerZhangbei};
    for (eng::Node* layer : layers) layer->setVisible(layer == shown);
}

void uiHomeScene::showMap() {
    showOnly(layerhome);
    layerhome->uiEfect();
}

void uiHomeScene::showEquipment() {
    showOnly(layerZhangbei);
    layerZhangbei->uiEfect();
}

void uiHomeScene::showWeapons(int weapon) {
    showOnly(layerWuqi);
    layerWuqi->uiEfect(weapon);
}
