/*
 * Advances the today tasks, whose rows and drawing day live in GameWorld, so this singleton holds
 * no state of its own. Creating it runs initTodayTask, which redraws the tasks if the day has
 * changed. Events then reach updateData, which turns active tasks into reached ones, the state
 * that isHasCompleteTask looks for.
 */
#include "state/GameTask.h"

#include <algorithm>
#include <utility>

#include "extension/utils/GameResetStep.h"
#include "extension/utils/Tools.h"
#include "state/GameWorld.h"

const std::array<TodayTaskRow, kTodayTaskTypeCount> TodayTaskTable = {{
    {500, 500, 0, "TASK_XIAOMIE500S"},
    {1000, 1000, 0, "TASK_XIAOMIE1000S"},
    {3000, 0, 4, "TASK_XIAOMIE3000S"},
    {2, 500, 0, "TASK_XIAOMIE2BOSS"},
    {5, 1200, 0, "TASK_XIAOMIE5BOSS"},
    {10, 0, 2, "TASK_XIAOMIE10BOSS"},
    {3, 500, 0, "TASK_GET3S"},
    {5, 1000, 0, "TASK_GET5S"},
    {10, 0, 2, "TASK_GET10S"},
    {1, 0, 1, "TASK_UPDATE1W"},
    {2, 0, 2, "TASK_UPDATE2W"},
    {3, 0, 4, "TASK_UPDATE3W"},
    {100, 600, 0, "TASK_XIAOMIE100BOMB"},
    {200, 1200, 0, "TASK_XIAOMIE200BOMB"},
    {500, 2000, 0, "TASK_XIAOMIE500BOMB"},
    {1, 800, 0, "TASK_UPDATE1SKILL"},
    {2, 0, 1, "TASK_UPDATE2SKILL"},
    {3, 0, 2, "TASK_UPDATE3SKILL"},
}};

namespace {
// A task's type divided by this is its kind, so the table must keep three rows per kind in enum
// order: rows 12 to 14 give 4, BombKill.
constexpr int kRowsPerKind = 3;

GameTask* instance = nullptr;
const GameResetStep forget([] { GameTask::purgeShared(); });

}  // namespace

GameTask* GameTask::shared() {
    if (!instance) instance = new GameTask;
    return instance;
}

void GameTask::purgeShared() {
    delete std::exchange(instance, nullptr);
}

void GameTask::initTodayTask() {
    GameWorld* world = GameWorld::shared();
    const int today = Tools::dayNow();
    if (today == world->m_nTodayTaskDay) return;
    world->m_nTodayTaskDay = today;
    world->resetAllTask();
    world->setm_bIsShowGameTask(true);
}

void GameTask::updateData(TodayTaskKind kind) {
    for (TodayTask& task : GameWorld::shared()->m_todayTasks) {
        // A default row has state -1 and stops here, before its type of -1 could divide to 0 and
        // pass for ZombieKill.
        if (task.m_nState != TodayTask::kActive) continue;
        if (task.m_nType / kRowsPerKind == toInt(kind)) task.m_nNum = Tools::saturatingAdd(task.m_nNum, 1);
        // The event that lifts a task from 499 to its target of 500 also marks it reached, so
        // later events no longer raise it.
        if (task.m_nNum >= task.m_nTarget) task.m_nState = TodayTask::kReached;
    }
}

bool GameTask::isHasCompleteTask() const {
    return std::ranges::any_of(GameWorld::shared()->m_todayTasks,
                               [](const TodayTask& task) { return task.m_nState == TodayTask::kReached; });
}
