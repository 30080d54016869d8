#pragma once

#include <array>

#include "core/Value.h"
#include "state/GameTypes.h"

/// What a level or a sweep earns: coins, diamonds and up to two materials.
struct LevelPayout {
    /// Indices of `amounts`.
    enum Line : int { kCoins, kDiamonds, kFirstMaterial, kSecondMaterial, kLineCount };
    static constexpr int kMaterialCount = kLineCount - kFirstMaterial;

    /// From the award object of a story level's map. A missing amount is 0, and a missing name no material.
    static LevelPayout ofAward(const eng::ValueMap& award, int grade, bool doufu);

    /// What the five-fold reward adds to this.
    LevelPayout fiveFoldBonus() const;
    void pay() const;

    std::array<int, kLineCount> amounts{};
    std::array<StufName, kMaterialCount> materials{};  // these count only where the amount is not 0
};
