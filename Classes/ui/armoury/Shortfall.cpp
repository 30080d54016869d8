/*
 * Compares a step's cost with what GameWorld holds at that moment, so the result has to be taken
 * anew after a purchase.
 */
#include "ui/armoury/Shortfall.h"

#include <algorithm>

#include "state/GameWorld.h"

Shortfall Shortfall::of(const WeaponInfo& step) {
    const GameWorld* world = GameWorld::shared();
    const int diamondPrice = step.m_nPriceCoins == 0 ? step.m_nPriceZuanshi : 0;
    return {.coins = std::max(0, step.m_nPriceCoins - world->getCoinsValue()),
            .diamonds = std::max(0, diamondPrice - world->getZuanValue()),
            .materials = arsenal::materialsOf(step)};
}

bool Shortfall::isNothing() const {
    return coins == 0 && diamonds == 0 && std::ranges::none_of(materials, &arsenal::MaterialNeed::missing);
}

// Materials are summed before rounding: 3 missing at 0.5 make 1.5, which counts as 1. With 3000
// coins lacking, 2 blocks bring the total to 3.
int Shortfall::totalPrice() const {
    double materialsPrice = 0;
    for (const arsenal::MaterialNeed& need : materials) materialsPrice += need.missing() * need.unitPrice;
    return static_cast<int>(materialsPrice) + coinBlocks() + diamonds;
}
