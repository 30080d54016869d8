/*
 * Answers what a weapon step costs and whether the player can pay for it, reading the holdings
 * from GameWorld and the weapon data from uiData without changing either.
 */
#include "ui/common/Prices.h"

#include "state/GameWorld.h"
#include "state/uiData.h"

namespace {

// From level 0, and from level 1.
constexpr int MaxUpgradePriceTable[2][uiData::kWeaponCount] = {
    {300, 60, 105, 90, 150, 120, 135, 165, 210},
    {150, 30, 31, 45, 75, 60, 69, 84, 105},
};

bool holds(const std::string& material, int count) {
    return GameWorld::shared()->getStufNum(uiData::getInstance()->getStufIDByName(material)) >= count;
}

}  // namespace

int maxUpgradePrice(int weapon) {
    // Every level but 1 uses the first row: weapon 2 costs 105 from level 0 and 31 from level 1.
    return MaxUpgradePriceTable[uiData::getCurWeaponLevel(weapon) == 1 ? 1 : 0][weapon];
}

bool canPayWeaponStep(const WeaponInfo& step) {
    // A step has one currency: a coin price other than 0 decides alone, and the diamond price
    // counts only when it is 0.
    const GameWorld* world = GameWorld::shared();
    const bool hasPrice = step.m_nPriceCoins != 0 ? world->getCoinsValue() >= step.m_nPriceCoins
                                                  : world->getZuanValue() >= step.m_nPriceZuanshi;
    return hasPrice && holds(step.m_sStuf1, step.m_nStuf1Num) && holds(step.m_sStuf2, step.m_nStuf2Num);
}

std::optional<int> firstPayableWeapon() {
    for (int weapon = 0; weapon < uiData::kWeaponCount; ++weapon) {
        if (!uiData::weaponIsUnLock(weapon)) continue;
        // A weapon not yet bought is checked at its present level, the forging step; a bought one
        // at the next, so level 1 asks for step 2.
        const int step = uiData::getCurWeaponLevel(weapon) + (uiData::weanponIsBuy(weapon) ? 1 : 0);
        if (step > uiData::kTopLevel) continue;
        if (canPayWeaponStep(uiData::getInstance()->getWeapon(weapon, step))) return weapon;
    }
    return std::nullopt;
}
