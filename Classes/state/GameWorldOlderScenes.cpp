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

constexpr float kMenuFade = 0.4f;
constexpr float kPageFade = 0.3f;

// For screens that are layers and need a scene around them. UIMainMenuLayer and UIStoreLayer bring
// their own through scene(), and GameScene is already one.
template <class Screen>
eng::RefPtr<eng::Scene> sceneOf() {
    return eng::Scene::create(Screen::create());
}

// Takes the scene by value and moves it on, so the transition receives the caller's reference.
void fadeTo(eng::RefPtr<eng::Scene> scene, float seconds = kMenuFade) {
    eng::Director::get().replaceScene(eng::Transition::fade(seconds, std::move(scene)));
}

}  // namespace

// Like the other switches here, it sets m_nCurSceneId itself after handing over the scene, without
// asking whether the director took it. A new switch has to set the id as well, or the old one
// stays.
void GameWorld::replaceToMainMenu() {
    fadeTo(UIMainMenuLayer::scene());
    m_nCurSceneId = CurSceneId::OlderMainMenu;
}

void GameWorld::runMainMenu() {
    eng::Director::get().runScene(eng::Transition::fade(kMenuFade, UIMainMenuLayer::scene()));
    m_nCurSceneId = CurSceneId::OlderMainMenu;
}

void GameWorld::replaceToBigLevelUI() {
    fadeTo(sceneOf<UIBigLevelLayer>());
    m_nCurSceneId = CurSceneId::OlderChapterMenu;
}

void GameWorld::replaceToUIStore() {
    // Until the first gun can be bought the store has nothing to offer.
    if (!m_bStoreTeachOver && !isGunHasUnClock(GunType::MachineGun1)) return replaceToLoading();
    // Reached once the store's teaching is over or MachineGun1 is unlocked. The early return
    // leaves the id to replaceToLoading.
    fadeTo(UIStoreLayer::scene());
    m_nCurSceneId = CurSceneId::OlderStore;
}

void GameWorld::replaceToGaming() {
    fadeTo(GameScene::create());
    m_nCurSceneId = CurSceneId::InLevel;
}

void GameWorld::runBeforeGameCG_1() {
    eng::Director::get().runScene(eng::Transition::fade(kMenuFade, sceneOf<UIBeforeGameCGLayer1>()));
    m_nCurSceneId = CurSceneId::CutScene;
}

// Shows the same screen as runBeforeGameCG_1, but replaces the scene at once, without a fade.
void GameWorld::replaceToGameCG_1() {
    eng::Director::get().replaceScene(sceneOf<UIBeforeGameCGLayer1>());
    m_nCurSceneId = CurSceneId::CutScene;
}

// Pages 2 to 4 use the shorter page fade. All pages share the CutScene id, so the id does not tell
// which page is showing.
void GameWorld::replaceToGameCG_2() {
    fadeTo(sceneOf<UIBeforeGameCGLayer2>(), kPageFade);
    m_nCurSceneId = CurSceneId::CutScene;
}

void GameWorld::replaceToGameCG_3() {
    fadeTo(sceneOf<UIBeforeGameCGLayer3>(), kPageFade);
    m_nCurSceneId = CurSceneId::CutScene;
}

void GameWorld::replaceToGameCG_4() {
    fadeTo(sceneOf<UIBeforeGameCGLayer4>(), kPageFade);
    m_nCurSceneId = CurSceneId::CutScene;
}

// Run directly, with no fade.
void GameWorld::runUILoadingGameLayer() {
    eng::Director::get().runScene(sceneOf<UILoadingGameLayer>());
    m_nCurSceneId = CurSceneId::OlderStartLoader;
}

// There is no such scene.
void GameWorld::runHelloWorld() {}
