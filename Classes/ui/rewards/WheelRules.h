#pragma once

#include <array>

#include "ui/rewards/Reward.h"

/// What the lucky wheel offers, at what odds and at what price.
namespace wheel {

inline constexpr int kSectorCount = 8;
/// No spin ends in the last sector.
inline constexpr int kWinningSectorCount = 7;
inline constexpr int kRollRange = 100;

/// A prize, 0 to 23: seven sums of coins, seven of diamonds, four of tickets and six that are only for show.
using WheelRewardKind = int;
using Prizes = std::array<WheelRewardKind, kSectorCount>;

struct Sector {
    int chance;           // out of kRollRange
    int angle;            // degrees clockwise from the top
    const char* counter;  // the node that its icon flies to
};
inline constexpr Sector WheelSectorTable[kWinningSectorCount] = {
    {39, 338, "Sprite_106"}, {25, 203, "Sprite_106"}, {20, 68, "Sprite_106"}, {5, 248, "Sprite_107"},
    {3, 23, "Sprite_107"},   {1, 158, "Sprite_107"},  {7, 113, "Sprite_108"},
};

int sectorOfRoll(int roll);
Reward rewardOf(WheelRewardKind kind);
/// Three different sums of coins and three of diamonds, each rising, then tickets and a show prize.
Prizes drawPrizes();
/// In diamonds.
int spinPrice(int spinsToday);

}  // namespace wheel
