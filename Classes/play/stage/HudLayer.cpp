/*
 * Carries the display through entering, ticking and leaving a level. Each update() runs the prize
 * clock, then unlimited ammunition, then the current gun's refill, and redraws the read-outs last
 * so that they show that tick's results. Rounds live in GameWorld and only the refill flags are
 * kept here. Reaching the end of a clock or a refill triggers its follow-up from within the tick.
 */
#include "stage/HudLayer.h"

#include <algorithm>

#include "combat/Hero.h"
#include "extension/advance/NumberLabel.h"
#include "extension/utils/GameResetStep.h"
#include "extension/utils/MusicHelper.h"
#include "extension/utils/Tools.h"
#include "level/MissionManager.h"
#include "level/QTMXTiledMap.h"
#include "scene/Director.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "widgets/Button.h"

namespace {

constexpr float kLongestBleachTime = 31;
constexpr float kPrizeWarningSeconds = 10;
/// Reload rates are given in rounds for each sixtieth of a second.
constexpr float kReloadStepsPerSecond = 60;

// These flags are static and outlive any one HUD, hence their place in a reset step.
const GameResetStep restart = GameResetStep::restoring(HudLayer::m_bIsHeld, HudLayer::m_bIsShooting);

}  // namespace

eng::RefPtr<HudLayer> HudLayer::create() {
    return eng::make<HudLayer>();
}

StageScene& HudLayer::stage() {
    return *StageScene::stageScene;
}

bool HudLayer::init() {
    m_sWinSize = eng::windowSize();
    m_pGameUIBatch = add(eng::Node::create());
    addMenuButtons();
    initUI();
    return true;
}

void HudLayer::onEnter() {
    // Destroying the old manager first makes getInstance() supply a fresh one, so no mission state
    // carries over from the previous level.
    MissionManager::destroyInstance();
    stage().setm_pMissionManager(MissionManager::getInstance());
    addTimerProgress();
    addTimerProgress1();
    MusicHelper::shared()->playMusic("raw/beijing1.mp3", true);
    doReleaseTouch();
    m_nLevelIndex = uiTools::getInstance()->m_nCurLevelIndex;
}

void HudLayer::onEnterTransitionDidFinish() {
    if (GameWorld::shared()->m_bAwardMode) {
        // The ready-go animation switches the touches on.
        showReadyGo();
        showPrizeModeTime();
    } else {
        setTouchEnabled(true);
    }
}

void HudLayer::onExit() {
    setTouchEnabled(false);
    bossDieCallBack();
    // The label exists only in an endless run, so other levels leave the best score alone.
    if (m_pEndlessKillLabel) {
        uiTools& menus = *uiTools::getInstance();
        menus.m_nEndlessBest = std::max(menus.m_nEndlessBest, m_nEndlessKillNum);
        menus.m_bEndlessRunEnded = true;
    }
}

void HudLayer::onPause() {
    Tools::pauseAllChildren(this);
}

void HudLayer::onResume() {
    Tools::resumeAllChildren(this);
}

void HudLayer::update(float dt) {
    updatePrizeClock(dt);
    updateBleachMode(dt);
    updateReload(dt);
    updateAllShow();
    updateReadouts();
}

void HudLayer::updatePrizeClock(float dt) {
    if (!GameWorld::shared()->m_bAwardMode || m_fPrizeModeTime <= 0) return;

    // Clamping gives an exact 0 for the test below: 0.01 left minus 0.016 becomes 0 and opens the
    // win dialog. The next tick returns early, so it opens once.
    m_fPrizeModeTime = std::max(0.0f, m_fPrizeModeTime - dt);
    setPrizeModeTime();
    if (m_fPrizeModeTime == 0) {
        showGamewinDialog();
    } else if (m_fPrizeModeTime < kPrizeWarningSeconds) {
        doTimeAction();
    }
}

void HudLayer::do_bleachMode(float seconds) {
    m_pAndBulletBtn->setEnabled(false);
    m_pBleachNode->setVisible(true);
    // With 20 seconds left, 15 more would make 35, so both values become 31 and the bar is full.
    // With 10 left of 20, 10 more give 20 of 30, a bar at two thirds.
    if (m_fBleachTime + seconds > kLongestBleachTime) {
        m_fBleachTime = m_fBleachTimeTotal = kLongestBleachTime;
    } else {
        m_fBleachTime += seconds;
        m_fBleachTimeTotal += seconds;
    }
}

void HudLayer::updateBleachMode(float dt) {
    // A total of 0 means the mode is off, which also keeps the division below from dividing by
    // zero.
    if (m_fBleachTimeTotal == 0) return;
    if (m_fBleachTime < 0) {
        bleachModeEnd();
        return;
    }
    m_fBleachTime -= dt;
    m_pBleachTimeBar->setScaleX(std::max(0.0f, m_fBleachTime) / m_fBleachTimeTotal);
}

void HudLayer::bleachModeEnd() {
    stage().m_bBleachMode = false;
    m_pAndBulletBtn->setEnabled(true);
    m_pBleachNode->setVisible(false);
    m_fBleachTime = m_fBleachTimeTotal = 0;
}

void HudLayer::updateReload(float dt) {
    Hero& hero = *stage().getm_pHero();
    const int key = currentGunKey();
    // Only the gun in hand refills. Another gun keeps its flag and its rounds, and goes on when it
    // is current again.
    hero.getm_pAndBulletProgressTimer()->setVisible(m_pReloadState[key]);
    if (!m_pReloadState[key]) return;

    GunShootAttribute& gun = GameWorld::shared()->m_gunShootAttribute[key];
    hero.updateAndBulletProgress(gun.rounds / gun.capacity);
    // A rate of 0.25 adds 15 rounds a second. Passing the capacity ends the refill at once, cut
    // back to the capacity. A lower target ends it one tick after being reached, through the
    // skipped branch.
    if (gun.rounds < gun.reloadTarget) {
        gun.rounds += gun.reloadRate * kReloadStepsPerSecond * dt;
        if (gun.rounds <= gun.capacity) return;
    }
    gun.rounds = std::min(gun.rounds, gun.capacity);
    m_pReloadState[key] = false;

    if (stage().getm_nGameState() == StageState::TeachingReload) {
        removePrompts({kTagReloadArrow, kTagReloadText});
        stage().setm_nGameState(StageState::Running);
        GameWorld::shared()->doCompleteTeachingType(kTaughtReload);
    }
}

void HudLayer::updateReadouts() {
    const GameWorld& world = *GameWorld::shared();
    const Hero& hero = *stage().getm_pHero();
    m_pNBCurCoinsNum->setValue(world.getCoinsValue(), true);
    m_pNBCurZuanNum->setValue(world.getZuanValue(), true);
    // The cast drops the fraction, so 0.6 health left reads as 0.
    m_pNBCurHP->setValue(static_cast<int>(hero.getm_fHP()), true);
    m_pNBMaxHP->setValue(static_cast<int>(hero.getm_fMaxHP()), true);
}

void HudLayer::showHeroHealth() {
    Hero& hero = *stage().getm_pHero();
    m_pHP_green->setScaleX(hero.getm_fHP() / hero.getm_fMaxHP());
    hero.doHPAction();
}
