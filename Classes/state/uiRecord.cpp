/*
 * Copies the menu progress, the clocks and the weapon locks into one Contents, and turns that into
 * the second record's bytes and back. A single list of fields, uiRecordLayout, serves both
 * directions, so that writing and reading cannot drift apart. A save takes its copy when the entry
 * is made. On the way in, check parses the bytes into a scratch copy and reports on them; load
 * parses them again and then replaces the live state in all three places.
 */
#include "state/uiRecord.h"

#include <climits>

#include "core/Log.h"
#include "extension/io/RecordFields.h"
#include "extension/io/RecordStore.h"
#include "state/GameWorld.h"
#include "state/RecordPair.h"
#include "state/uiData.h"
#include "state/uiTools.h"

namespace {

constexpr int kWorstGradePicture = 4;
// Limits both the minutes and the seconds of a clock.
constexpr int kLastClockDigit = 59;
constexpr int kLastDayOfAMonth = 31;

// Everything the record holds, copied out of the places where it lives.
struct Contents {
    MenuProgress menus;
    ClockState clocks;
    uiData::LockTable weapons;
};

// Gives a save its data, and gives check and load the contents that they parse over. Only the
// MenuProgress part of uiTools is copied.
Contents currentContents() {
    uiData::getInstance();  // sets the lock table's start state
    uiTools* tools = uiTools::getInstance();
    return {*tools, tools->clocks().snapshot(), uiData::weaponLockInfo};
}

// The record's fields in file order. There is no header or version: players' files depend on this order.
template <class Stream, class Record>
void uiRecordLayout(Stream&& io, Record& record) {
    // Bound by position, so the names must follow the order of the members in Contents. `record`
    // is const when writing and changeable when reading; auto& fits both.
    auto& [m, clocks, weapons] = record;
    const auto timeLeft = [&](auto& clock) { io(clock.m_nMinutes, clock.m_nSeconds); };

    io(m.m_nLevelUnlock, m.m_nLevelUnlockShown, m.m_nDoufuUnlock);
    io(m.m_nEquipItem, m.m_nEquipIndex, m.m_nOwnedItem);
    io(clocks.m_nOnlineClaims, m.m_nWeaponForged, m.m_nGunSlot2Open, m.m_nSkillSlotOpen);
    // Every entry of the lock table goes into the file, not just the armoury's nine weapons. A
    // change in the table's size would move all the fields after it.
    for (auto& weapon : weapons) io(weapon.state, weapon.level);
    timeLeft(clocks.m_wheelClock);
    timeLeft(clocks.m_awardClock);
    for (auto& clock : clocks.m_onlineClock) timeLeft(clock);
    // The wheel clock's stamp is stored here, apart from its minutes and seconds; the other
    // clocks' time left is stored without one.
    io(clocks.m_bWheelRedraw, clocks.m_wheelClock.m_nMinStamp);
    io(m.m_nDailyTaskClaimed, m.m_nWeaponViewed, m.m_nWheelSpins, m.m_nLevelGrade, m.m_nDoufuGrade);
    io(m.m_nShopRowOwned, m.m_nSpare2);
    // All the progress counts come first and then all the states. Joining the two loops would
    // change the file's order.
    for (auto& achievement : m.m_chengjiu) io(achievement.m_nNum);
    for (auto& achievement : m.m_chengjiu) io(achievement.m_nState);
    io(m.m_nLastResetDay, m.m_nToday, m.m_nAwardEntries, m.m_bAwardEntered, m.m_bTasksNewDay);
    io(m.m_nTodayDailyTask, m.m_nFeatureShown, m.m_nReviveCount, m.m_nSaodangquan);
    io(m.m_bDailyLevelFlag, m.m_bDailyReviveFlag);
    // Only the days of the login cycle go into the file, whatever the length of the array.
    io(m.m_nLoginDay, std::span(m.m_nLoginClaimed).first(MenuProgress::kLoginCycleDays));
    io(m.m_bReserved3, m.m_bCoinMagnet, m.m_nEndlessBest, m.m_bEndlessRunEnded, m.m_nGatlingTrials);
    io(m.m_nSpare, m.m_nReserved1, m.m_bReserved2);
}

void checkClock(FieldCheck& check, const char* field, CountdownClock& clock) {
    check.keepInRange(std::string(field) + "'s minutes", clock.m_nMinutes, 0, kLastClockDigit);
    check.keepInRange(std::string(field) + "'s seconds", clock.m_nSeconds, 0, kLastClockDigit);
}

// Puts each value in the range that the game itself can write.
void mendOf(Contents& loaded, RecordRead& found) {
    MenuProgress& m = loaded.menus;
    FieldCheck check(found);
    check.keepInRange("the open levels", m.m_nLevelUnlock, 0, 1);
    // A range of 1 to 1 leaves a single value, so the first level is open after mending even if
    // the file had it closed.
    check.keepInRange("the first level", m.m_nLevelUnlock[0], 1, 1);
    check.keepInRange("the levels shown open", m.m_nLevelUnlockShown, 0, 1);
    // For fields that hold only 0 or 1, single values and arrays alike.
    const auto flags = [&](const char* field, auto& values) { check.keepInRange(field, values, 0, 1); };
    flags("the owned items", m.m_nOwnedItem);
    flags("the forged weapons", m.m_nWeaponForged);
    flags("the weapons seen", m.m_nWeaponViewed);
    flags("the shop rows owned", m.m_nShopRowOwned);
    flags("the features shown", m.m_nFeatureShown);
    flags("the daily rewards claimed", m.m_nDailyTaskClaimed);
    flags("the login rewards claimed", m.m_nLoginClaimed);
    flags("the second gun slot", m.m_nGunSlot2Open);
    flags("the skill slots open", m.m_nSkillSlotOpen);
    check.keepInRange("the open Tofu levels", m.m_nDoufuUnlock, 0, 1);
    check.keepInRange("the level grades", m.m_nLevelGrade, MenuProgress::kNotCleared, kWorstGradePicture);
    check.keepInRange("the Tofu grades", m.m_nDoufuGrade, MenuProgress::kNotCleared, kWorstGradePicture);
    for (int slot = 0; slot < EquipSlot::kCount; ++slot) {
        // Each slot takes items from its own band. A band that starts at 10 with 4 items would
        // allow items 10 to 13 and places -1 to 3.
        const ItemBand band = kSlotItemBands[slot];
        check.keepInRange(eng::format("equipment slot %d", slot), m.m_nEquipItem[slot], band.first,
                          band.first + band.count - 1, EquipItem::kNone);
        check.keepInRange(eng::format("equipment slot %d's place", slot), m.m_nEquipIndex[slot], -1,
                          band.count - 1);
    }
    check.keepInRange("the login day", m.m_nLoginDay, 0, MenuProgress::kLoginCycleDays - 1);
    // Relies on the order of the task values: UpgradeWeapon has to stay the lowest and SweepLevels
    // the highest, or valid tasks would be mended away.
    check.keepInRange("today's tasks", m.m_nTodayDailyTask, DAILYTASK::UpgradeWeapon, DAILYTASK::SweepLevels);
    check.keepInRange("the Gold Rush entries", m.m_nAwardEntries, 0, MenuProgress::kAwardEntriesPerDay);
    // This count and the others up to INT_MAX have no upper limit; the check is there for negative
    // ones.
    check.keepInRange("the sweep tickets", m.m_nSaodangquan, 0, INT_MAX);
    check.keepInRange("the wheel spins", m.m_nWheelSpins, 0, INT_MAX);
    check.keepInRange("the revives", m.m_nReviveCount, 0, INT_MAX);
    for (ChengjiuTaskRecord& achievement : m.m_chengjiu) {
        check.keepInRange("an achievement's progress", achievement.m_nNum, 0, INT_MAX);
        check.keepInRange("an achievement's state", achievement.m_nState, ChengjiuTaskRecord::kOpen,
                          ChengjiuTaskRecord::kClaimed);
    }
    checkClock(check, "the wheel clock", loaded.clocks.m_wheelClock);
    checkClock(check, "the Gold Rush clock", loaded.clocks.m_awardClock);
    for (CountdownClock& clock : loaded.clocks.m_onlineClock) checkClock(check, "an online clock", clock);
    check.keepInRange("the online claims", loaded.clocks.m_nOnlineClaims, 0, ClockState::kClaimsUsedUp);
    for (WeaponLockEntry& weapon : loaded.weapons) {
        check.keepInRange("a weapon's state", weapon.state, WeaponLockEntry::kLocked,
                          WeaponLockEntry::kBought);
        // Keeps a stored level among the three rows that the catalogue has for a weapon.
        check.keepInRange("a weapon's level", weapon.level, 0, uiData::kTopLevel);
    }
    // Days of the month, as the title screen writes them.
    check.keepInRange("the day of the last reset", m.m_nLastResetDay, 1, kLastDayOfAMonth);
    check.keepInRange("today's day", m.m_nToday, 1, kLastDayOfAMonth);
}

// Reads bytes into `into`, mended where the game would not have written them.
RecordRead parse(std::string_view bytes, Contents& into) {
    // The layout is wrapped in a lambda because a function template cannot be handed over by name
    // without fixing its types.
    return checkRecord(
        bytes, into, [](auto& io, auto& record) { uiRecordLayout(io, record); }, mendOf);
}

}  // namespace

