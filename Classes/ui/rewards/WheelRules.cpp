/*
 * Turns a roll into a sector, a prize number into a reward and the day's spin count into a price,
 * and fills the wheel. drawPrizes and rewardOf both count through kGroups in order, so reordering
 * it changes what a prize number means.
 */
#include "ui/rewards/WheelRules.h"

#include <algorithm>

#include "core/Random.h"

namespace wheel {
namespace {

// A run of prize kinds, and how many sectors in a row hold one of them.
struct PrizeGroup {
    Reward::Kind kind;
    int sectors;
    int kinds;
    int amounts[7];
};
constexpr PrizeGroup kGroups[] = {
    {Reward::Kind::Coins, 3, 7, {500, 888, 1000, 1500, 1888, 2000, 2888}},
    {Reward::Kind::Diamonds, 3, 7, {6, 8, 10, 12, 14, 16, 18}},
    {Reward::Kind::Tickets, 1, 4, {6, 8, 10, 12}},
    {Reward::Kind::Nothing, 1, 6, {}},
};

}  // namespace

int sectorOfRoll(int roll) {
    // A roll of 70 loses 39 and 25, and the 6 left falls in sector 2. The roll must lie below 100,
    // the sum of the chances.
    int sector = 0;
    while (roll >= WheelSectorTable[sector].chance) roll -= WheelSectorTable[sector++].chance;
    return sector;
}

Reward rewardOf(WheelRewardKind kind) {
    for (const PrizeGroup& group : kGroups) {
        if (kind < group.kinds) return {group.kind, group.amounts[kind]};
        // Prize 15 becomes 8, then 1: 8 tickets.
        kind -= group.kinds;
    }
    return {};
}

Prizes drawPrizes() {
    Prizes prizes{};
    auto next = prizes.begin();
    WheelRewardKind firstKind = 0;
    for (const PrizeGroup& group : kGroups) {
        const auto first = next;
        while (next != first + group.sectors) {
            *next = firstKind + eng::random::below(group.kinds);
            // A repeat is drawn again in the same place, so a group needs at least as many kinds
            // as sectors.
            if (std::count(first, next, *next) == 0) ++next;
        }
        std::sort(first, next);
        firstKind += group.kinds;
    }
    return prizes;
}

int spinPrice(int spinsToday) {
    constexpr int kSecondSpin = 2;
    constexpr int kRise = 5;
    if (spinsToday < 1) return 0;
    // From the third spin on: 5, 10, 15.
    return spinsToday == 1 ? kSecondSpin : kRise * (spinsToday - 1);
}

}  // namespace wheel
