#pragma once

#include <array>
#include <optional>

#include "state/GameTypes.h"

/// A reward as the level panel shows it.
struct LevelReward {
    // Pictures of "Node_stuf_pic_0.csb"; the materials follow in the order of their ids.
    enum Picture : int { kCoins = 0, kDiamonds = 1, kFirstMaterial = 2 };

    int picture;
    int amount;
};

struct LevelPanelInfo {
    std::array<LevelReward, 2> rewards;
    int stars;  // the difficulty, 0 to 10
};

/// For display only: what a level really grants is in its map.
const LevelPanelInfo& levelPanelInfo(int level, bool doufu);

/// The materials among a level's two rewards; nothing where the reward is coins or diamonds.
using LevelDrops = std::array<std::optional<StufName>, 2>;
const LevelDrops& levelDrops(int level, bool doufu);
