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

/// False while another scene change is under way, which this one must not overtake.
bool fadeToLoading(LoadingType type) {
    eng::Director& director = eng::Director::get();
    if (!director.canChangeScene()) return false;
    const auto loading = uiLodingLaye::create();
    loading->uiEefect();
    loading->setLodingType(type);
    director.replaceScene(eng::Transition::fade(kLoadingFadeSeconds, eng::Scene::create(loading)));
    return true;
}

}  // namespace

void GameWorld::replaceToLoading() {
    if (fadeToLoading(LoadingType::Level)) m_nCurSceneId = CurSceneId::LoadingLevel;
}

void GameWorld::replaceToLittleLevelUI() {
    if (fadeToLoading(LoadingType::Menus)) m_nCurSceneId = CurSceneId::LoadingMenus;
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
