/*
 * Keeps the menus' state in one object that the first getInstance call makes, and the clocks in a
 * separate static that outlives it. Achievement progress goes through setChengjiuTaskNum, which
 * caps the count and passes a reached target on to setChengjiuTaskGot. Carried guns are stored
 * twice, as item ids and as weapon indices, and putWeapon writes both so that checkHeroInfo and
 * isHaveZhuangbei agree.
 */
#include "state/uiTools.h"

#include <algorithm>
#include <utility>

#include "core/Clock.h"
#include "extension/utils/GameResetStep.h"
#include "extension/utils/Tools.h"

namespace {

// By CHENGJIUTASK.
constexpr int kAchievementTargets[kAchievementCount] = {15, 1, 1,  1,  1,  1, 1, 2, 10, 1,
                                                        1,  1, 10, 10, 10, 3, 5, 7, 3,  5};

// The first armour, the six weapons that are bought from the start, and every skill.
constexpr int kStartItems[] = {3, 11, 12, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27};

const GameResetStep forget([] { uiTools::resetForTests(); });

}  // namespace

uiTools* uiTools::getInstance() {
    if (!instance) instance = new uiTools;
    return instance;
}

// The static fields are reset by hand because deleting the instance does not touch them, and the
// constructor sets only isJifei again. Pointers taken from getInstance before this call dangle
// afterwards.
void uiTools::resetForTests() {
    delete std::exchange(instance, nullptr);
    clocks().restore(MenuClocks().snapshot());
    isJifei = -1;
    isUpdateWeapon = isUpdateEquip = 0;
    gameMoney = gameBaoshi = 0;
}

// Allocated once and never deleted, so the reference stays valid even while statics are torn down
// at exit.
MenuClocks& uiTools::clocks() {
    static MenuClocks* const shared = new MenuClocks;
    return *shared;
}

uiTools::uiTools() {
    std::ranges::fill(m_nLevelGrade, kNotCleared);
    std::ranges::fill(m_nDoufuGrade, kNotCleared);
    // The table is indexed by CHENGJIUTASK: task 0 gets the target 15, task 8 gets 10.
    for (int task = 0; task < kAchievementCount; ++task)
        m_chengjiu[task].m_nTarget = kAchievementTargets[task];
    m_nToday = m_nLastResetDay = getcurrTimeDay();
    initWuqiInfo();
    isJifei = -1;
}

int uiTools::getcurrTime() {
    return eng::clock::localTime().tm_min;
}

int uiTools::getcurrTimeH() {
    return eng::clock::localTime().tm_hour;
}

int uiTools::getcurrTimeDay() {
    return eng::clock::localTime().tm_mday;
}

int uiTools::getcurrTimeSen() {
    return eng::clock::localTime().tm_sec;
}

int uiTools::getChengjiuTaskNum(CHENGJIUTASK task) const {
    return m_chengjiu[toInt(task)].m_nNum;
}

// With a target of 15 and a count of 14, adding 3 stores 15, marks the task reached and returns
// true. The next call finds the count full, leaves it alone and returns false, so a caller can
// announce the achievement once.
bool uiTools::setChengjiuTaskNum(CHENGJIUTASK task, int amount) {
    ChengjiuTaskRecord& record = m_chengjiu[toInt(task)];
    const bool wasOpen = record.m_nNum < record.m_nTarget;
    if (wasOpen) record.m_nNum = std::min(Tools::saturatingAdd(record.m_nNum, amount), record.m_nTarget);
    if (record.m_nNum < record.m_nTarget) return false;
    setChengjiuTaskGot(task);
    return wasOpen;
}

bool uiTools::getChengjiuTaskGot(CHENGJIUTASK task) const {
    return m_chengjiu[toInt(task)].m_nState != ChengjiuTaskRecord::kOpen;
}

// Moves a task from kOpen to kReached and leaves other states alone, so repeated calls for a full
// count never set a later state back.
void uiTools::setChengjiuTaskGot(CHENGJIUTASK task) {
    if (!getChengjiuTaskGot(task)) m_chengjiu[toInt(task)].m_nState = ChengjiuTaskRecord::kReached;
}

bool uiTools::isThisMatch(DAILYTASK task) const {
    return std::ranges::count(m_nTodayDailyTask, task) > 0;
}

void uiTools::setsaodangquanNum(int delta) {
    m_nSaodangquan = Tools::saturatingAdd(m_nSaodangquan, delta);
}

// Clears everything before handing out the start items, so it also wipes an existing outfit. An
// empty gun slot is -1 in m_nEquipIndex, because 0 is a real weapon.
void uiTools::initWuqiInfo() {
    std::ranges::fill(m_nEquipItem, EquipItem::kNone);
    std::ranges::fill(m_nEquipIndex, -1);
    std::ranges::fill(m_nItemFlag, 0);
    std::ranges::fill(m_nOwnedItem, 0);
    for (const int item : kStartItems) m_nOwnedItem[item] = 1;
    m_nGunSlot2Open = 1;
    std::ranges::fill(m_nSkillSlotOpen, 0);
}

// Gear replaces whatever its slot held. A gun goes into the first slot unless either slot has it
// already, so the same gun never fills both.
void uiTools::checkHeroInfo(int itemId) {
    for (int slot = EquipSlot::kFirstGear; slot < EquipSlot::kFirstGun; ++slot) {
        if (kSlotItemBands[slot].contains(itemId)) m_nEquipItem[slot] = itemId;
    }
    const bool isCarried =
        m_nEquipItem[EquipSlot::kFirstGun] == itemId || m_nEquipItem[EquipSlot::kSecondGun] == itemId;
    if (kSlotItemBands[EquipSlot::kFirstGun].contains(itemId) && !isCarried) {
        putWeapon(EquipSlot::kFirstGun, itemId - EquipItem::kFirstGun);
    }
}

// A weapon that is already in one of the slots stays where it is; the slots are not swapped. A
// gunSlot other than 0 means the second slot.
void uiTools::setZhuangbei(int gunSlot, int weapon) {
    if (!isHaveZhuangbei(weapon))
        putWeapon(gunSlot == 0 ? EquipSlot::kFirstGun : EquipSlot::kSecondGun, weapon);
}

void uiTools::putWeapon(int slot, int weapon) {
    m_nEquipIndex[slot] = weapon;
    m_nEquipItem[slot] = weapon + EquipItem::kFirstGun;
}

bool uiTools::isHaveZhuangbei(int weapon) const {
    return m_nEquipIndex[EquipSlot::kFirstGun] == weapon || m_nEquipIndex[EquipSlot::kSecondGun] == weapon;
}

int uiTools::unlockedLevelCount() const {
    return std::ranges::count(m_nLevelUnlock, 1);
}

int uiTools::getlevelDengji(int index) const {
    return m_nLevelGrade[index];
}

void uiTools::setLevleDengji(int index, int grade) {
    m_nLevelGrade[index] = grade;
}

// The chapter's first level stands for the whole chapter: chapter 2 is open when the entry at 2 *
// kLevelsPerChapter is 1. The argument plays no part.
bool uiTools::isBigLevelUnLock(int) const {
    return m_nLevelUnlock[m_nCurChapter * kLevelsPerChapter] == 1;
}

void uiTools::unlockBigLevel(int) {
    m_nLevelUnlock[m_nCurChapter * kLevelsPerChapter] = 1;
}
