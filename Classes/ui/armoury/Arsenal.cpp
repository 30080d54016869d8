/*
 * Looks up weapon rows, material needs and prices, and carries out payments and grants. Coins,
 * diamonds and materials are held by GameWorld, while locks and levels are in uiData. Paying
 * changes no level and granting takes no money, so a purchase needs both, the payment first.
 */
#include "ui/armoury/Arsenal.h"

#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/common/Prices.h"

namespace arsenal {
namespace {

// The held count is a snapshot; ask again after a payment.
MaterialNeed needOf(const std::string& material, int needed, double unitPrice) {
    const StufName id = uiData::getInstance()->getStufIDByName(material);
    return {id, GameWorld::shared()->getStufNum(id), needed, unitPrice};
}

}  // namespace

WeaponInfo currentRow(int weapon) {
    return uiData::getInstance()->getWeapon(weapon, uiData::getCurWeaponLevel(weapon));
}

// An owned weapon at level 1 gives the row of level 2. One not yet owned gives its present level's
// row, and the top level gets no + 1, which would ask for a row past the last.
WeaponInfo stepRow(int weapon) {
    const bool upgrades = uiData::weanponIsBuy(weapon) && !isAtTopLevel(weapon);
    return uiData::getInstance()->getWeapon(weapon, uiData::getCurWeaponLevel(weapon) + (upgrades ? 1 : 0));
}

bool isAtTopLevel(int weapon) {
    return uiData::getCurWeaponLevel(weapon) >= uiData::kTopLevel;
}

std::array<MaterialNeed, kMaterialsPerStep> materialsOf(const WeaponInfo& step) {
    return {needOf(step.m_sStuf1, step.m_nStuf1Num, step.m_fValue5),
            needOf(step.m_sStuf2, step.m_nStuf2Num, step.m_fValue8)};
}

bool isElite(int weapon) {
    const auto gun = static_cast<GunType>(weapon);
    return gun == GunType::Gatling || gun == GunType::RocketLauncher2 || gun == GunType::Sniper2;
}

// A price of 0 means free and is not the same as no value, so test the optional itself and not the
// number.
std::optional<int> buyPrice(int weapon) {
    switch (static_cast<GunType>(weapon)) {
        case GunType::MachineGun1: return 0;
        case GunType::Shotgun1: return 60;
        case GunType::MachineGun2: return 30;
        case GunType::Shotgun2: return 90;
        default: return std::nullopt;
    }
}

// Everything is checked before anything is taken, which is why the results of payCoins and
// payDiamonds go unread. A nonzero coin price is charged alone; the diamond price counts only when
// it is 0.
bool payStep(const WeaponInfo& step) {
    if (!canPayWeaponStep(step)) return false;
    if (step.m_nPriceCoins != 0) {
        payCoins(step.m_nPriceCoins);
    } else {
        payDiamonds(step.m_nPriceZuanshi);
    }
    for (const MaterialNeed& need : materialsOf(step))
        GameWorld::shared()->alertStufNum(need.id, -need.needed);
    return true;
}

bool payCoins(int price) {
    if (GameWorld::shared()->getCoinsValue() < price) return false;
    GameWorld::shared()->alterCoinsNum(-price);
    return true;
}

bool payDiamonds(int price) {
    if (GameWorld::shared()->getZuanValue() < price) return false;
    GameWorld::shared()->alterZuanShiNum(-price);
    return true;
}

// The level is written to both weaponLockInfo and m_gunLevelInfo, so a change made to one alone
// would leave the two apart.
void grant(int weapon, int level) {
    uiTools::getInstance()->m_nOwnedItem[EquipItem::kFirstGun + weapon] = 1;
    uiData::setWeaponIsBuy(weapon);
    uiData::weaponLockInfo[weapon].level = level;
    GameWorld::shared()->m_gunLevelInfo[weapon].m_nLevel = level;
}

}  // namespace arsenal
