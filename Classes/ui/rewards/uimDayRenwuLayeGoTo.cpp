// The go-to (qianwang) buttons, which lead from a daily task to the place where it is done.
#include <algorithm>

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

// The latest open level that suits the task, or else the newest of all.
int levelFor(DAILYTASK task, int unlockedLevels) {
    int level = std::max(unlockedLevels - 1, 0);
    for (const TaskLevel& row : kTaskLevels) {
        if (row.task == task && row.level < unlockedLevels) level = row.level;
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
            uiwujingLayer::open(this, uiwujingLayer::Mode::Award);
            menu::hideCover(this);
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

void uimDayRenwuLaye::openLevelPanel(DAILYTASK task) {
    uiHomeScene::layerhome->goToLevel(levelFor(task, m_nUnlockedLevels), isPlayedInDoufuMode(task));
    uiGuankaLaye::open(this);
}
