#pragma once

#include <optional>

struct WeaponInfo;

/// A bundle of sweep tickets, sold for diamonds.
struct TicketOffer {
    int tickets;
    int diamonds;
};
inline constexpr TicketOffer kSmallTicketOffer{10, 58};
inline constexpr TicketOffer kLargeTicketOffer{40, 188};

/// The diamonds that take weapon 0 to 8 from its present level straight to the top one.
int maxUpgradePrice(int weapon);

/// Whether the player holds the price and both materials of a forging or upgrading step.
bool canPayWeaponStep(const WeaponInfo& step);
/// The first unlocked weapon whose forging or next upgrade can be paid now.
std::optional<int> firstPayableWeapon();
