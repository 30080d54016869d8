// The switches to the loading screen, and the sprite-sheet swaps between the menus and a level.
#include <span>

#include "extension/animation/QelAnimationCache.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/SpriteFrame.h"
#include "scene/Transition.h"
#include "state/GameWorld.h"
#include "ui/ingame/uiLodingLaye.h"

namespace {

constexpr float kLoadingFadeSeconds = 1;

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

void dropUnusedPictures() {
    QelAnimationCache::getShared()->releaseUnusedPictures();
    eng::frames::removeUnused();
    eng::Texture::removeUnused();
}

eng::RefPtr<eng::Scene> loadingScene(LoadingType type) {
    const auto loading = uiLodingLaye::create();
    loading->uiEefect();
    loading->setLodingType(type);
    return eng::Transition::fade(kLoadingFadeSeconds, eng::Scene::create(loading));
}

}  // namespace

void GameWorld::switchScene(CurSceneId id, const std::function<eng::RefPtr<eng::Scene>()>& scene) {
    // The screens of a scene that cannot run yet would only be built for nothing, and look for pictures that
    // the scene under way has not loaded.
    eng::Director& director = eng::Director::get();
    if (director.canChangeScene() && director.replaceScene(scene())) m_nCurSceneId = id;
}

void GameWorld::replaceToLoading() {
    switchScene(CurSceneId::LoadingLevel, [] { return loadingScene(LoadingType::Level); });
}

void GameWorld::replaceToLittleLevelUI() {
    switchScene(CurSceneId::LoadingMenus, [] { return loadingScene(LoadingType::Menus); });
}

void GameWorld::releaseAndRetainFrameCache_UI2Game() {
    dropUnusedPictures();
    eng::frames::removeSheet(kStoreSheet);
    addSheets(CommonSheets);
    addSheets(GameSheets);
    for (const char* sheet : GameSheets) eng::frames::preloadSheet(sheet);
}

void GameWorld::releaseAndRetainFrameCache_Game2UI() {
    dropUnusedPictures();
    retainCGFrameCache();
    addSheets(CommonSheets);
    for (auto sheet = std::rbegin(UISheets); sheet != std::rend(UISheets); ++sheet)
        eng::frames::addSheet(*sheet);
}

void GameWorld::retainFrameCache_Game2UI() {
    addSheets(CGSheets);
    addSheets(CommonSheets);
    addSheets(UISheets);
}

// The cut-scenes' sheet is not kept across a level.
void GameWorld::retainCGFrameCache() {}
