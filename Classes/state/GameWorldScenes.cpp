// The scene switches, which make their scenes through the table of state/SceneTable.h, and the sprite-sheet
// swaps between the menus and a level.
#include <span>

#include "extension/animation/QelAnimationCache.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/SpriteFrame.h"
#include "scene/Transition.h"
#include "state/GameWorld.h"
#include "state/SceneTable.h"

namespace {

constexpr float kLoadingFade = 1;
constexpr float kMenuFade = 0.4f;
constexpr float kPageFade = 0.3f;

// Has a name of its own because releaseAndRetainFrameCache_UI2Game removes this one sheet
// explicitly.
constexpr const char* kStoreSheet = "pic/ui_store1.plist";
constexpr const char* CommonSheets[] = {"pic/commonPic.plist", "pic/text_common.plist",
                                        "extension/extension.plist"};
constexpr const char* GameSheets[] = {"pic/pic_In_gameUI.plist", "pic/picInGame_fullScreen.plist",
                                      "pic/picInGameBlood.plist", "pic/picInGameJinBi.plist",
                                      "pic/text_game.plist"};
constexpr const char* UISheets[] = {kStoreSheet, "pic/text_ui1.plist", "pic/text_ui2.plist"};
constexpr const char* CGSheets[] = {"pic/ui_cg.plist"};

void addSheets(std::span<const char* const> sheets) {
    for (const char* sheet : sheets) eng::frames::addSheet(sheet);
}

// Goes from holder to held: animations let go of their pictures first, then frames, then textures.
// In the reverse order a texture would still count as used by a frame that is about to go.
void dropUnusedPictures() {
    QelAnimationCache::getShared()->releaseUnusedPictures();
    eng::frames::removeUnused();
    eng::Texture::removeUnused();
}

eng::RefPtr<eng::Scene> fade(eng::RefPtr<eng::Scene> scene, float seconds = kMenuFade) {
    return eng::Transition::fade(seconds, std::move(scene));
}

}  // namespace

// Takes a function rather than a finished scene, so that nothing is built before the director
// agrees to a change. The switches below all pass through here and need not set the id themselves.
void GameWorld::switchScene(CurSceneId id, const std::function<eng::RefPtr<eng::Scene>()>& scene) {
    // The screens of a scene that cannot run yet would only be built for nothing, and look for pictures that
    // the scene under way has not loaded.
    eng::Director& director = eng::Director::get();
    // The id changes only when replaceScene accepts the new scene. After a refusal both the
    // running scene and its id stay as they were, and the request is not kept for later.
    if (director.canChangeScene() && director.replaceScene(scene())) m_nCurSceneId = id;
}

void GameWorld::replaceToLoading() {
    switchScene(CurSceneId::LoadingLevel, [] { return fade(scenes::loadingLevel(), kLoadingFade); });
}

// Goes to the loading scene for the menus, under the id LoadingMenus, and not straight to a level
// list.
void GameWorld::replaceToLittleLevelUI() {
    switchScene(CurSceneId::LoadingMenus, [] { return fade(scenes::loadingMenus(), kLoadingFade); });
}

void GameWorld::replaceToMainMenu() {
    switchScene(CurSceneId::OlderMainMenu, [] { return fade(scenes::mainMenu()); });
}

// Does the same as replaceToMainMenu, so it too can be refused by the director.
void GameWorld::runMainMenu() {
    switchScene(CurSceneId::OlderMainMenu, [] { return fade(scenes::mainMenu()); });
}

void GameWorld::replaceToBigLevelUI() {
    switchScene(CurSceneId::OlderChapterMenu, [] { return fade(scenes::chapterMenu()); });
}

void GameWorld::replaceToUIStore() {
    // Until the first gun can be bought the store has nothing to offer.
    if (!m_bStoreTeachOver && !isGunHasUnClock(GunType::MachineGun1)) return replaceToLoading();
    switchScene(CurSceneId::OlderStore, [] { return fade(scenes::store()); });
}

void GameWorld::replaceToGaming() {
    switchScene(CurSceneId::InLevel, [] { return fade(scenes::level()); });
}

void GameWorld::runBeforeGameCG_1() {
    switchScene(CurSceneId::CutScene, [] { return fade(scenes::cutScene(1)); });
}

// Differs from runBeforeGameCG_1 only in having no fade.
void GameWorld::replaceToGameCG_1() {
    switchScene(CurSceneId::CutScene, [] { return scenes::cutScene(1); });
}

// This page and the two after it pass their number to cutScene and use the shorter fade; the id is
// the same for all of them.
void GameWorld::replaceToGameCG_2() {
    switchScene(CurSceneId::CutScene, [] { return fade(scenes::cutScene(2), kPageFade); });
}

void GameWorld::replaceToGameCG_3() {
    switchScene(CurSceneId::CutScene, [] { return fade(scenes::cutScene(3), kPageFade); });
}

void GameWorld::replaceToGameCG_4() {
    switchScene(CurSceneId::CutScene, [] { return fade(scenes::cutScene(4), kPageFade); });
}

void GameWorld::runUILoadingGameLayer() {
    switchScene(CurSceneId::OlderStartLoader, [] { return scenes::startLoader(); });
}

// There is no such scene.
void GameWorld::runHelloWorld() {}

void GameWorld::releaseAndRetainFrameCache_UI2Game() {
    // Must come before the sheets are added. Run afterwards, it could throw out new frames that no
    // sprite uses yet.
    dropUnusedPictures();
    // Removed by name, whether or not its frames are in use. The other menu sheets are left to the
    // clean-up above.
    eng::frames::removeSheet(kStoreSheet);
    addSheets(CommonSheets);
    addSheets(GameSheets);
    // A second pass, so preloading starts only when all common and game sheets have been added.
    for (const char* sheet : GameSheets) eng::frames::preloadSheet(sheet);
}

void GameWorld::releaseAndRetainFrameCache_Game2UI() {
    dropUnusedPictures();
    // Adds nothing at present, since retainCGFrameCache is empty; the cut-scene sheet comes in
    // through retainFrameCache_Game2UI.
    retainCGFrameCache();
    addSheets(CommonSheets);
    // Runs backwards, so the store sheet is added last; retainFrameCache_Game2UI adds the same
    // sheets with the store first.
    for (auto sheet = std::rbegin(UISheets); sheet != std::rend(UISheets); ++sheet)
        eng::frames::addSheet(*sheet);
}

// Only adds sheets and drops nothing, unlike the method above.
void GameWorld::retainFrameCache_Game2UI() {
    addSheets(CGSheets);
    addSheets(CommonSheets);
    addSheets(UISheets);
}

// The cut-scenes' sheet is not kept across a level.
void GameWorld::retainCGFrameCache() {}
