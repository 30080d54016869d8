/*
 * Finds the mission type by looking for words in a fixed order; the first match decides.
 */
#include "level/MissionType.h"

MissionType missionTypeOf(std::string_view missiontype, float time) {
    const auto has = [&](std::string_view word) { return missiontype.find(word) != std::string_view::npos; };
    if (has("get")) return MissionType::Collect;
    if (has("save")) return MissionType::Rescue;
    if (has("c4")) return MissionType::C4;
    // An exact comparison, because "killboss" also holds "kill" and has to get past this line.
    if (missiontype == "kill") return MissionType::Kill;
    if (has("escape")) return time != 0 ? MissionType::TimedEscape : MissionType::Escape;
    if (has("killboss")) return MissionType::KillBoss;
    if (has("destroy")) return MissionType::Destroy;
    return MissionType::None;
}
