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

// Money is stored as Base64 of "%d"; anything that does not go back to the same text was not written so.
bool isStoredAmount(const std::string& text) {
    return base64_encode(std::to_string(Tools::str2num(base64_decode(text)))) == text;
}

bool isWholeNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The money is decoded only when it is asked for, so a text that the game did not write costs nothing else
// of the record: it is read as the number that its decoded text begins with, as the game reads the money
// anyway, and 0 when it begins with none. A text that does not decode to that number alone is written
// back as that number.
void keepAmount(const char* field, std::string& text, RecordRead& found) {
    if (isStoredAmount(text)) return;
    const std::string decoded = base64_decode(text);
    const int amount = Tools::str2num(decoded);
    const auto at = found.offsets.find(&text);
    found.repairs.push_back(eng::format("byte %ld: %s text %s is not Base64 of a whole number; read as %d",
                                        at == found.offsets.end() ? -1L : at->second, field,
                                        eng::quoted(text).c_str(), amount));
    if (!isWholeNumber(decoded)) text = base64_encode(std::to_string(amount));
}

// The values that the game itself can write. Any other value means the file was damaged, but for an index,
// which is kept in its range.
std::string problemOf(GameProgress& p, RecordRead& found) {
    FieldCheck check(found);
    const auto keepGun = [&](const std::string& field, GunType& gun) {
        check.keepInRange(field, gun, GunType::Gatling, GunType::Sniper4, GunType::None);
    };
    keepGun("the gun in hand", p.m_nCurGunType);
    check.keepInRange("the gun slot in hand", p.m_nCurGunSlot, 0, GunSlot::kCount - 1);
    keepAmount("the coins", p.m_sCoins, found);
    keepAmount("the diamonds", p.m_sZuanShi, found);
    check.inRange("the tutorial step", p.m_nTeachingStep, 0, INT_MAX);
    check.inRange("the gold cups", p.m_nJinBeiNum, 0, INT_MAX);
    check.inRange("the win grade", p.m_nLevelWinGrade, 0, kWorstGrade);
    for (size_t key = 0; key < kSavedGunSlots; ++key)
        keepGun(eng::format("gun slot %zu", key), p.m_gunSlots[key]);
    check.inRange("the materials", p.m_nStufNum, 0, INT_MAX);
    for (int task = 0; task < kDailyTaskCount; ++task) {
        check.inRange(eng::format("daily task %d", task), p.m_dailyTasks[task].m_nNum, 0,
                      kDailyTaskTargets[task]);
        check.inRange(eng::format("daily task %d's flag", task), p.m_dailyTasks[task].m_nGot, 0, 1);
    }
    check.keepInRange("the skill slots", p.m_skillSlots, SillButtonID::Bomb, SillButtonID::None);
    check.inRange("the gun grades", p.m_nGunAttrGrade, 0, INT_MAX);
    for (const auto* guns : {&p.m_vBoughtGuns, &p.m_vUnlockedGuns})
        check.require(std::ranges::all_of(*guns, isGun), "a gun list", "holds a value that is no gun");
    check.inRange("the skill grades", p.m_nSkillGrade, 1, INT_MAX);
    check.inRange("the heroes", p.m_nPlayInfo, HeroState::kLocked, HeroState::kChosen);
    for (TodayTask& task : p.m_todayTasks)
        check.keepInRange("a today task", task.m_nType, -1, kTodayTaskTypeCount - 1);
    return check.problem();
}

// Reads bytes into `into`. The problem of what it finds is why they cannot be loaded.
RecordRead parse(std::string_view bytes, GameProgress& into) {
    RecordRead found = readRecord(bytes, [&](RecordReader& reader) { GameRecordLayout(reader, into); });
    if (found.problem.empty()) found.problem = problemOf(into, found);
    return found;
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
    return RecordStore::load(kName, &check, &load);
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
    if (world.getCoinsValue() < 0) world.setCoinsValue(0);
    if (world.getZuanValue() < 0) world.setZuanValue(0);
    for (int hero = 0; hero < std::ssize(progress.m_nPlayInfo); ++hero) {
        eng::log("GameWorld::shared()->playInfo %d = %d", hero, progress.m_nPlayInfo[hero]);
    }
}
