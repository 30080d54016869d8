// What the results do to the game state, and the buttons. uiWinLayeView.cpp has their looks.
#include "ingame/uiWinLaye.h"

#include <algorithm>

#include "actions/Timeline.h"
#include "combat/Hero.h"
#include "ingame/LevelExit.h"
#include "ingame/uiLoadingToWin.h"
#include "level/LiveLevel.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiDialogLayer.h"
#include "ui/common/uiTeachForceTouch.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

namespace {

constexpr int kShadeOpacity = 200;

struct WeaponUnlock {
    int chapter;  // from 1, as is the level
    int level;
    int weapon;
};
// A level without a row, such as 1-2, unlocks nothing. The row {1, 3, 2} gives weapon 2 for level
// 3 of chapter 1.
constexpr WeaponUnlock kWeaponUnlocks[] = {{1, 1, 3}, {1, 3, 2}, {1, 5, 5}, {1, 6, 6},
                                           {2, 1, 4}, {2, 3, 7}, {2, 6, 8}};

}  // namespace

// The grade and the occasion have to be settled first, because settle, unlockweapon and buildView
// all read them. The view comes last, as it shows the payout that settle works out.
bool uiWinLaye::init(int grade, const eng::ValueMap& award, bool isSweep, int coins, int diamonds) {
    if (!uiBaseLayer::init()) return false;
    const GameWorld& world = *GameWorld::shared();
    m_nGrade = world.m_bDoufuMode ? kBestGrade : grade;
    if (isSweep) {
        m_eOccasion = Occasion::Sweep;
    } else {
        // The reward mode is tested second and so wins if both flags are set. With neither set the
        // occasion stays Level.
        if (world.getEndlessMode()) m_eOccasion = Occasion::EndlessRun;
        if (world.m_bAwardMode) m_eOccasion = Occasion::AwardRun;
        live::hero().stopLifeDangerEffect();
        live::hero().StopStepSound();
    }
    settle(award, coins, diamonds);
    unlockweapon();
    buildView();
    return true;
}

void uiWinLaye::settle(const eng::ValueMap& award, int coins, int diamonds) {
    m_payout = isProgress() ? LevelPayout::ofAward(award, m_nGrade, GameWorld::shared()->m_bDoufuMode)
                            : LevelPayout{.amounts = {coins, diamonds}};
    // A reward run's pick-ups have paid as they were picked up.
    if (m_eOccasion != Occasion::AwardRun) m_payout.pay();

    uiTools& menus = *uiTools::getInstance();
    if (m_eOccasion == Occasion::Sweep) menus.setChengjiuTaskNum(CHENGJIUTASK::Sweeps, 1);
    if (m_eOccasion == Occasion::EndlessRun) menus.setChengjiuTaskNum(CHENGJIUTASK::EndlessRuns, 1);
}

// Does nothing outside the story, where the level index is negative. A lower grade is a better
// one.
void uiWinLaye::unlockweapon() {
    GameWorld& world = *GameWorld::shared();
    const int index = world.curStoryLevelIndex();
    if (index < 0) return;
    int& best = world.m_nLevelWinGrade[index];
    // A stored 0 means that no grade has been kept yet, and a plain minimum would hold on to it
    // for ever. So 0 takes the new grade, while a stored 3 followed by a 2 becomes 2, and a later
    // 3 leaves it at 2.
    best = best == 0 ? m_nGrade : std::min(best, m_nGrade);

    // The table counts chapters from 1 but the game state from 0, hence the added 1: chapter 0
    // with level 3 matches the row {1, 3, 2}.
    for (const auto& [chapter, level, weapon] : kWeaponUnlocks) {
        if (chapter == world.m_nCurBigLevel + 1 && level == world.m_nCurSmallLevel)
            uiData::unLockWeapon(weapon);
    }
}

