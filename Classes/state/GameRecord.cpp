#include "state/GameRecord.h"

#include <algorithm>
#include <climits>

#include "core/Log.h"
#include "extension/io/RecordFields.h"
#include "extension/io/RecordStore.h"
#include "extension/utils/Tools.h"
#include "extension/utils/base64.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"
#include "state/RecordPair.h"

namespace {

constexpr size_t kSavedGunSlots = 6;

// The record's fields in file order. There is no header or version: players' files depend on this order.
template <class Stream, class Progress>
void GameRecordLayout(Stream&& io, Progress& p) {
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

// Money is stored as Base64 of "%d" of a number of 0 or more; anything that does not go back to the same
// text was not written so.
bool isStoredAmount(const std::string& text) {
    const int amount = Tools::str2num(base64_decode(text));
    return amount >= 0 && base64_encode(std::to_string(amount)) == text;
}

// A money text that the game did not write costs nothing else of the record: it is read as the number that
// its decoded text begins with, as the game reads the money anyway, and 0 when it begins with none or with a
// debt, as no change of the money goes below 0. It is written back as that number.
void keepAmount(const char* field, std::string& text, RecordRead& found) {
    if (isStoredAmount(text)) return;
    const int amount = std::max(Tools::str2num(base64_decode(text)), 0);
    found.repair(found.offsetOf(&text),
                 eng::format("%s text %s is not Base64 of a number of 0 or more; read as %d", field,
                             eng::quoted(text).c_str(), amount));
    text = base64_encode(std::to_string(amount));
}

// Puts each value in the range that the game itself can write.
void mendOf(GameProgress& p, RecordRead& found) {
    FieldCheck check(found);
    const auto keepGun = [&](const std::string& field, GunType& gun) {
        check.keepInRange(field, gun, GunType::Gatling, GunType::Sniper4, GunType::None);
    };
    keepGun("the gun in hand", p.m_nCurGunType);
    check.keepInRange("the gun slot in hand", p.m_nCurGunSlot, 0, GunSlot::kCount - 1);
    keepAmount("the coins", p.m_sCoins, found);
    keepAmount("the diamonds", p.m_sZuanShi, found);
    check.keepInRange("the tutorial step", p.m_nTeachingStep, 0, INT_MAX);
    check.keepInRange("the gold cups", p.m_nJinBeiNum, 0, INT_MAX);
    check.keepInRange("the win grade", p.m_nLevelWinGrade, 0, kWorstGrade);
    for (size_t key = 0; key < kSavedGunSlots; ++key)
        keepGun(eng::format("gun slot %zu", key), p.m_gunSlots[key]);
    check.keepInRange("the materials", p.m_nStufNum, 0, INT_MAX);
    for (int task = 0; task < kDailyTaskCount; ++task) {
        check.keepInRange(eng::format("daily task %d", task), p.m_dailyTasks[task].m_nNum, 0,
                          kDailyTaskTargets[task]);
        check.keepInRange(eng::format("daily task %d's flag", task), p.m_dailyTasks[task].m_nGot, 0, 1);
    }
    check.keepInRange("the skill slots", p.m_skillSlots, SillButtonID::Bomb, SillButtonID::None);
    check.keepInRange("the gun grades", p.m_nGunAttrGrade, 0, INT_MAX);
    check.keepOnly("the bought guns", p.m_vBoughtGuns, isGun, "gun");
    check.keepOnly("the unlocked guns", p.m_vUnlockedGuns, isGun, "gun");
    check.keepInRange("the skill grades", p.m_nSkillGrade, 1, INT_MAX);
    check.keepInRange("the heroes", p.m_nPlayInfo, HeroState::kLocked, HeroState::kChosen);
    for (TodayTask& task : p.m_todayTasks)
        check.keepInRange("a today task", task.m_nType, -1, kTodayTaskTypeCount - 1);
}

// Reads bytes into `into`, mended where the game would not have written them.
RecordRead parse(std::string_view bytes, GameProgress& into) {
    return checkRecord(
        bytes, into, [](auto& io, auto& progress) { GameRecordLayout(io, progress); }, mendOf);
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

RecordState GameRecord::readRMS() {
    return RecordPair::load().stateOf(kName);
}

RecordCheck GameRecord::check(std::string_view bytes) {
    GameProgress loaded = *GameWorld::shared();
    RecordRead found = parse(bytes, loaded);
    return {.problem = std::move(found.problem), .repairs = std::move(found.repairs)};
}

void GameRecord::load(std::string_view bytes) {
    GameWorld& world = *GameWorld::shared();
    GameProgress& progress = world;
    GameProgress loaded = progress;
    const RecordRead found = parse(bytes, loaded);
    if (!ENG_EXPECT(found.problem.empty(), "a main record is loaded unchecked")) return;
    found.logRepairs(RecordStore::pathOf(kName));
    progress = std::move(loaded);
    for (int hero = 0; hero < std::ssize(progress.m_nPlayInfo); ++hero) {
        eng::log("GameWorld::shared()->playInfo %d = %d", hero, progress.m_nPlayInfo[hero]);
    }
}
