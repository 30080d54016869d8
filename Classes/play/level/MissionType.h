#pragma once

#include <string_view>

enum class MissionType {
    None = 0,
    TimedEscape = 1,
    Escape = 2,
    Kill = 3,
    Collect = 4,
    C4 = 5,  // counts the barrels blown up, not the charges
    Rescue = 6,
    KillBoss = 7,
    Destroy = 8,
};

// The mission that a task object's "missiontype" and "time" ask for; None for an unknown text.
MissionType missionTypeOf(std::string_view missiontype, float time);

constexpr bool isEscape(MissionType type) {
    return type == MissionType::TimedEscape || type == MissionType::Escape;
}
