#pragma once

#include <functional>

#include "core/Geometry.h"

namespace eng {
class Node;
}

/// An amount of something that the reward screens hand out.
struct Reward {
    enum class Kind { Nothing, Coins, Diamonds, Tickets };

    static constexpr Reward coins(int amount) { return {Kind::Coins, amount}; }
    static constexpr Reward diamonds(int amount) { return {Kind::Diamonds, amount}; }
    static constexpr Reward tickets(int amount) { return {Kind::Tickets, amount}; }

    /// Gives it to the player, in memory only.
    void pay() const;

    Kind kind = Kind::Nothing;
    int amount = 0;
};

/// Grows a reward's icon while it flies to its counter, where it is hidden again.
void flyRewardIcon(eng::Node* icon, eng::Vec2 from, eng::Vec2 to, std::function<void()> onArrival);
