#include "state/uiRecord.h"

#include <climits>

#include "extension/io/RecordFields.h"
#include "extension/io/RecordStore.h"
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "state/uiTools.h"

namespace {

constexpr int kWorstGradePicture = 4;
constexpr int kLastClockDigit = 59;

// Everything the record holds, copied out of the places where it lives.
struct Contents {
    MenuProgress menus;
    ClockState clocks;
    uiData::LockTable weapons;
};

Contents currentContents() {
    uiData::getInstance();  // sets the lock table's start state
    uiTools* tools = uiTools::getInstance();
    return {*tools, tools->clocks().snapshot(), uiData::weaponLockInfo};
}

// The record's fields in file order. There is no header or version: players' files depend on this order.
template <class Stream, class Record>
void uiRecordLayout(Stream io, Record& record) {
    auto& [m, clocks, weapons] = record;
    const auto timeLeft = [&](auto& clock) { io(clock.m_nMinutes, clock.m_nSeconds); };

    io(m.m_nLevelUnlock, m.m_nLevelUnlockShown, m.m_nDoufuUnlock);
    io(m.m_nEquipItem, m.m_nEquipIndex, m.m_nOwnedItem);
    io(clocks.m_nOnlineClaims, m.m_nWeaponForged, m.m_nGunSlot2Open, m.m_nSkillSlotOpen);
    for (auto& weapon : weapons) io(weapon.state, weapon.level);
    timeLeft(clocks.m_wheelClock);
    timeLeft(clocks.m_awardClock);
    for (auto& clock : clocks.m_onlineClock) timeLeft(clock);
    io(clocks.m_bWheelRedraw, clocks.m_wheelClock.m_nMinStamp);
    io(m.m_nDailyTaskClaimed, m.m_nWeaponViewed, m.m_nWheelSpins, m.m_nLevelGrade, m.m_nDoufuGrade);
    io(m.m_nShopRowOwned, m.m_nSpare2);
    for (auto& achievement : m.m_chengjiu) io(achievement.m_nNum);
    for (auto& achievement : m.m_chengjiu) io(achievement.m_nState);
    io(m.m_nLastResetDay, m.m_nToday, m.m_nAwardEntries, m.m_bAwardEntered, m.m_bTasksNewDay);
    io(m.m_nTodayDailyTask, m.m_nFeatureShown, m.m_nReviveCount, m.m_nSaodangquan);
    io(m.m_bDailyLevelFlag, m.m_bDailyReviveFlag);
    io(m.m_nLoginDay, std::span(m.m_nLoginClaimed).first(MenuProgress::kLoginCycleDays));
    io(m.m_bReserved3, m.m_bCoinMagnet, m.m_nEndlessBest, m.m_bEndlessRunEnded, m.m_nGatlingTrials);
    io(m.m_nSpare, m.m_nReserved1, m.m_bReserved2);
}

// Values that the game uses as indices or counts must be in range, whatever the file says.
void repair(MenuProgress& loaded, const MenuProgress& start) {
    keepInRange(loaded.m_nLevelUnlock, start.m_nLevelUnlock, 0, 1);
    loaded.m_nLevelUnlock[0] = 1;  // the selected level is the count of open levels less one
    keepInRange(loaded.m_nLevelUnlockShown, start.m_nLevelUnlockShown, 0, 1);
    keepInRange(loaded.m_nDoufuUnlock, start.m_nDoufuUnlock, 0, 1);
    keepInRange(loaded.m_nLevelGrade, start.m_nLevelGrade, MenuProgress::kNotCleared, kWorstGradePicture);
    keepInRange(loaded.m_nDoufuGrade, start.m_nDoufuGrade, MenuProgress::kNotCleared, kWorstGradePicture);
    for (int slot = 0; slot < EquipSlot::kCount; ++slot) {
        const ItemBand band = kSlotItemBands[slot];
        if (!band.contains(loaded.m_nEquipItem[slot])) loaded.m_nEquipItem[slot] = EquipItem::kNone;
        keepInRange(loaded.m_nEquipIndex[slot], -1, 0, band.count - 1);
    }
    keepInRange(loaded.m_nLoginDay, start.m_nLoginDay, 0, MenuProgress::kLoginCycleDays - 1);
    keepInRange(loaded.m_nTodayDailyTask, start.m_nTodayDailyTask, DAILYTASK::UpgradeWeapon,
                DAILYTASK::SweepLevels);
    keepInRange(loaded.m_nAwardEntries, start.m_nAwardEntries, 0, MenuProgress::kAwardEntriesPerDay);
    keepInRange(loaded.m_nSaodangquan, start.m_nSaodangquan, 0, INT_MAX);
    keepInRange(loaded.m_nWheelSpins, start.m_nWheelSpins, 0, INT_MAX - 1);
    keepInRange(loaded.m_nReviveCount, start.m_nReviveCount, 0, INT_MAX - 1);
    for (auto& achievement : loaded.m_chengjiu) {
        keepInRange(achievement.m_nNum, 0, 0, INT_MAX);
        keepInRange(achievement.m_nState, 0, ChengjiuTaskRecord::kOpen, ChengjiuTaskRecord::kClaimed);
    }
}

void repair(CountdownClock& loaded, const CountdownClock& start) {
    keepInRange(loaded.m_nMinutes, start.m_nMinutes, 0, kLastClockDigit);
    keepInRange(loaded.m_nSeconds, start.m_nSeconds, 0, kLastClockDigit);
}

void repair(Contents& loaded, const Contents& start) {
    repair(loaded.menus, start.menus);
    repair(loaded.clocks.m_wheelClock, start.clocks.m_wheelClock);
    repair(loaded.clocks.m_awardClock, start.clocks.m_awardClock);
    for (int reward = 0; reward < kOnlineRewardCount; ++reward) {
        repair(loaded.clocks.m_onlineClock[reward], start.clocks.m_onlineClock[reward]);
    }
    keepInRange(loaded.clocks.m_nOnlineClaims, start.clocks.m_nOnlineClaims, 0, ClockState::kClaimsUsedUp);
    for (size_t i = 0; i < loaded.weapons.size(); ++i) {
        keepInRange(loaded.weapons[i].state, start.weapons[i].state, WeaponLockEntry::kLocked,
                    WeaponLockEntry::kBought);
        keepInRange(loaded.weapons[i].level, start.weapons[i].level, 0, uiData::kTopLevel);
    }
}

}  // namespace

void uiRecord::writeRMS(bool force) {
    if (!isDue(force)) return;
    const RecordStore::Entry record = entry();
    RecordStore::save(record.name, record.write);
}

bool uiRecord::isDue(bool force) {
    return force || GameWorld::shared()->m_nTeachingStep >= TeachStep::kDone;
}

RecordStore::Entry uiRecord::entry() {
    return {kName,
            [contents = currentContents()](FILE* file) { uiRecordLayout(RecordWriter(file), contents); }};
}

void uiRecord::readRMS() {
    const Contents start = currentContents();
    Contents loaded = start;
    if (!RecordStore::load(kName, [&](FILE* file) { uiRecordLayout(RecordReader(file), loaded); })) return;
    repair(loaded, start);

    uiTools* tools = uiTools::getInstance();
    static_cast<MenuProgress&>(*tools) = loaded.menus;
    tools->clocks().restore(loaded.clocks);
    uiData::weaponLockInfo = loaded.weapons;
}
