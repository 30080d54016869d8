// The go-to (qianwang) buttons, which lead from a daily task to the place where it is done.
#include <optional>
#include <span>

#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/home/uiGuankaLaye.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"
#include "ui/home/uiwujingLayer.h"
#include "ui/rewards/uimDayRenwuLaye.h"
#include "ui/rewards/uizhanpan.h"

namespace {

using enum DAILYTASK;

// The levels that have what a task asks for, each task's in rising order.
struct TaskLevel {
    DAILYTASK task;
    int level;
};
constexpr TaskLevel kTaskLevels[] = {
    {KillBoss, 2},       {KillBoss, 5},        {KillBoss, 11},       {KillBoss, 17},  //
    {PlantC4, 4},        {PlantC4, 16},                                               //
    {DestroyTargets, 1}, {DestroyTargets, 8},  {DestroyTargets, 13},                  //
    {CollectItems, 7},   {CollectItems, 15},                                          //
    {RescueHostages, 3}, {RescueHostages, 10},
};

std::optional<int> latestOpenLevelFor(DAILYTASK task, std::span<const int> unlocked) {
    std::optional<int> level;
    for (const TaskLevel& row : kTaskLevels) {
        if (row.task == task && unlocked[row.level] == 1) level = row.level;
    }
    return level;
}

bool isPlayedInDoufuMode(DAILYTASK task) {
    const uiTools* menus = uiTools::getInstance();
    // Until the mode is open the map has no switch by which to leave it.
    if (task == WinDoufuLevel || task == KillBoss) return menus->m_nFeatureShown[Feature::kDoufuMode] != 0;
    return task != FinishLevels && menus->m_bDoufuMode;
}

}  // namespace

void uimDayRenwuLaye::menuqianwang0(eng::Widget* sender, eng::TouchPhase phase) {
    if (menu::touchedDown(phase)) qianwang(m_todaysTasks[sender->tag()]);
}

void uimDayRenwuLaye::qianwang(DAILYTASK task) {
    uiHome* home = uiHomeScene::layerhome;
    if (!home) return;
    uiTools::getInstance()->m_nCurLevelIndex = 0;
    switch (task) {
        case UpgradeWeapon:
        case SpendDiamonds:
            menu::closeCovered(this);
            uiHomeScene::showWeapons(0);
            break;
        case SpinWheel:
            removeFromParent();
            home->add(uizhanpan::create())->uiEefect();
            break;
        case WinAwardRun:
            // The home map's button refuses the mode once its entries are used up or while its wait runs,
            // and so does this way to it.
            if (uiwujingLayer::canEnterAwardMode()) {
                uiwujingLayer::open(this, uiwujingLayer::Mode::Award, uiwujingLayer::Cover::Hidden);
            }
            break;
        case FinishEndlessRun: uiwujingLayer::open(this, uiwujingLayer::Mode::Endless); break;
        case WinDoufuLevel:
        case KillZombies:
        case KillBoss:
        case FinishLevels:
        case PlantC4:
        case DestroyTargets:
        case CollectItems:
        case RescueHostages:
        case KillDogZombies:
        case KillBulletZombies:
        case UseSkills: openLevelPanel(task); break;
        case KillShieldZombies:
        case SweepLevels: break;
    }
    home->levepMove();
}

// A level where the task can be done counts for more than the mode; without one, the newest level is offered.
void uimDayRenwuLaye::openLevelPanel(DAILYTASK task) {
    const uiTools* menus = uiTools::getInstance();
    uiHome* home = uiHomeScene::layerhome;
    const bool doufu = isPlayedInDoufuMode(task);
    if (const auto doufuLevel = latestOpenLevelFor(task, menus->m_nDoufuUnlock); doufu && doufuLevel) {
        home->goToLevel(*doufuLevel, true);
    } else if (const auto storyLevel = latestOpenLevelFor(task, menus->m_nLevelUnlock)) {
        home->goToLevel(*storyLevel, false);
    } else {
        home->goToLevel(m_nUnlockedLevels - 1, doufu);
    }
    uiGuankaLaye::open(this);
}
