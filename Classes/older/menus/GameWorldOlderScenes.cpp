// The switches to the screens of the older menus.
#include "older/menus/UIBeforeGameCGLayer1.h"
#include "older/menus/UIBeforeGameCGLayer2.h"
#include "older/menus/UIBeforeGameCGLayer3.h"
#include "older/menus/UIBeforeGameCGLayer4.h"
#include "older/menus/UIBigLevelLayer.h"
#include "older/menus/UILoadingGameLayer.h"
#include "older/menus/UIMainMenuLayer.h"
#include "older/store/UIStoreLayer.h"
#include "scene/Director.h"
#include "scene/Transition.h"
#include "stage/GameScene.h"
#include "state/GameWorld.h"

namespace {

// Seconds for switches between menus, and the default of fade(); the later comic pages pass the
// shorter time below.
constexpr float kMenuFade = 0.4f;
constexpr float kPageFade = 0.3f;

template <class Screen>
eng::RefPtr<eng::Scene> sceneOf() {
    // For layers that are put into a plain scene here. The main menu and the store supply theirs
    // through their own scene().
    return eng::Scene::create(Screen::create());
}

eng::RefPtr<eng::Scene> fade(eng::RefPtr<eng::Scene> scene, float seconds = kMenuFade) {
    return eng::Transition::fade(seconds, std::move(scene));
}

}  // namespace

void GameWorld::replaceToMainMenu() {
    // The screen is built inside the function passed along, so none of it exists until
    // switchScene() calls that function. The other switches follow the same pattern.
    switchScene(CurSceneId::OlderMainMenu, [] { return fade(UIMainMenuLayer::scene()); });
}

void GameWorld::runMainMenu() {
    // The same switch as replaceToMainMenu(), so a change to one belongs in the other too.
    switchScene(CurSceneId::OlderMainMenu, [] { return fade(UIMainMenuLayer::scene()); });
}

void GameWorld::replaceToBigLevelUI() {
    switchScene(CurSceneId::OlderChapterMenu, [] { return fade(sceneOf<UIBigLevelLayer>()); });
}

// Callers may not end up in the store: while the store lesson isn't over and the first machine gun
// is still locked, this goes to replaceToLoading() instead, and the switch to OlderStore is never
// requested. The comic's skip button comes through here too.
void GameWorld::replaceToUIStore() {
    // Until the first gun can be bought the store has nothing to offer.
    if (!m_bStoreTeachOver && !isGunHasUnClock(GunType::MachineGun1)) return replaceToLoading();
    switchScene(CurSceneId::OlderStore, [] { return fade(UIStoreLayer::scene()); });
}

void GameWorld::replaceToGaming() {
    // GameScene is passed to fade() directly, without the wrapping of sceneOf().
    switchScene(CurSceneId::InLevel, [] { return fade(GameScene::create()); });
}

void GameWorld::runBeforeGameCG_1() {
    switchScene(CurSceneId::CutScene, [] { return fade(sceneOf<UIBeforeGameCGLayer1>()); });
}

void GameWorld::replaceToGameCG_1() {
    // Cuts straight to the first page, where runBeforeGameCG_1() fades to it.
    switchScene(CurSceneId::CutScene, [] { return sceneOf<UIBeforeGameCGLayer1>(); });
}

void GameWorld::replaceToGameCG_2() {
    // The comic's pages all use the one CutScene id, so the id alone doesn't tell which page is
    // showing.
    switchScene(CurSceneId::CutScene, [] { return fade(sceneOf<UIBeforeGameCGLayer2>(), kPageFade); });
}

void GameWorld::replaceToGameCG_3() {
    switchScene(CurSceneId::CutScene, [] { return fade(sceneOf<UIBeforeGameCGLayer3>(), kPageFade); });
}

void GameWorld::replaceToGameCG_4() {
    switchScene(CurSceneId::CutScene, [] { return fade(sceneOf<UIBeforeGameCGLayer4>(), kPageFade); });
}

void GameWorld::runUILoadingGameLayer() {
    switchScene(CurSceneId::OlderStartLoader, [] { return sceneOf<UILoadingGameLayer>(); });
}

// There is no such scene.
void GameWorld::runHelloWorld() {}
