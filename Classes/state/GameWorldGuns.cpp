// Gun slots, owned guns, grades and shooting attributes.
#include <algorithm>
#include <span>

#include "core/Log.h"
#include "extension/utils/Tools.h"
#include "state/GameWorld.h"
#include "state/tables/GameTables.h"
#include "state/uiData.h"

namespace {

// Turns a reload time into a share per frame in getValueOfGunAttribute.
constexpr float kFramesPerSecond = 60;
constexpr int kGunsForAllUnlocked = 16;

template <class Guns>
bool holds(const Guns& guns, GunType gun) {
    return std::ranges::find(guns, gun) != guns.end();
}

// The span is a view of the array, not a copy, so equipAGun and unloadAGun change m_gunSlots
// through it. Slots from kButtonCount on stay out of reach.
template <class Slots>
auto buttonSlots(Slots& slots) {
    return std::span(slots).first(GunSlot::kButtonCount);
}

bool hasGrade(GunType gun, GunAttribute attr) {
    return toInt(gun) >= 0 && toInt(gun) < GameProgress::kGradedGunCount &&
           toInt(attr) < GameProgress::kGradedAttributeCount;
}

bool hasLevelEntry(int weapon) {
    return weapon >= 0 && weapon < GameWorld::kGunLevelCount;
}

void requireLevelSlot(int index) {
    ENG_REQUIRE(index >= 0 && index <= GunSlot::kSecond, "index >= 0 && index < 2");
}

}  // namespace

// Changes the slot alone. The slot's row in m_gunShootAttribute keeps its old numbers until
// paddingGunAttribute runs.
void GameWorld::equipGun(int index, GunType gun) {
    requireLevelSlot(index);
    m_gunSlots[index] = gun;
}

GunType GameWorld::getGun(int index) const {
    requireLevelSlot(index);
    return m_gunSlots[index];
}

// Takes any key, unlike getGun: one outside the slots gives None instead of failing a requirement.
GunType GameWorld::getGunTypeOfID(int key) const {
    return key >= 0 && key < GunSlot::kCount ? m_gunSlots[key] : GunType::None;
}

bool GameWorld::isGunHasEquip(GunType gun) const {
    return holds(buttonSlots(m_gunSlots), gun);
}

void GameWorld::equipAGun(GunType gun) {
    const auto slots = buttonSlots(m_gunSlots);
    auto slot = std::ranges::find(slots, GunType::None);
    // With no free button the first gun is dropped and the rest move up. With A and B in two
    // buttons, the shift leaves B, B and returns the last slot, which the new gun then overwrites.
    if (slot == slots.end()) slot = std::shift_left(slots.begin(), slots.end(), 1);
    *slot = gun;
    paddingGunAttribute();
}

// The other guns stay where they are, and the gap is the first place equipAGun looks for.
void GameWorld::unloadAGun(GunType gun) {
    std::ranges::replace(buttonSlots(m_gunSlots), gun, GunType::None);
}

// Works through every slot, not just a changed one, so equipping one gun also refills the rounds
// of the others.
void GameWorld::paddingGunAttribute() {
    for (int key = 0; key < GunSlot::kCount; ++key) {
        const GunType gun = m_gunSlots[key];
        // An empty slot is skipped, so its row still holds the numbers of the gun that was there
        // before.
        if (gun == GunType::None) continue;
        GunShootAttribute& row = m_gunShootAttribute[key];
        row.hurt = getValueOfGunAttribute(gun, GunAttribute::Hurt);
        row.capacity = getValueOfGunAttribute(gun, GunAttribute::Capacity);
        row.reloadRate = getValueOfGunAttribute(gun, GunAttribute::LoadSpeed, GunValueMode::ReloadRate);
        row.shootSpeed = getValueOfGunAttribute(gun, GunAttribute::ShootSpeed);
        row.shootNum = getValueOfGunAttribute(gun, GunAttribute::ShootNum);
        row.bulletInterval = getValueOfGunAttribute(gun, GunAttribute::BulletInterval);
        row.shuttleInterval = getValueOfGunAttribute(gun, GunAttribute::ShuttleInterval);
        row.rounds = row.capacity;
    }
}

bool GameWorld::isGunHasBuy(GunType gun) const {
    return holds(m_vBoughtGuns, gun);
}

