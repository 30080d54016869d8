// The daily tasks of the menus and the today tasks of the older menus.
#include <algorithm>
#include <span>

#include "core/Random.h"
#include "extension/utils/Tools.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace {
// Rows of TodayTaskTable. The first pool pays diamonds, the second coins.
constexpr int kFirstPool[] = {16, 17, 5, 2, 8, 9, 10, 11};
// The two pools share no row and together cover rows 0 to 17, so a row's pool also settles how it
// pays.
constexpr int kSecondPool[] = {0, 1, 3, 4, 6, 7, 12, 13, 14, 15};
}  // namespace

int GameWorld::getDailyTaskNum(DAILYTASK task) const {
    return m_dailyTasks[toInt(task)].m_nNum;
}

// Returns true only on the call that reaches the target. With 3 of 5 done, adding 4 stops at 5 and
// returns true; the next call returns false. The saturating add keeps a huge amount from wrapping
// round.
bool GameWorld::setDailyTaskNum(DAILYTASK task, int amount) {
    DailyTaskRecord& record = m_dailyTasks[toInt(task)];
    const bool wasOpen = record.m_nNum < record.m_nTarget;
    if (wasOpen) record.m_nNum = std::min(Tools::saturatingAdd(record.m_nNum, amount), record.m_nTarget);
    if (record.m_nNum < record.m_nTarget) return false;
    record.m_nGot = 1;
    return wasOpen;
}

void GameWorld::resetDailyTaskNum() {
    for (DailyTaskRecord& record : m_dailyTasks) record.m_nNum = record.m_nGot = 0;
}

bool GameWorld::getDailyTaskGot(DAILYTASK task) const {
    return m_dailyTasks[toInt(task)].m_nGot == 1;
}

void GameWorld::setDailyTaskGot(DAILYTASK task) {
    m_dailyTasks[toInt(task)].m_nGot = 1;
}

void GameWorld::resetAllTask() {
    // Clears yesterday's types first, or they would be barred from the new draw.
    std::ranges::fill(m_todayTasks, TodayTask());
    // Even slots draw from the first pool, odd ones from the second.
    for (int slot = 0; slot < kTasksPerDay; ++slot) resetATask(slot, slot % 2 == 0);
}

void GameWorld::resetATask(int slot, bool firstPool) {
    const auto pool = firstPool ? std::span<const int>(kFirstPool) : std::span<const int>(kSecondPool);
    int type = 0;
    do {
        // Draws again while any slot holds the type, this one included, so a reset always changes
        // the task. The pool must have a row that no slot holds, or the loop never ends.
        type = pool[eng::random::next() % pool.size()];
    } while (std::ranges::count(m_todayTasks, type, &TodayTask::m_nType) > 0);
    fillTaskInfo(slot, type);
}

void GameWorld::fillTaskInfo(int slot, int type) {
    const TodayTaskRow& row = TodayTaskTable[type];
    m_todayTasks[slot] = {type, TodayTask::kActive, 0, row.target, row.coins, row.diamonds};
}
