#include "state/GameRecord.h"

#include <algorithm>
#include <climits>

#include "core/Log.h"
#include "extension/io/RecordFields.h"
#include "extension/io/RecordStore.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace {

constexpr size_t kSavedGunSlots = 6;

// The record's fields in file order. There is no header or version: players' files depend on this order.
template <class Stream, class Progress>
void GameRecordLayout(Stream io, Progress& p) {
    io(p.m_nCurGunType, p.m_nCurGunSlot, p.m_nFirstDay, p.m_bSpareFlag1, p.m_bHasRecord);
    io(p.m_sCoins, p.m_sZuanShi);
    io(p.m_nEndlessRecord, p.m_nTeachingStep, p.m_nJinBeiNum, p.m_nLevelWinGrade, p.m_bJinBeiGot);
    io(std::span(p.m_gunSlots).first(kSavedGunSlots), p.m_nStufNum);
    for (auto& task : p.m_dailyTasks) io(task.m_nNum, task.m_nGot);
    io(p.m_skillSlots, p.m_nGunAttrGrade, p.m_vBoughtGuns, p.m_vUnlockedGuns, p.m_nSkillGrade, p.m_nPlayInfo);
    for (auto& difficulty : p.m_littleLevels) {
        for (auto& bigLevel : difficulty) {
            for (auto& level : bigLevel) io(level.m_nUnlock, level.m_nHeroHurt, level.m_nJiangli);
        }
    }
    io(p.m_nBigLevelFlags, p.m_nDifficultyUnlock);
    io.boolAsInt(p.m_bFirstPlay);
    io.boolAsInt(p.m_bSpareFlag2);
    io.boolAsInt(p.m_bStoreTeachOver);
    io(p.m_vTeachingDone, p.m_nSlotMachine, p.m_nGunSaleState, p.m_nTodayTaskDay);
    for (auto& task : p.m_todayTasks) {
        io(task.m_nType, task.m_nState, task.m_nNum, task.m_nTarget, task.m_nCoins, task.m_nZuanShi);
    }
}

void keepValidGun(GunType& gun, GunType start) {
    if (!isGun(gun) && gun != GunType::None) gun = start;
}

void keepValidGuns(std::vector<GunType>& guns, const std::vector<GunType>& start) {
    const bool dropped = std::erase_if(guns, [](GunType gun) { return !isGun(gun); }) > 0;
    if (dropped && guns.empty()) guns = start;
}

bool isValid(const TodayTask& task) {
    return task.m_nType >= 0 && task.m_nType < kTodayTaskTypeCount;
}

// Values that the game uses as indices or counts must be in range, whatever the file says.
void repair(GameProgress& loaded, const GameProgress& start) {
    keepValidGun(loaded.m_nCurGunType, start.m_nCurGunType);
    keepInRange(loaded.m_nCurGunSlot, start.m_nCurGunSlot, 0, GunSlot::kCount - 1);
    for (size_t key = 0; key < kSavedGunSlots; ++key)
        keepValidGun(loaded.m_gunSlots[key], start.m_gunSlots[key]);
    keepValidGuns(loaded.m_vBoughtGuns, start.m_vBoughtGuns);
    keepValidGuns(loaded.m_vUnlockedGuns, start.m_vUnlockedGuns);
    keepInRange(loaded.m_nGunAttrGrade, start.m_nGunAttrGrade, 0, INT_MAX - 1);
    keepInRange(loaded.m_skillSlots, start.m_skillSlots, SillButtonID::Bomb, SillButtonID::None);
    keepInRange(loaded.m_nSkillGrade, start.m_nSkillGrade, 1, INT_MAX - 1);
    keepInRange(loaded.m_nPlayInfo, start.m_nPlayInfo, HeroState::kLocked, HeroState::kChosen);
    keepInRange(loaded.m_nStufNum, start.m_nStufNum, 0, INT_MAX);
    keepInRange(loaded.m_nLevelWinGrade, start.m_nLevelWinGrade, 0, kWorstGrade);
    keepInRange(loaded.m_nJinBeiNum, start.m_nJinBeiNum, 0, INT_MAX - 1);
    keepInRange(loaded.m_nTeachingStep, start.m_nTeachingStep, 0, INT_MAX - 1);
    for (auto& task : loaded.m_dailyTasks) keepInRange(task.m_nNum, 0, 0, task.m_nTarget);
    // The five today tasks are one draw of five different rows.
    if (!std::ranges::all_of(loaded.m_todayTasks, isValid))
        std::ranges::copy(start.m_todayTasks, loaded.m_todayTasks);
}

}  // namespace

void GameRecord::writeRMS() {
    const RecordStore::Entry record = entry();
    RecordStore::save(record.name, record.write);
}

RecordStore::Entry GameRecord::entry() {
    return {kName, [progress = GameProgress(*GameWorld::shared())](FILE* file) {
                GameRecordLayout(RecordWriter(file), progress);
            }};
}

void GameRecord::readRMS() {
    GameWorld& world = *GameWorld::shared();
    GameProgress& progress = world;
    GameProgress loaded = progress;
    if (!RecordStore::load(kName, [&](FILE* file) { GameRecordLayout(RecordReader(file), loaded); })) return;
    repair(loaded, progress);
    progress = std::move(loaded);
    if (world.getCoinsValue() < 0) world.setCoinsValue(0);
    if (world.getZuanValue() < 0) world.setZuanValue(0);
    for (int hero = 0; hero < std::ssize(progress.m_nPlayInfo); ++hero) {
        eng::log("GameWorld::shared()->playInfo %d = %d", hero, progress.m_nPlayInfo[hero]);
    }
}
