// The popups over a level, and the effect that ends a won one. A popup freezes the whole scene first and is
// added afterwards, so that it alone runs.
#include <algorithm>

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "extension/utils/MusicHelper.h"
#include "ingame/LevelExit.h"
#include "ingame/uiFuhuoLaye.h"
#include "ingame/uiGameTipLayer.h"
#include "ingame/uiPauseLayer.h"
#include "ingame/uiWinLaye.h"
#include "level/QTMXTiledMap.h"
#include "scene/Director.h"
#include "stage/GamingDialogLayer.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/armoury/uiShopLayer.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiDialogLayer.h"
#include "ui/common/uiTeachLayer.h"

namespace act = eng::act;

namespace {

constexpr float kSlowMotion = 0.2f;
constexpr float kWinZoomSeconds = 0.3f;
constexpr float kResultsDelay = 2;
constexpr int kFlashOpacityInTheDark = 100;

}  // namespace

bool HudLayer::allowsMenus() const {
    // A finger that was down before a dialogue or a tip began still ends on its button. The popup would
    // freeze that overlay, which would keep every touch from the popup.
    const auto isOverlay = [](const auto& child) {
        return dynamic_cast<GamingDialogLayer*>(child.get()) || dynamic_cast<uiTeachLayer*>(child.get());
    };
    if (std::ranges::any_of(children(), isOverlay)) return false;

    const StageState state = stage().getm_nGameState();
    return !m_bLevelEnding && (state < StageState::Teaching || state > StageState::TeachingBomb);
}

void HudLayer::pauseLevel() {
    // The stage will not tick the HUD again until the popup closes, and the footsteps are a looped sound.
    updateReadouts();
    stage().getm_pHero()->StopStepSound();
    stage().pauseLevel();
}

void HudLayer::onPauseGamePressed() {
    if (!allowsMenus() || isPaused()) return;
    eng::audio::pauseAllEffects();
    menu::playClick();
    pauseLevel();
    add(uiPauseLayer::create(), kDepthPause)->bindCloseCallBack([this] { onPauseCloseCallback(); });
}

void HudLayer::onPauseCloseCallback() {
    onShopCloseCallBack();
}

void HudLayer::onStorePressed() {
    if (!allowsMenus() || isPaused()) return;
    menu::playClick();
    pauseLevel();
    const auto shop = uiShopLayer::create();
    shop->bindCloseCallBack([this] { onShopCloseCallBack(); });
    addChild(shop, kDepthShop, kTagShopPopup);
}

void HudLayer::onShopCloseCallBack() {
    stage().resumeLevel();
    doReleaseTouch();
}

void HudLayer::explainGoldCups() {
    pauseLevel();
    m_bIsShooting = false;
    const auto message = uiDialogLayer::create();
    message->setTextID(DialogTextID::GoldCups);
    message->bindingCloseCallBack([this] { onShopCloseCallBack(); });
    addChild(message, kDepthDialogue);
}

void HudLayer::showGameFailedDialog() {
    if (childByTag(kTagResultsPopup) || childByTag(kTagRevivePopup)) return;
    // The hero can die during the slow motion of a win.
    bossDieCallBack();
    pauseLevel();
    const auto revive = uiFuhuoLaye::create();
    revive->bindCloseCallBack([this] { onShopCloseCallBack(); });
    addChild(revive, kDepthRevive, kTagRevivePopup);
}

void HudLayer::showBossDie() {
    allEnemyDie();
    m_bLevelEnding = true;

    auto* flash = place::sprite(this, "pic/bossdie.png", eng::windowSize().center(), -1);
    if (stage().getm_pQTMXTiledMap()->getm_bDarkMode()) flash->setOpacity(kFlashOpacityInTheDark);
    flash->runAction(act::sequence(act::scaleTo(kWinZoomSeconds, 6), act::call(bossDieCallBack), act::hide(),
                                   act::after(kResultsDelay, [this] { showGamewinDialog(); }),
                                   act::removeSelf()));
    runTileAction();
    MusicHelper::shared()->playEffect("raw/levelwin.mp3");

    if (isPaused()) {
        // The hero fell earlier in this very frame: the win waits for his revival.
        flash->pause();
    } else {
        eng::Director::get().scheduler().setTimeScale(kSlowMotion);
    }
}

void HudLayer::bossDieCallBack() {
    eng::Director::get().scheduler().setTimeScale(1);
}

void HudLayer::allEnemyDie() {
    // A death can spawn more enemies, so the walk is over a copy.
    for (const auto& enemy : EnemyManager::EnemyList(stage().getm_pEnemyManager()->getm_pEnemys())) {
        if (!isBreakable(enemy->type())) enemy->kill();
    }
}

// The map swells a little around the hero.
void HudLayer::runTileAction() {
    QTMXTiledMap& map = *stage().getm_pQTMXTiledMap();
    const eng::Vec2 hero = stage().getm_pHero()->position();
    const eng::Size size(QTMXTiledMap::m_FMapWidth, QTMXTiledMap::m_FMapHeight);
    map.setPlacedByAnchor(false);
    map.setSize(size);
    map.setAnchor({hero.x / size.width, hero.y / size.height});
    map.runAction(act::sequence(act::scaleTo(kWinZoomSeconds, 1.03f), act::scaleTo(kWinZoomSeconds, 1)));
}

void HudLayer::showGamewinDialog() {
    // The results pay the level's reward as they open.
    if (childByTag(kTagResultsPopup)) return;
    pauseLevel();

    const GameWorld& world = *GameWorld::shared();
    uiTools& menus = *uiTools::getInstance();
    const bool reward = world.m_bAwardMode;
    const bool doufu = !reward && world.m_bDoufuMode;
    const bool endless = !reward && !doufu && world.getEndlessMode();
    if (reward) onResume();

    const int grade =
        reward || doufu ? kBestGrade : GameWorld::getWinIndex(stage().getm_pHero()->getm_nHasGetHurtNum());
    const auto results =
        uiWinLaye::create(stage().getm_pQTMXTiledMap()->getAwardValueMap(doufu), grade, false,
                          reward ? m_nLevelCoinsGot : 0, reward ? m_nLevelZuanGot : 0);
    // Each of the first fifteen levels hides one cup.
    if (!reward && !endless && world.m_nJinBeiNum < kGoldCupCount && m_nLevelIndex < kGoldCupCount) {
        results->bindCloseCallBack([this] { showJinBeiTip(); });
    }
    addChild(results, kDepthResults, kTagResultsPopup);

    if (reward) menus.setChengjiuTaskNum(CHENGJIUTASK::AwardWins, 1);
    if (doufu) menus.setChengjiuTaskNum(CHENGJIUTASK::DoufuWins, 1);
    if (endless) menus.setChengjiuTaskNum(CHENGJIUTASK::EndlessRuns, 1);
}

void HudLayer::showJinBeiTip() {
    GameWorld& world = *GameWorld::shared();
    if (world.m_nJinBeiNum >= kGoldCupCount) {
        level_exit::toMenus();
        return;
    }
    pauseLevel();
    doReleaseTouch();
    add(uiGameTipLayer::create(world.m_bJinBeiGot[m_nLevelIndex]), kDepthCupTip)
        ->setLevelIndex(m_nLevelIndex);
}
