/*
 * Holds one row of fixed traits for each enemy type and looks it up by the type's number. A row
 * names only what differs from the defaults in EnemyKind, so changing a default there changes each
 * row that leaves it out.
 */
#include "combat/EnemyKind.h"

#include <array>

namespace {

constexpr float kNoRage = EnemyKind::kNoRage;

// Traits shared by the lifeless objects: they stand still and never rage. The rest stays at the
// defaults, so "mbox" has a bar height of 70.
constexpr EnemyKind object(const char* file) {
    return {.file = file, .defaultAnimation = "stand", .rageSpeed = kNoRage};
}

// In the order of EnemyType.
constexpr std::array<EnemyKind, kEnemyTypeCount> kKinds = {{
    {.file = "chef"},
    {.file = "dama"},
    {.file = "boy", .secondsPerUnit = 0.07F},
    {.file = "normal_girlzombie", .secondsPerUnit = 0.07F},
    {.file = "dog", .secondsPerUnit = 0.06F, .barHeight = 50},
    {.file = "boy_max"},
    {.file = "police"},
    {.file = "police_max"},
    {.file = "worker"},
    {.file = "zombie"},
    {.file = "zombie_max"},
    {.file = "worker_max"},
    {.file = "boss01", .animationScale = 1.5F, .barHeight = 105, .reach = 81},
    {.file = "boss2", .animationScale = 1.5F, .barHeight = 122, .reach = 85},
    {.file = "zhizhu", .animationScale = 0.7F, .barHeight = 50},
    {.file = "boss03", .animationScale = 1.5F, .reach = 81},
    {.rageSpeed = kNoRage},
    object("mbox"),
    object("tong"),
    object("mutoumen"),
    {.file = "highspeed_boom"},
    {.file = "fire_zombie"},
    {.file = "commander_zombie"},
    {.file = "normal_zombie"},
    {.file = "fenlei2"},
    {.file = "dog_z", .rageSpeed = kNoRage},
    {.file = "bullet_zombie", .reach = 249},
    {.file = "highspeed_zombie", .rageSpeed = 240},
    {.file = "shield_zombie", .rageSpeed = 150},
    {.file = "slowspeed_zombie"},
    object("muce"),
    {.file = "boss6_2", .defaultAnimation = "stand"},
    {.file = "boss_1", .rageSpeed = kNoRage},
    {.file = "boss_2", .rageSpeed = kNoRage},
    {.file = "boss_3", .reach = EnemyKind::kOutOfReach, .rageSpeed = kNoRage},
    {.file = "boss_4", .defaultAnimation = "stand", .reach = 249, .rageSpeed = kNoRage},
    {.file = "boss_5", .rageSpeed = kNoRage},
    {.file = "boss6_2", .defaultAnimation = "out", .rageSpeed = kNoRage},
    object("biochemistry"),
    {.file = "normal_girlzombie", .secondsPerUnit = 0.07F},
}};

}  // namespace

// The enum value is the index, so a new type needs its row at the same place. A value outside the
// table makes at() throw. A row missing at the end still compiles, but leaves the last type with a
// null file.
const EnemyKind& EnemyKind::of(EnemyType type) {
    return kKinds.at(static_cast<std::size_t>(type));
}
