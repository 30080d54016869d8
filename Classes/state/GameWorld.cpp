// The game state's life, its currencies and materials, and its skills.
#include "state/GameWorld.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "extension/utils/GameResetStep.h"
#include "extension/utils/Tools.h"
#include "extension/utils/base64.h"
#include "state/tables/GameTables.h"

namespace {

constexpr int kStartDiamonds = 20;

// A plain pointer, so that it is still good when a host shuts the game down during its own exit.
GameWorld* instance = nullptr;
const GameResetStep forget([] { GameWorld::purgeShared(); });

// The number 20 becomes the digits "20" and then "MjA=". GameRecord compares loaded money with
// this exact form and rewrites what differs, so the two must change together.
std::string encodeAmount(int amount) {
    return base64_encode(std::to_string(amount));
}

int decodeAmount(const std::string& stored) {
    return Tools::str2num(base64_decode(stored));
}

// The sum saturates at the int limits and a debt becomes 0: 50 with a change of -80 gives 0, not
// -30.
int changedAmount(int amount, int delta) {
    return std::max(Tools::saturatingAdd(amount, delta), 0);
}

void requireSkillSlot(int index) {
    ENG_REQUIRE(index >= 0 && index < kSkillSlotCount, "index >= 0 && index < 4");
}

}  // namespace

GameWorld* GameWorld::shared() {
    // The pointer is set only after the constructor returns, so nothing that the constructor runs
    // may call shared(): it would find null and build another state.
    if (!instance) instance = new GameWorld;
    return instance;
}

void GameWorld::purgeShared() {
    delete std::exchange(instance, nullptr);
}

GameWorld::GameWorld() {
    m_nFirstDay = Tools::dayNow();
    setCoinsValue(0);
    setZuanValue(kStartDiamonds);
    initGameData();
}

// Defaulted here, where the table classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete one.
GameWorld::~GameWorld() = default;

void GameWorld::initGameData() {
    m_pWeaponSystem = std::make_unique<WeaponSystemTable>("plist/weaponSystem.plist");
    m_pSkillUpdate = std::make_unique<SkillUpdateTable>("plist/skillUpdate.plist");
    m_pEnemyInfo = std::make_unique<EnemyInfoTable>("plist/enemyInfo.plist");
    m_pTextTable = std::make_unique<TextTable>("plist/chinese.plist");

    for (int task = 0; task < kDailyTaskCount; ++task)
        m_dailyTasks[task] = {.m_nId = task, .m_nTarget = kDailyTaskTargets[task]};
    setGunUnlock(toInt(GunType::MachineGun1));
    unClockLittleLevel(0, 0, 0);
    resetAllTask();
    // Marks the tasks just drawn as today's, so that GameTask::initTodayTask does not draw them
    // again until the day changes.
    m_nTodayTaskDay = Tools::dayNow();
    paddingGunAttribute();
}

std::string GameWorld::getText(const std::string& id) const {
    if (const std::string* text = m_pTextTable->find(id)) return *text;
    eng::reportMissing("text", id);
    return {};
}

int GameWorld::getCoinsValue() const {
    return decodeAmount(m_sCoins);
}

void GameWorld::setCoinsValue(int value) {
    m_sCoins = encodeAmount(value);
}

void GameWorld::alterCoinsNum(int delta, bool) {
    setCoinsValue(changedAmount(getCoinsValue(), delta));
}

int GameWorld::getZuanValue() const {
    return decodeAmount(m_sZuanShi);
}

void GameWorld::setZuanValue(int value) {
    m_sZuanShi = encodeAmount(value);
}

void GameWorld::alterZuanShiNum(int delta) {
    const int before = getZuanValue();
    const int after = changedAmount(before, delta);
    setZuanValue(after);
    // Counts what was really taken, not what was asked: a change of -50 with 30 held adds 30 to
    // the task. A gain skips it.
    if (after <= before) setDailyTaskNum(DAILYTASK::SpendDiamonds, before - after);
}

int GameWorld::getStufNum(StufName id) const {
    return id >= 0 && id < kStufCount ? m_nStufNum[id] : 0;
}

bool GameWorld::alertStufNum(StufName id, int delta) {
    if (!ENG_EXPECT(id >= 0 && id < kStufCount, "no such material")) return false;
    // The sum is checked before it is stored, so a price above the stock changes nothing: 3 held
    // and a change of -5 give -2 and false.
    const int count = Tools::saturatingAdd(m_nStufNum[id], delta);
    if (count < 0) return false;
    m_nStufNum[id] = count;
    eng::log("stuf %d num = %d", id, count);
    return true;
}

void GameWorld::equipSkill(int index, SillButtonID id) {
    requireSkillSlot(index);
    m_skillSlots[index] = id;
}

SillButtonID GameWorld::getSkill(int index) const {
    requireSkillSlot(index);
    return m_skillSlots[index];
}

bool GameWorld::isSkillUnLocked(int) const {
    return true;
}

// The stored grades belong to the older store; play always uses the first.
int GameWorld::getGradeOfSkillUpdate(int) const {
    return 1;
}

// Raises only the saved grade; getCurSkillUpdateValue keeps using grade 1. The id indexes the
// array directly, so it must be 0 to 8.
void GameWorld::updateGradeOfSkillUpdate(int id) {
    m_nSkillGrade[id] = Tools::saturatingAdd(m_nSkillGrade[id], 1);
}

float GameWorld::getSkillUpdateInfo(int id, SkillInfo what, int grade) const {
    // Looked up for GradeNum as well, although that answer depends on the id alone, so pass a
    // grade that the table has.
    const SkillUpdateTable::Grade& entry = m_pSkillUpdate->grade(id, grade);
    switch (what) {
        case SkillInfo::Coins: return entry.coins;
        case SkillInfo::Zuanshi: return entry.diamonds;
        case SkillInfo::Value: return entry.value;
        case SkillInfo::GradeNum: return m_pSkillUpdate->gradeCount(id);
    }
    return 0;
}

// Queries other than Value get an empty text without a table lookup.
std::string GameWorld::getSkillUpdateInfoStrOfCURVALUE(int id, SkillInfo what, int grade) const {
    return what == SkillInfo::Value ? m_pSkillUpdate->grade(id, grade).description : std::string();
}

float GameWorld::getCurSkillUpdateValue(int id) const {
    return getSkillUpdateInfo(id, SkillInfo::Value, getGradeOfSkillUpdate(id));
}
