/*
 * Loads the fail screen and wires its three buttons, two of which go back to the menus. Each
 * handler ignores touch phases that menu::clicked refuses, starts the way out of the level and
 * then removes the layer.
 */
#include "ingame/uiFailLaye.h"

#include "ingame/LevelExit.h"
#include "state/GameWorld.h"
#include "ui/common/MenuKit.h"
#include "ui/common/SceneView.h"

bool uiFailLaye::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    const SceneView view = SceneView::load(this, "Scene_Zhandoushibai.csb");
    view.bind("Button_replay0", this, &uiFailLaye::menuRepalyCallback);
    view.bind("Button_back0", this, &uiFailLaye::menuBackCallback);
    view.bind("Button_6_0", this, &uiFailLaye::menuBackCallback);
    menu::playLooping(view.root(), "Node_Chongshi.csb");
    menu::playLooping(view.root(), "Node_Fanhui.csb");
    return true;
}

void uiFailLaye::onEnter() {
    menu::popIn(this);
}

void uiFailLaye::uiEefect() {
    menu::bounceIn(this);
}

void uiFailLaye::menuRepalyCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    level_exit::replay();
    // Comes last, since the removal can release the layer.
    removeFromParent();
}

void uiFailLaye::menuBackCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // Only going back drops the level's tutorial; the replay button makes no such call.
    GameWorld::shared()->abandonLevelTutorial();
    level_exit::toMenus();
    removeFromParent();
}
