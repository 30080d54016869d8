#pragma once

#include <array>

#include "ui/armoury/Arsenal.h"

/// What the player lacks for a weapon's step, and what making up for it costs.
struct Shortfall {
    /// Coins are sold by the block, for one diamond each.
    static constexpr int kCoinsPerBlock = 2500;

    static Shortfall of(const WeaponInfo& step);

    bool isNothing() const;
    int coinBlocks() const { return coins > 0 ? coins / kCoinsPerBlock + 1 : 0; }
    /// In diamonds, rounded down.
    int totalPrice() const;

    int coins = 0;
    int diamonds = 0;
    std::array<arsenal::MaterialNeed, arsenal::kMaterialsPerStep> materials{};
};