// Writes this record by itself. When it is not due, nothing is written and nothing is reported.
void uiRecord::writeRMS(bool force) {
    if (!isDue(force)) return;
    const RecordStore::Entry record = entry();
    RecordStore::save(record.name, record.write);
}

// Due once the tutorial's step has reached kDone, or at any time when forced.
bool uiRecord::isDue(bool force) {
    return force || GameWorld::shared()->m_nTeachingStep >= TeachStep::kDone;
}

RecordStore::Entry uiRecord::entry() {
    // The contents are copied into the closure now, so a change made between this call and the
    // write does not reach the file.
    return {kName,
            [contents = currentContents()](FILE* file) { uiRecordLayout(RecordWriter(file), contents); }};
}

RecordState uiRecord::readRMS() {
    return RecordPair::load().stateOf(kName);
}

RecordCheck uiRecord::check(std::string_view bytes) {
    // A scratch copy: the parsed and mended values are dropped at the end, and only the problem
    // and the repairs go back to the caller.
    Contents loaded = currentContents();
    RecordRead found = parse(bytes, loaded);
    return {.problem = std::move(found.problem), .repairs = std::move(found.repairs)};
}

void uiRecord::load(std::string_view bytes) {
    Contents loaded = currentContents();
    const RecordRead found = parse(bytes, loaded);
    // Comes before the first assignment, so bytes with a problem leave the menus, the clocks and
    // the locks all as they were.
    if (!ENG_EXPECT(found.problem.empty(), "a menu record is loaded unchecked")) return;
    found.logRepairs(RecordStore::pathOf(kName));
    uiTools* tools = uiTools::getInstance();
    // The cast limits the assignment to the saved progress and leaves the rest of uiTools alone.
    // The clocks and the locks live elsewhere and are put back separately.
    static_cast<MenuProgress&>(*tools) = loaded.menus;
    tools->clocks().restore(loaded.clocks);
    uiData::weaponLockInfo = loaded.weapons;
}