void uiWinLaye::onEnter() {
    int& teachStep = GameWorld::shared()->m_nTeachingStep;
    // The tutorial points at the five-fold reward, and its callback presses that button. The step
    // moves on at once, so the next results screen doesn't show the spotlight again.
    if (teachStep == TeachStep::kResults) {
        uiTeachForceTouch::spotlight(this, "teach_8.png", {275, 173}, {330, 150}, false,
                                     [this] { onWubeiPressed(); });
        ++teachStep;
    }
    menu::playOpenSound();
    menu::addShade(this, kShadeOpacity, -1);
    menu::popIn(this, [this] { nextUI(); });
    if (m_eOccasion != Occasion::Sweep) countDailyTasks();
    // The payout is on the screen now, and a crash must not take it back.
    records::saveTrade();
}

// The last count is made on every path, so a won doufu level counts for two tasks and a plain
// story level for one.
void uiWinLaye::countDailyTasks() const {
    if (m_eOccasion == Occasion::EndlessRun) {
        live::countDailyTask(DAILYTASK::FinishEndlessRun);
    } else if (m_eOccasion == Occasion::AwardRun) {
        live::countDailyTask(DAILYTASK::WinAwardRun);
    } else if (GameWorld::shared()->m_bDoufuMode) {
        live::countDailyTask(DAILYTASK::WinDoufuLevel);
    }
    live::countDailyTask(DAILYTASK::FinishLevels);
}

void uiWinLaye::onExit() {
    if (!isProgress()) return;
    // This is a reference into the menus' state, so the level's index has to be copied before
    // doGameWin can change it.
    int& selected = uiTools::getInstance()->m_nCurLevelIndex;
    const int won = selected;
    GameWorld::shared()->doGameWin();
    // A win may move the selection, but the next sweep is of the same level.
    if (m_eOccasion == Occasion::Sweep) selected = won;
}

// Touching down only shows the ring; the reward is given once the touch counts as a click.
void uiWinLaye::menuWubeijiangliCallback(eng::Widget*, eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Began) {
        eng::Node* ring = m_view.get("guanquan");
        ring->setVisible(true);
        menu::playOnce(ring, "Node_Dianjianniu.csb");
    }
    if (menu::clicked(phase)) wubeiSuccess();
}

void uiWinLaye::onWubeiPressed() {
    menu::press(this, &uiWinLaye::menuWubeijiangliCallback, m_pFiveFold);
}

// The first payout was dealt with in settle, so only the bonus is paid here. It is worked out
// before the amounts grow. Raising the amounts makes the count-up run on: if a line of 100 has a
// bonus of 400, its target becomes 500 and the figure climbs from where it stands. The button is
// disabled afterwards so that it can't be pressed for a second bonus.
void uiWinLaye::wubeiSuccess() {
    const LevelPayout bonus = m_payout.fiveFoldBonus();
    bonus.pay();
    for (int line = 0; line < LevelPayout::kLineCount; ++line) m_payout.amounts[line] += bonus.amounts[line];
    m_pFiveFoldTimeline->play(true);
    records::saveTrade();
    disableFiveFold();
    showFigures();
}

void uiWinLaye::menuNextCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    records::save();
    if (m_onClose) {
        m_onClose();
    } else {
        level_exit::toMenus();
    }
    removeFromParent();
}

// Without a ticket the player gets the offer and this screen stays open. Otherwise the next
// sweep's loading layer goes into the parent before this layer leaves it, since parent() is needed
// for that. No ticket is taken here.
void uiWinLaye::menuSaodangCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    uiTools& menus = *uiTools::getInstance();
    if (menus.getSaodangquanNum() < 1) {
        uiDialogLayer::offerSweepTickets(this);
        return;
    }
    parent()->addChild(uiLoadingToWin::create(), uiLoadingToWin::kDepth);
    menu::hideCover(uiHomeScene::layerhome);
    removeFromParent();
}

void uiWinLaye::menuExitCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) removeFromParent();
}
