/*
 * Builds a small level in memory as named groups of objects and writes it out as map XML. The
 * calls that place objects go through add, which names each object and appends it to its group in
 * m_groups. tmx then walks those groups and has groupXml write each one. Numbers come from the
 * size of the group at the time of the call, so the order of calls within a group decides the
 * names.
 */
#include "tests/support/FixtureMap.h"

#include <utility>

#include "core/Log.h"

namespace {

constexpr int kTile = 40;

std::string stemOf(const std::string& group) {
    // A group that is not listed is its own stem: the second "waterarea" object becomes
    // "waterarea2", while the first in "traps" becomes "trap1".
    static const std::map<std::string, std::string> kStems = {{"hero", "out"},
                                                              {"traps", "trap"},
                                                              {"drops", "drop"},
                                                              {"drop_point", "drop_"},
                                                              {"buildlayer1", "build"}};
    const auto stem = kStems.find(group);
    return stem == kStems.end() ? group : stem->second;
}

eng::ValueMap withDefaults(eng::ValueMap properties, const eng::ValueMap& defaults) {
    // insert skips the keys that are already there, so what the caller gave wins over the default.
    properties.insert(defaults.begin(), defaults.end());
    return properties;
}

}  // namespace

FixtureMap::FixtureMap(eng::Size size) : m_size(size) {
    add("hero", {kHeroStart, {}});
    add("award", {}, {{"coin", 10}, {"diamond", 1}, {"name1", 0}, {"num1", 1}, {"name2", 99}});
    add("award", {}, {{"coin", 20}, {"diamond", 2}, {"name1", 99}, {"name2", 99}});
    // A placeholder that lies outside the field, out of the hero's reach. The first call of
    // mission() removes it.
    add("task", {-500, -500, 1, 1}, {{"missiontype", "escape"}, {"time", 0}});
    // Both collision groups are written even when the level has no walls.
    emptyGroup("collide_people");
    emptyGroup("collide_bullet");
}

FixtureMap& FixtureMap::add(const std::string& group, const eng::Rect& rect, eng::ValueMap properties) {
    auto& objects = m_groups[group];
    // emplace keeps a "name" that the caller gave. Such an object still counts, so the next one in
    // its group is numbered as if this one had taken its number.
    properties.emplace("name", stemOf(group) + std::to_string(objects.size() + 1));
    objects.push_back({rect, std::move(properties)});
    return *this;
}

FixtureMap& FixtureMap::emptyGroup(const std::string& group) {
    // The index creates the group if need be, so it appears in the file with no objects; without()
    // leaves it out of the file altogether.
    m_groups[group].clear();
    return *this;
}

FixtureMap& FixtureMap::without(const std::string& group) {
    m_groups.erase(group);
    return *this;
}

FixtureMap& FixtureMap::wall(const eng::Rect& rect) {
    return add("collide_people", rect).add("collide_bullet", rect);
}

FixtureMap& FixtureMap::mission(const std::string& type, eng::ValueMap properties, const eng::Rect& rect) {
    // Only the first call clears the group, so two calls give "task1" and "task2". A task put in
    // with add() before that first call goes too.
    if (!std::exchange(m_hasOwnMission, true)) emptyGroup("task");
    return add("task", rect, withDefaults(std::move(properties), {{"missiontype", type}}));
}

FixtureMap& FixtureMap::waveArea(const eng::Rect& rect, const std::string& entryname,
                                 eng::ValueMap bindings) {
    const eng::ValueMap unbound = {{"entryname", entryname},
                                   {"bindcolide", ""},
                                   {"bindgate", ""},
                                   {"bindcamera", ""},
                                   {"binddirection", ""}};
    return add("event_enemy", rect, withDefaults(std::move(bindings), unbound));
}

FixtureMap& FixtureMap::spawn(const std::string& wave, const std::string& monster, eng::Vec2 at,
                              eng::ValueMap properties) {
    // add() would name the entry after the wave, so the "entry_time" name is set here, counted in
    // the same way.
    const eng::ValueMap one = {{"name", "entry_time" + std::to_string(m_groups[wave].size() + 1)},
                               {"monster", monster},
                               {"num", 1},
                               {"time", 0},
                               {"delay", 0},
                               {"hold", 0}};
    return add(wave, {at, {}}, withDefaults(std::move(properties), one));
}

std::string FixtureMap::tmx() const {
    // 1600 by 960 points give 40 columns and 24 rows, so the layer below lists 960 zeros.
    const int columns = static_cast<int>(m_size.width) / kTile;
    const int rows = static_cast<int>(m_size.height) / kTile;
    std::string noTiles = "0";
    for (int cell = 1; cell < columns * rows; ++cell) noTiles += ",0";

    std::string xml = eng::format(
        R"(<map version="1.0" orientation="orthogonal" width="%d" height="%d" tilewidth="%d" tileheight="%d">)"
        R"(<layer name="background" width="%d" height="%d"><data encoding="csv">%s</data></layer>)",
        columns, rows, kTile, kTile, columns, rows, noTiles.c_str());
    // The map is sorted, so groups are written in order of name, whatever the order of the calls.
    for (const auto& [name, objects] : m_groups) xml += groupXml(name, objects);
    return xml + "</map>\n";
}

// The file counts y down from the top.
std::string FixtureMap::groupXml(const std::string& name, const std::vector<Object>& objects) const {
    std::string xml = "<objectgroup name=\"" + name + "\">\n";
    for (const auto& [rect, properties] : objects) {
        // The hero, at y 200 with no height in a field 960 high, is written at y 760.
        xml += eng::format(R"(<object name="%s" x="%g" y="%g" width="%g" height="%g"><properties>)",
                           properties.get("name").asString().c_str(), rect.x, m_size.height - rect.top(),
                           rect.width, rect.height);
        for (const auto& [key, value] : properties) {
            // The name is already an attribute of the object.
            if (key != "name") xml += "<property name=\"" + key + "\" value=\"" + value.asString() + "\"/>";
        }
        xml += "</properties></object>\n";
    }
    return xml + "</objectgroup>\n";
}
