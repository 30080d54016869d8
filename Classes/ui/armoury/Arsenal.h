#pragma once

#include <array>
#include <optional>

#include "state/uiData.h"

/// The rules by which the armoury's weapons, 0 to 8, are bought, forged and upgraded.
namespace arsenal {

/// The two weapons before it are never announced as new.
inline constexpr int kFirstEarnedWeapon = 2;

/// One of the two materials of a step.
struct MaterialNeed {
    StufName id;
    int held;
    int needed;
    double unitPrice;  // diamonds

    int missing() const { return held < needed ? needed - held : 0; }
};
inline constexpr int kMaterialsPerStep = 2;

/// The weapon's row at its present level.
WeaponInfo currentRow(int weapon);
/// What the weapon's next step costs: its forging, or the next upgrade once it is owned. At the top level
/// that is the top level's own row.
WeaponInfo stepRow(int weapon);
bool isAtTopLevel(int weapon);
std::array<MaterialNeed, kMaterialsPerStep> materialsOf(const WeaponInfo& step);
/// The three strongest weapons are never forged, and their materials cannot be bought.
bool isElite(int weapon);
/// In diamonds; nothing for a weapon that is not on sale.
std::optional<int> buyPrice(int weapon);

// Each takes all of the price, or nothing when the player holds too little.
bool payStep(const WeaponInfo& step);
bool payCoins(int price);
bool payDiamonds(int price);

/// Makes the weapon the player's at that level, in the catalogue, on the equipment screen and in play.
void grant(int weapon, int level);

}  // namespace arsenal
