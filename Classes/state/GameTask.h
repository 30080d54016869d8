#pragma once

#include <array>

// What the older menus' today tasks count. Each kind advances three rows of TodayTaskTable.
enum class TodayTaskKind : int { ZombieKill, BossKill, TopRating, WeaponUpgrade, BombKill, SkillUpgrade };

struct TodayTaskRow {
    int target;
    int coins;
    int diamonds;
    const char* textId;
};

inline constexpr int kTodayTaskTypeCount = 18;
extern const std::array<TodayTaskRow, kTodayTaskTypeCount> TodayTaskTable;

// Counts events toward the today tasks that the game state holds, and redraws them on a new day.
class GameTask {
public:
    static GameTask* shared();
    static void purgeShared();

    void initTodayTask();
    void updateData(TodayTaskKind kind);
    bool isHasCompleteTask() const;

private:
    GameTask() { initTodayTask(); }
};