// The largest gun number counts, not the latest purchase. 0 is returned for an empty list, but it
// is also the number of a gun, so use isGunHasBuy to tell the two apart.
int GameWorld::getBigestGunHasBuy() const {
    return m_vBoughtGuns.empty() ? 0 : toInt(std::ranges::max(m_vBoughtGuns));
}

bool GameWorld::isGunHasUnClock(GunType gun) const {
    return holds(m_vUnlockedGuns, gun);
}

// Adds without looking for the gun first; unLockAllGun makes that test itself to keep the list
// free of repeats.
void GameWorld::unClockAGun(GunType gun) {
    m_vUnlockedGuns.push_back(gun);
}

void GameWorld::unLockAllGun() {
    for (int gun = 0; gun < kGradedGunCount; ++gun) {
        if (!isGunHasUnClock(GunType{gun})) unClockAGun(GunType{gun});
    }
}

// Gun numbers 0 to 15 decide the answer; a gun numbered 16 or more has no say in it.
bool GameWorld::isAllGunHasUnLock() const {
    for (int gun = 0; gun < kGunsForAllUnlocked; ++gun) {
        if (!isGunHasUnClock(GunType{gun})) return false;
    }
    return true;
}

void GameWorld::unClockAndBuyAllGun() {
    // With this set, replaceToUIStore opens the store without testing for MachineGun1.
    m_bStoreTeachOver = true;
    for (int gun = 0; gun < kGradedGunCount; ++gun) {
        m_vBoughtGuns.push_back(GunType{gun});
        unClockAGun(GunType{gun});
    }
}

// Reads the value at the gun's current weapon level. For LoadSpeed in ReloadRate mode it is
// converted to rounds per frame: capacity 30 and a value of 2 give 30 / (2 * 60) = 0.25. The inner
// call asks for Capacity, so it returns at the test and goes no deeper.
float GameWorld::getValueOfGunAttribute(GunType gun, GunAttribute attr, GunValueMode mode) const {
    const float value =
        m_pWeaponSystem->attribute(gun, attr).get(mode, uiData::getCurWeaponLevel(toInt(gun)));
    if (attr != GunAttribute::LoadSpeed || mode != GunValueMode::ReloadRate) return value;
    return getValueOfGunAttribute(gun, GunAttribute::Capacity) / (value * kFramesPerSecond);
}

// Reads at level 0 and does no reload conversion, so the text can differ from the number that the
// float version gives for the same gun.
std::string GameWorld::getValueOfGunAttributeCString(GunType gun, GunAttribute attr,
                                                     GunValueMode mode) const {
    return Tools::num2str(m_pWeaponSystem->attribute(gun, attr).get(mode, 0));
}

int GameWorld::getGradeOfGunAttribute(GunType gun, GunAttribute attr) const {
    return hasGrade(gun, attr) ? m_nGunAttrGrade[toInt(gun)][toInt(attr)] : 0;
}

void GameWorld::updateGunAttributeOnce(GunType gun, GunAttribute attr) {
    if (hasGrade(gun, attr)) ++m_nGunAttrGrade[toInt(gun)][toInt(attr)];
}

// Raises each of the four attributes by one grade at most, and stops at its own GradeNum. With a
// GradeNum of 5, grade 4 becomes 5 and the next call leaves it there.
void GameWorld::updateGunAllAttribute(GunType gun) {
    for (const GunAttribute attr : {GunAttribute::Hurt, GunAttribute::BulletInterval, GunAttribute::Capacity,
                                    GunAttribute::LoadSpeed}) {
        if (getGradeOfGunAttribute(gun, attr) < getValueOfGunAttribute(gun, attr, GunValueMode::GradeNum))
            updateGunAttributeOnce(gun, attr);
    }
}

int GameWorld::getGunLevel(int weapon) const {
    return hasLevelEntry(weapon) ? m_gunLevelInfo[weapon].m_nLevel : 0;
}

// Adds one level to the gun rather than setting a given one. A weapon without an entry is ignored.
void GameWorld::setGunLevel(int weapon) {
    if (hasLevelEntry(weapon)) ++m_gunLevelInfo[weapon].m_nLevel;
}

bool GameWorld::getGunUnlock(int weapon) const {
    return hasLevelEntry(weapon) && m_gunLevelInfo[weapon].m_nUnlockCount > 0;
}

void GameWorld::setGunUnlock(int weapon) {
    if (hasLevelEntry(weapon)) ++m_gunLevelInfo[weapon].m_nUnlockCount;
}
