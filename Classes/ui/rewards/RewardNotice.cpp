/*
 * Loads a notice's scene, pops it in and closes it. A derived class passes its scene file to
 * initNotice and supplies close, which runs after the cover over the home map is hidden.
 */
#include "ui/rewards/RewardNotice.h"

#include "ui/common/MenuKit.h"
#include "ui/common/SceneView.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

bool RewardNotice::initNotice(std::string_view sceneFile) {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    SceneView::load(this, sceneFile).bind("Button_closeRenwu", this, &RewardNotice::menuCloseCallback);
    return true;
}

void RewardNotice::uiEefect() {
    menu::popIn(this);
}

void RewardNotice::menuCloseCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    menu::hideCover(uiHomeScene::layerhome);
    close();
}

void RewardNotice::menuYijianCallback(eng::Widget*, eng::TouchPhase phase) {
    menu::touchedDown(phase);
}
