#include "ingame/uiLoadingToWin.h"

#include "core/Log.h"
#include "ingame/uiLodingLaye.h"
#include "ingame/uiWinLaye.h"
#include "level/QTMXTiledMap.h"
#include "scene/Director.h"
#include "scene/ProgressSprite.h"
#include "stage/Placement.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"

namespace {

constexpr int kBeforeAllListeners = -9999;
constexpr int kShadeOpacity = 200;
constexpr int kResultsDepth = 3;

/// The frame on which each step runs.
enum SweepStep { kReadAward = 1, kSave = 50, kShowResults = 100 };

}  // namespace

bool uiLoadingToWin::init(bool countsDailyTask) {
    m_bCountsDailyTask = countsDailyTask;
    setTouchEnabled(true);
    touchListener()->priority = kBeforeAllListeners;
    menu::addShade(this, kShadeOpacity);
    const eng::Vec2 centre = eng::windowSize().center();
    place::sprite(this, "uiButtonInGame/sdloading1.png", centre);
    m_pProgress =
        add(eng::ProgressSprite::create("uiButtonInGame/sdloading.png", eng::ProgressSprite::Fill::Up));
    m_pProgress->setPosition(centre);
    scheduleUpdate();
    return true;
}

void uiLoadingToWin::update(float) {
    m_pProgress->setPercent(++m_nFrame);
    switch (m_nFrame) {
        case kReadAward: readAward(); break;
        case kSave: records::saveTrade(); break;
        case kShowResults: showWinDialog(); break;
        default: break;
    }
}

void uiLoadingToWin::readAward() {
    // Only story levels are swept, whatever was played last.
    GameWorld& world = *GameWorld::shared();
    world.setEndlessMode(false);
    world.m_bAwardMode = false;
    uiLodingLaye::noteSelectedLevel();
    eng::log("biglevelID = %d,smalllevelID = %d", world.m_nCurBigLevel + 1, world.m_nCurSmallLevel);

    if (const auto map = QTMXTiledMap::create(uiLodingLaye::selectedMapFile())) {
        m_award = map->getAwardValueMap(false);
        return;
    }
    // The map has logged what is wrong with it, and no ticket has been taken.
    removeFromParent();
}

void uiLoadingToWin::showWinDialog() {
    // The ticket goes as the results pay the reward, and they save both as they open.
    uiTools::getInstance()->setsaodangquanNum(-1);
    if (m_bCountsDailyTask) GameWorld::shared()->setDailyTaskNum(DAILYTASK::SweepLevels, 1);
    parent()->addChild(uiWinLaye::create(m_award, kBestGrade, true, 0, 0), kResultsDepth);
    removeFromParent();
}
