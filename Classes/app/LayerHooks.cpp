/*
 * Binds each hook of the scene table and the loading screens to a function that builds the real
 * screen, so that lower layers can open screens whose headers they do not include. One list in
 * fillHooks serves both directions: the launch fills the hooks through it and the reset step
 * empties them through it, so a hook added there is covered by both.
 */
#include "app/LayerHooks.h"

#include "extension/utils/GameResetStep.h"
#include "ingame/uiLoadingToWin.h"
#include "ingame/uiLodingLaye.h"
#include "older/menus/UIBeforeGameCGLayer1.h"
#include "older/menus/UIBeforeGameCGLayer2.h"
#include "older/menus/UIBeforeGameCGLayer3.h"
#include "older/menus/UIBeforeGameCGLayer4.h"
#include "older/menus/UIBigLevelLayer.h"
#include "older/menus/UILoadingGameLayer.h"
#include "older/menus/UIMainMenuLayer.h"
#include "older/store/UIStoreLayer.h"
#include "stage/GameScene.h"
#include "state/SceneTable.h"
#include "ui/common/LoadingScreens.h"

namespace {

// Being a plain function without captures, each instance can be stored in a hook by its address.
// Screen needs a static create() whose result a scene can be made from.
template <class Screen>
eng::RefPtr<eng::Scene> sceneOf() {
    return eng::Scene::create(Screen::create());
}

eng::RefPtr<eng::Scene> loadingScene(LoadingType type) {
    const auto loading = uiLodingLaye::create();
    loading->uiEefect();
    loading->setLodingType(type);
    return eng::Scene::create(loading);
}

eng::RefPtr<eng::Scene> cutScene(int page) {
    switch (page) {
        case 1: return sceneOf<UIBeforeGameCGLayer1>();
        case 2: return sceneOf<UIBeforeGameCGLayer2>();
        case 3: return sceneOf<UIBeforeGameCGLayer3>();
        case 4: return sceneOf<UIBeforeGameCGLayer4>();
    }
    // Pages count from 1 to 4. Any other number, such as 0 or 5, ends here, and no scene is
    // returned after this call.
    eng::fatal("the cut-scene has no page %d", page);
}

void fillHooks(bool filled) {
    // The plus turns a lambda into a plain function pointer, so that both branches of the
    // conditional share a type with nullptr. A lambda that captures something would not compile
    // here.
    const auto fill = [filled](auto& hook, auto function) { hook.fill(filled ? +function : nullptr); };
    fill(scenes::loadingLevel, [] { return loadingScene(LoadingType::Level); });
    fill(scenes::loadingMenus, [] { return loadingScene(LoadingType::Menus); });
    // The return type is spelt out so that the pointer has the scene hooks' signature, whatever
    // type GameScene::create itself gives.
    fill(scenes::level, []() -> eng::RefPtr<eng::Scene> { return GameScene::create(); });
    fill(scenes::mainMenu, &UIMainMenuLayer::scene);
    fill(scenes::chapterMenu, &sceneOf<UIBigLevelLayer>);
    fill(scenes::store, &UIStoreLayer::scene);
    fill(scenes::startLoader, &sceneOf<UILoadingGameLayer>);
    fill(scenes::cutScene, &cutScene);
    fill(loading::open, [](eng::Node& screen, LoadingType type) {
        screen.add(uiLodingLaye::create())->setLodingType(type);
    });
    fill(loading::openSweep, [](eng::Node& parent, bool countsDailyTask) {
        parent.addChild(uiLoadingToWin::create(countsDailyTask), uiLoadingToWin::kDepth);
    });
}

// A process that runs one game after another starts each with the hooks empty, as the library loads.
const GameResetStep empty([] { fillHooks(false); });

}  // namespace

void fillLayerHooks() {
    fillHooks(true);
}
