/*
 * Adds what guides the player through a level: camera scenes, hints, lessons, missions and awards.
 * Scenes and lessons also become stops on the route. Missions are worked out from the route, by
 * counting the stops with a goal or the enemies met on the way, and a layout whose missions could
 * be done out of order is refused.
 */
#include <algorithm>

#include "core/Text.h"
#include "levels/Level.h"

namespace bake::levels {
namespace {

constexpr double kUsualLookSeconds = 0.3;
/// A material number that stands for none.
constexpr int kNoMaterial = 99;
/// "survive" asks for samples that do not exist, so it never ends.
constexpr int kMissingSamples = 999;

struct MissionKind {
    /// The game's name for it.
    const char* type;
    // None where the route's goals give no count: "kill" adds up enemies instead, and "survive"
    // has a fixed number.
    Goal goal;
};

const std::map<std::string, MissionKind> kMissionKinds = {
    {"kill", {"kill", Goal::None}},     {"boss", {"killboss", Goal::Boss}},
    {"collect", {"get", Goal::Sample}}, {"rescue", {"save", Goal::Hostage}},
    {"blast", {"c4", Goal::Barrel}},    {"destroy", {"destroy", Goal::Turret}},
    {"escape", {"escape", Goal::Exit}}, {"survive", {"get", Goal::None}}};

const MissionKind& missionKind(const Line& line, size_t index) {
    const auto found = kMissionKinds.find(line.arg(index));
    if (found == kMissionKinds.end()) line.fail("\"" + line.arg(index) + "\" is not a mission");
    return found->second;
}

// Adds up one member of the stops, such as enemies or bosses, chosen by the caller.
int total(const std::vector<Route::Stop>& stops, int Route::Stop::*count) {
    int sum = 0;
    for (const Route::Stop& stop : stops) sum += stop.*count;
    return sum;
}

}  // namespace

void Level::scene(const Line& line) {
    const Box area =
        line.args.empty() ? around(m_starts.front(), 2 * kCell, 2 * kCell) : readArea(line, line.arg(0));
    const std::string first = addLooks(line);
    if (first.empty()) line.fail("a scene needs a \"look\"");
    m_map.add("cameraevent", area, {{"linkevent", first}});
    m_route.addStop({&line, area});
}

// Goes from the last look to the first, because each needs the name of the one after it. For looks
// A, B and C, C is added first with an empty link, then B linked to C, then A linked to B, and the
// name of A is returned.
std::string Level::addLooks(const Line& line) {
    std::string next;
    for (auto look = line.children.rbegin(); look != line.children.rend(); ++look) {
        // A wave holds its rounds beside its looks, so they are skipped here; under any other line
        // a round is an error.
        if (look->keyword == "round" && line.keyword == "wave") continue;
        if (look->keyword != "look") look->fail("\"" + look->keyword + "\" does not belong here");
        look->allowOnly({"say", "wait"});
        const Point place = readPlace(*look, look->arg(0));
        next = m_map.add("camerachild", {place.x, place.y, 0, 0},
                         {{"delaytime", numberText(look->number("wait", kUsualLookSeconds))},
                          {"sessionid", look->has("say") ? "DIALOGSHOWID_" + look->text("say") : ""},
                          {"linkevent", next}});
    }
    return next;
}

void Level::lockView(const Line& line) {
    m_map.add("bindinglocksight", readArea(line, line.arg(0)));
}

// Serves hints and lasers. A word that is accepted here must also be a key of kLaserDirections,
// where a missing one would throw.
std::string Level::direction(const Line& line, const std::string& word) const {
    if (word != "up" && word != "down" && word != "left" && word != "right")
        line.fail("\"" + word + "\" is not a direction");
    return word;
}

void Level::hint(const Line& line) {
    for (size_t i = 1; i < line.args.size(); ++i) {
        m_map.add("arrowshow", readArea(line, line.arg(i)), {{"direction", direction(line, line.arg(0))}});
    }
}

void Level::lesson(const Line& line) {
    if (line.arg(0) != "move" && line.arg(0) != "gate") line.fail("a lesson is \"move\" or \"gate\"");
    const Box area = readArea(line, line.arg(1));
    m_map.addNamed("teachgatearea", line.arg(0) == "move" ? "teachmovetarget" : "teachgatearea1", area);
    m_route.addStop({&line, area});
}

/// The counts come from the layout. The game forgets what is done before its mission is current, so each
/// mission's goals must lie behind gates that open only when the mission before it is complete.
void Level::missions(const Line& line) {
    line.allowOnly({"time"});
    for (size_t i = 0; i == 0 || i < line.args.size(); ++i) {
        const std::string& name = line.arg(i);
        const MissionKind& kind = missionKind(line, i);
        const Goal nextGoal = i + 1 < line.args.size() ? missionKind(line, i + 1).goal : Goal::None;
        // Found for the goal of the next mission, or for None after the last one. Only the first
        // start is considered.
        const std::vector<Route::Stop> forced = m_route.stopsBefore(nextGoal, m_starts.front());

        int count = m_route.count(kind.goal);
        // Replaces the count for None, which says nothing about this mission.
        if (name == "survive") count = kMissingSamples;
        if (name == "kill") {
            if (i > 0 || nextGoal == Goal::None)
                line.fail("\"kill\" comes first, and another mission after it");
            // Only enemies at the stops before the next goal count, so later ones do not raise the
            // number. This is why "kill" needs a mission after it.
            count = total(forced, &Route::Stop::enemies);
        } else if (nextGoal != Goal::None && nextGoal != Goal::Exit) {
            // Reached when the next mission has a goal other than the exit. Only "boss" can then
            // pass, if the stops before that goal hold all its bosses. So "collect" may be
            // followed by "escape" or "survive", but not by "rescue".
            if (name != "boss" || total(forced, &Route::Stop::bosses) < count) {
                line.fail("the hero can get to the goals of \"" + line.arg(i + 1) + "\" before \"" + name +
                          "\" is complete");
            }
        }
        // Also catches "escape" in a layout without an exit, so m_exit is set when the task below
        // uses it.
        if (count == 0) line.fail("the layout has nothing for \"" + name + "\" to count");
        // One task for each mission, in the order of the line. They all get the same time, 0 if
        // the line gives none.
        m_map.add("task", kind.goal == Goal::Exit ? m_exit : Box{},
                  {{"missiontype", kind.type},
                   {"num", std::to_string(count)},
                   {"type", "all"},
                   {"time", numberText(line.number("time", 0))}});
    }
}

void Level::award(const Line& line) {
    line.allowOnly({"coins", "diamonds", "first", "second"});
    MapFile::Properties properties = {{"coin", std::to_string(line.integer("coins", 0))},
                                      {"diamond", std::to_string(line.integer("diamonds", 0))}};
    // Both slots are written in any case. One that the line leaves out gets material 99 with an
    // amount of 0.
    for (const auto& [key, slot] : {std::pair{"first", "1"}, std::pair{"second", "2"}}) {
        const std::vector<double> material = line.numbers(key, {kNoMaterial, 0});
        properties.emplace_back(std::string("name") + slot, numberText(material[0]));
        properties.emplace_back(std::string("num") + slot, numberText(material[1]));
    }
    m_map.add("award", {}, std::move(properties));
}

}  // namespace bake::levels
