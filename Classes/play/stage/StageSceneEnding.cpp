// Losing, reviving and leaving a level. A win in play is the HUD's business (HudLayer::showBossDie).
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "extension/utils/JniMethods.h"
#include "extension/utils/MusicHelper.h"
#include "level/MissionManager.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"

namespace {

/// Ends the updates, timers and actions of the whole tree for good; a popup that resumes it as it closes
/// finds nothing left to run.
void endEverything(eng::Node* node) {
    node->unscheduleAll();
    node->stopAllActions();
    node->pause();
    for (const auto& child : node->children()) endEverything(child);
}

/// Opens what follows a won level in the older menus' level table.
void unlockAfter(GameWorld& world, int difficulty, int chapter, int level) {
    constexpr int kHardest = GameWorld::kDifficultyCount - 1;
    if (level != GameWorld::kSmallLevelCount - 1) {
        world.unClockLittleLevel(difficulty, chapter, level + 1);
    } else if (chapter != GameWorld::kBigLevelCount - 1) {
        world.unClockBigLevel(difficulty, chapter + 1);
        world.unClockLittleLevel(difficulty, chapter + 1, 0);
    } else if (difficulty != kHardest) {
        world.unClockBigLevel(difficulty + 1, 0);
        world.unClockLittleLevel(difficulty + 1, 0, 0);
        world.unClockDifficultLevel(difficulty + 1);
        if (world.isDifficultLevelUnClock(kHardest) && world.m_nPlayInfo[1] == HeroState::kLocked) {
            world.m_nPlayInfo[1] = HeroState::kOwned;
        }
    }
}

}  // namespace

void StageScene::do_GameFailed() {
    MusicHelper::shared()->pauseMusic();
    m_nGameState = StageState::Failed;
    m_pHud->showGameFailedDialog();
}

void StageScene::restoreHero() {
    if (MusicHelper::shared()->getm_bPlayMusic()) MusicHelper::shared()->resumeMusic();
    m_pHero->setm_fHP(m_pHero->getm_fMaxHP());
    m_pHud->showHeroHealth();
    m_nGameState = StageState::Running;
}

void StageScene::rebirthHero() {
    restoreHero();
    m_pHero->stopLifeDangerEffect();

    // An escape that ran out of time has ended the chain; unless it starts again the level cannot be won.
    if (m_pMissionManager->getm_bMissionOver() && m_pMissionManager->getm_fTimeCotrol() < 0) {
        m_pMissionManager->resetCurMission();
    }
}

void StageScene::rebirth() {
    restoreHero();
    GameWorld::shared()->paddingGunAttribute();
    m_pHud->updateAllShow();

    m_pEnemyManager->rebirth();
    m_pWeaponManager->rebirth();
    m_pPropManager->rebirth();

    m_pHero->setPosition(m_pQTMXTiledMap->getm_pHeroPos());
    m_pHero->changeAction(ActionState_Hero::Stand, EightDirection::Down, false);
}

void StageScene::do_GameWin() {
    MusicHelper::shared()->pauseMusic();
    m_nGameState = StageState::Won;

    GameWorld& world = *GameWorld::shared();
    const int difficulty = world.m_nCurDifficulty;
    const int chapter = world.m_nCurBigLevel;
    const int level = world.m_nCurSmallLevel;
    world.setLettleLevelHeroHurtNum(difficulty, chapter, level, m_pHero->getm_nHasGetHurtNum());
    unlockAfter(world, difficulty, chapter, level);

    m_pHud->showGamewinDialog();
    JniMethods::sendMobFinishLevel(difficulty, chapter, level);
}

void StageScene::doSmtFromGameToUI() {
    // The level fades out after this, and a bomb that landed or an enemy that struck meanwhile would look
    // for pictures that are gone: nothing of it runs again.
    endEverything(parent() ? parent() : this);
    if (m_pEventManger) eng::Director::get().scheduler().unscheduleAll(m_pEventManger);
    GameWorld::shared()->releaseAndRetainFrameCache_Game2UI();
}
