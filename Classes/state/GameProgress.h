#pragma once

#include <array>
#include <string>
#include <vector>

#include "extension/utils/GunType.h"
#include "state/GameTypes.h"

struct LittleLevelRecord {
    int m_nUnlock = 0;
    int m_nHeroHurt = -1;  // fewest hits taken in a finished run; -1: never finished
    int m_nJiangli = 0;    // 1 once the level's reward was given
};

struct DailyTaskRecord {
    int m_nId = 0;
    int m_nNum = 0;
    int m_nTarget = 0;
    int m_nGot = 0;  // 1 once the target was reached today
};

// The targets of the daily tasks, by DAILYTASK.
inline constexpr int kDailyTaskTargets[kDailyTaskCount] = {1, 3,   3, 1,   1,  500, 1, 3,  5,
                                                           8, 100, 3, 100, 20, 30,  5, 20, 5};

// One of the five tasks that the older menus draw each day.
struct TodayTask {
    enum State : int { kReached = 0, kActive = 1, kClaimed = 2 };

    int m_nType = -1;  // row of TodayTaskTable
    int m_nState = -1;
    int m_nNum = -1;
    int m_nTarget = -1;
    int m_nCoins = -1;
    int m_nZuanShi = -1;
};

using GunSlotMap = std::array<GunType, GunSlot::kCount>;
using SkillSlotMap = std::array<SillButtonID, kSkillSlotCount>;

// The part of the game state that the main save record holds. A plain value, so that a record can be read
// and checked in full before any of it is believed.
struct GameProgress {
    // The older menus' level tables.
    static constexpr int kDifficultyCount = 3;
    static constexpr int kBigLevelCount = 6;
    static constexpr int kSmallLevelCount = 8;
    // The older upgrade page's grade table has no row for the last gun.
    static constexpr int kGradedGunCount = 18;
    static constexpr int kGradedAttributeCount = 8;

    // Currencies, as Base64 of their decimal digits, and materials.
    std::string m_sCoins;
    std::string m_sZuanShi;  // diamonds
    int m_nStufNum[kStufCount] = {};

    // Guns and skills.
    GunType m_nCurGunType = GunType::Pistol1;
    int m_nCurGunSlot = GunSlot::kFirst;
    GunSlotMap m_gunSlots = {GunType::MachineGun1, GunType::RocketLauncher1, GunType::None,
                             GunType::None,        GunType::MachineGun2,     GunType::Shotgun2,
                             GunType::Sniper2,     GunType::Gatling,         GunType::RocketLauncher2};
    std::vector<GunType> m_vBoughtGuns = {GunType::Pistol1};
    std::vector<GunType> m_vUnlockedGuns = {GunType::Pistol1};
    int m_nGunAttrGrade[kGradedGunCount][kGradedAttributeCount] = {};
    int m_nGunSaleState[6] = {};  // 2 once the older gun list has sold gun 2, 3, 14, 12, 17, 16
    SkillSlotMap m_skillSlots = {SillButtonID::None, SillButtonID::None, SillButtonID::None,
                                 SillButtonID::None};
    int m_nSkillGrade[kSkillIdCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_nPlayInfo[2] = {HeroState::kChosen, HeroState::kLocked};

    // Story levels, indexed by chapter * 6 + level.
    int m_nLevelWinGrade[kStoryLevelCount] = {};  // 1 (best) to 5; 0: never won
    bool m_bJinBeiGot[kStoryLevelCount] = {};     // the level's gold cup (jinbei) was found
    int m_nJinBeiNum = 0;
    int m_nEndlessRecord = 0;

    // The older menus' levels.
    int m_nDifficultyUnlock[kDifficultyCount] = {1, 0, 0};
    int m_nBigLevelFlags[kDifficultyCount][kBigLevelCount][2] = {{{1, 0}}};
    LittleLevelRecord m_littleLevels[kDifficultyCount][kBigLevelCount][kSmallLevelCount];
    int m_nSlotMachine[10] = {};

    // Tasks.
    DailyTaskRecord m_dailyTasks[kDailyTaskCount];
    TodayTask m_todayTasks[kTasksPerDay];
    int m_nTodayTaskDay = 0;

    // Tutorials and first-run flags.
    int m_nTeachingStep = TeachStep::kEquip;
    std::vector<int> m_vTeachingDone;
    bool m_bStoreTeachOver = false;
    bool m_bFirstPlay = true;
    bool m_bHasRecord = true;
    int m_nFirstDay = 0;

    // Unused, but part of the record's layout.
    bool m_bSpareFlag1 = false;
    bool m_bSpareFlag2 = false;
};
