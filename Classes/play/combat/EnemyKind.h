#pragma once

#include "combat/EnemyType.h"

/// The fixed traits of one kind of enemy. Those that a level designer tunes are in EnemyStats.
struct EnemyKind {
    static constexpr float kNoRage = 0;
    static constexpr float kOutOfReach = -1;

    const char* file = nullptr;  ///< Under anim/, without its extension.
    const char* defaultAnimation = "walk_up";
    float secondsPerUnit = 0.1F;
    float animationScale = 1;
    float barHeight = 70;
    float reach = 45;       ///< It attacks a hero who is closer than this.
    float rageSpeed = 160;  ///< Its speed at full rage, in points per second.

    static const EnemyKind& of(EnemyType type);
};
