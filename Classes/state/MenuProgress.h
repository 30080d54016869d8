#pragma once

#include "state/GameTypes.h"

// Indices of m_nEquipItem and m_nEquipIndex.
namespace EquipSlot {
enum : int { kFirstGear = 0, kFirstGun = 4, kSecondGun = 5, kFirstSkill = 6, kCount = 10 };
}

// Item ids: 0-2, 3-5, 6-8 and 9-10 are the four kinds of gear, 11-21 the guns, 22-27 the skills.
namespace EquipItem {
enum : int { kNone = -1, kFirstGun = 11, kFirstSkill = 22, kCount = 28 };
}

// The item ids that an equipment slot takes.
struct ItemBand {
    int first;
    int count;

    constexpr bool contains(int item) const { return item >= first && item < first + count; }
};
inline constexpr ItemBand kSlotItemBands[EquipSlot::kCount] = {{0, 3},   {3, 3},  {6, 3},  {9, 2},  {11, 11},
                                                               {11, 11}, {22, 6}, {22, 6}, {22, 6}, {22, 6}};

// Indices of m_nFeatureShown.
namespace Feature {
enum : int { kAwardMode = 0, kEndlessMode = 1, kDoufuMode = 2, kCount = 3 };
}

struct ChengjiuTaskRecord {
    enum State : int { kOpen = 0, kReached = 1, kClaimed = 2 };

    int m_nNum = 0;
    int m_nTarget = 0;
    int m_nState = kOpen;
};

// The part of the menus' state that the second save record holds, apart from the clocks. A plain value, so
// that a record can be read and checked in full before any of it is believed. Int flags are 0 or 1.
struct MenuProgress {
    static constexpr int kNotCleared = -1;
    static constexpr int kLoginCycleDays = 6;
    static constexpr int kAwardEntriesPerDay = 3;

    // Levels, indexed by chapter * 6 + level.
    int m_nLevelUnlock[kStoryLevelCount] = {1};
    int m_nLevelUnlockShown[kStoryLevelCount] = {1};  // the home map has played the level's opening
    int m_nDoufuUnlock[kStoryLevelCount] = {};
    int m_nLevelGrade[kStoryLevelCount] = {};  // kNotCleared at first
    int m_nDoufuGrade[kStoryLevelCount] = {};  // kNotCleared at first
    int m_nFeatureShown[Feature::kCount] = {};
    int m_nEndlessBest = 0;
    bool m_bEndlessRunEnded = false;
    int m_nAwardEntries = kAwardEntriesPerDay;
    bool m_bAwardEntered = false;
    int m_nSaodangquan = 1;  // sweep tickets: each clears a won level without playing it

    // Equipment.
    int m_nEquipItem[EquipSlot::kCount] = {};   // item id, or EquipItem::kNone
    int m_nEquipIndex[EquipSlot::kCount] = {};  // the item's place in its slot's band, or -1
    int m_nOwnedItem[EquipItem::kCount] = {};
    int m_nGunSlot2Open = 1;
    int m_nSkillSlotOpen[3] = {};  // equipment slots 7, 8 and 9
    int m_nWeaponForged[9] = {};
    int m_nWeaponViewed[11] = {1, 1};
    int m_nShopRowOwned[9] = {};
    int m_nGatlingTrials = 2;
    bool m_bCoinMagnet = true;

    // Days and rewards.
    int m_nToday = 0;  // day of the month
    int m_nLastResetDay = 0;
    int m_nLoginDay = 0;
    int m_nLoginClaimed[kLoginCycleDays + 1] = {};  // the popup's seventh day is never reached, nor saved
    int m_nWheelSpins = 0;
    bool m_bTasksNewDay = true;
    DAILYTASK m_nTodayDailyTask[kTasksPerDay] = {};
    int m_nDailyTaskClaimed[kDailyTaskCount] = {};
    ChengjiuTaskRecord m_chengjiu[kAchievementCount];
    int m_nReviveCount = 0;
    bool m_bDailyLevelFlag = true;   // the next level load zeroes m_nReviveCount
    bool m_bDailyReviveFlag = true;  // today's free super revive is unused

    // Unused, but part of the record's layout.
    int m_nSpare[6] = {1, 0, 0, 0, 1, 0};
    int m_nSpare2[5] = {};
    int m_nReserved1 = 0;
    bool m_bReserved2 = false;
    bool m_bReserved3 = false;
};
