/*
 * Checks a tile map against what a level needs and gives back one line of text per fault, so that
 * a single run shows many mistakes. The checks reach the objects through LevelFile and share the
 * list m_faults, which grows through fault. Most go through counted, which tests the numbering of
 * a group and hands on only the objects that have the required properties. The checks that follow
 * can then read those properties and test whether the frames, groups or objects they name exist.
 * An empty result means that no fault was found.
 */
#include "level/LevelMapCheck.h"

#include <algorithm>
#include <initializer_list>

#include "level/LevelFile.h"
#include "level/MissionManager.h"
#include "level/layser.h"
#include "scene/SpriteFrame.h"
#include "scene/TileMap.h"
#include "state/GameTypes.h"

namespace {

using Keys = std::initializer_list<const char*>;

// Each enemy of a wave is built into its pool as the level loads: a count beyond this is a broken file.
constexpr int kMostOfOneEntry = 500;

std::string quoted(const std::string& name) {
    return '"' + name + '"';
}

class Checker {
public:
    Checker(const eng::TileMap& tileMap, const std::string& path)
        : m_tileMap(tileMap), m_file(tileMap), m_path(path) {}

    std::vector<std::string> run() {
        checkFrame();
        checkBuildSprites();
        checkAward();
        checkMissions();
        checkObjects();
        checkTraps();
        checkCamera();
        checkAreas();
        checkWaveAreas();
        // The list is moved out instead of copied, so a Checker is good for one run.
        return std::move(m_faults);
    }

private:
    void checkFrame() {
        if (!m_tileMap.layer("background")) fault("the tile layer \"background\" is missing");
        // LevelFile reads a missing group as an empty one, so without this test the later checks
        // would pass over it in silence.
        for (const char* group : {"hero", "collide_people", "collide_bullet", "award", "task"}) {
            if (!m_file.hasGroup(group)) fault("the group " + quoted(group) + " is missing");
        }
    }

    void checkBuildSprites() {
        for (const std::string& group : m_file.numberedGroups("buildlayer")) {
            for (const MapObject& sprite : m_file.numbered(group, "build")) {
                const std::string frame = sprite.text("filename");
                // The order matters: a sprite without a filename is reported as lacking it, and
                // not a second time for an unknown frame.
                if (require(sprite, {"filename"}) && !eng::frames::find(frame)) {
                    dangling(sprite, "frame", frame);
                }
            }
        }
    }

    void checkAward() {
        for (const MapObject& award : m_file.all("award")) {
            require(award, {"coin", "diamond", "name1", "name2"});
            // A missing name1 reads as 0, which could pass for a kind that needs a count, so its
            // presence is tested first.
            if (award.has("name1") && award.integer("name1") < kStufCount) require(award, {"num1"});
            if (award.has("name2") && award.integer("name2") < kStufCount) require(award, {"num2"});
        }
    }

    void checkMissions() {
        // A missing group has already been reported by checkFrame; only one that exists without
        // objects is reported here.
        if (m_file.hasGroup("task") && m_file.all("task").empty()) fault("the group \"task\" is empty");
        for (const MapObject& task : counted("task", {"missiontype"})) {
            // The time is read before it is known to be needed. If it is missing it reads as 0,
            // and the require below reports it for escape missions.
            const MissionType type = missionTypeOf(task.text("missiontype"), task.number("time"));
            if (type == MissionType::None) {
                dangling(task, "mission type", task.text("missiontype"));
                // Without a known type there is no telling whether the task needs a time or a
                // number.
                continue;
            }
            require(task, {isEscape(type) ? "time" : "num"});
            if (type == MissionType::Kill && require(task, {"type"}) &&
                MissionManager::getID(task.text("type")) == MissionManager::kNoEnemy) {
                dangling(task, "enemy", task.text("type"));
            }
        }
    }

    void checkObjects() {
        for (const char* group :
             {"tiedoor", "biochemistry", "npcsave", "waterarea", "bindinglocksight", "endless"}) {
            // No property is required of these groups, so this tests their numbering alone.
            counted(group, {});
        }
        counted("colidegate", {"open", "gatename"});
        counted("npcget", {"npcname"});
        counted("boomarea", {"myname"});
        counted("sceneanimation", {"type"});
        counted("collect", {"objectname", "bindcolide"});
        counted("drops", "drop", {"dropname"});
        // Taken in file order, so the names of these objects need not be numbered.
        for (const MapObject& turret : m_file.all("paota_point")) require(turret, {"plist"});
    }

    void checkTraps() {
        const auto traps = counted("traps", "trap", {"objecttype", "objectname"});
        for (const MapObject& trap : traps) {
            // Only lasers need a direction. A missing one would read as 0, so require has to come
            // before the test of the value.
            if (trapKindOf(trap.text("objecttype")) == TrapKind::Laser && require(trap, {"direction"}) &&
                !isLaserDirection(trap.integer("direction"))) {
                dangling(trap, "laser direction", trap.text("direction"));
            }
        }
        // A key that names no trap is no fault: it stays in play and wakes nothing.
        counted("trapkey", {"trapname"});
    }

    void checkCamera() {
        for (const MapObject& area : counted("cameraevent", {"linkevent"})) {
            requireObject(area, "linkevent", "camerachild");
        }
        const auto events = m_file.all("camerachild");
        for (const MapObject& event : events) {
            require(event, {"delaytime"});
            // An event may go without a linkevent; that is how a chain ends.
            if (binds(event, "linkevent")) requireObject(event, "linkevent", "camerachild");

            MapObject last = event;
            // Follows the links for at most as many steps as there are events. A chain without a
            // loop runs out sooner: a, b, c takes two steps among three events. If a and b name
            // each other, two steps lead from a back to a, which still has a link, and the fault
            // is reported. A link to an event that does not exist gives an empty object, which
            // ends the walk without a second fault.
            for (size_t pans = 0; pans < events.size() && binds(last, "linkevent"); ++pans) {
                last = m_file.find("camerachild", last.text("linkevent"));
            }
            if (binds(last, "linkevent"))
                fault(event.name() + " starts a chain of camera events with no end");
        }
    }

    void checkAreas() {
        for (const MapObject& area : counted("lockkey", {"colidename"})) requireGroup(area, "colidename");
        // An instant switch that names no gate is no fault: it stays in play and opens nothing. One that is
        // held still needs its gate, or its bar would fill and stay full while the hero waits for nothing.
        for (const MapObject& area : counted("gateswitch", {"gatename", "need"})) {
            if (area.integer("need") != 0) requireObject(area, "gatename", "colidegate");
        }
        for (const MapObject& area : counted("arrowshow", {})) checkHint(area);
        // These are the objects that binddirection refers to by name, so they are not held to a
        // numbering.
        for (const MapObject& hint : m_file.all("direction")) checkHint(hint);
        // The group is optional, but once it is there both objects must be in it.
        if (!m_file.hasGroup("teachgatearea")) return;
        for (const char* name : {"teachgatearea1", "teachmovetarget"}) {
            if (!m_file.find("teachgatearea", name).exists()) lacks("teachgatearea", name);
        }
    }

    void checkHint(const MapObject& hint) {
        const std::string text = hint.text("direction");
        // Looks for the word anywhere in the text, so a combined direction such as "leftup"
        // passes.
        const auto named = [&](const char* word) { return text.find(word) != std::string::npos; };
        if (require(hint, {"direction"}) &&
            std::ranges::none_of(Keys{"up", "left", "down", "right"}, named)) {
            dangling(hint, "direction", text);
        }
    }

    void checkWaveAreas() {
        for (const MapObject& area :
             counted("event_enemy", {"entryname", "bindcolide", "bindgate", "bindcamera", "binddirection"})) {
            // The four bind properties must be present but may be empty, which means that the area
            // binds nothing of that kind.
            if (binds(area, "bindgate")) requireObject(area, "bindgate", "colidegate");
            if (binds(area, "bindcamera")) requireObject(area, "bindcamera", "camerachild");
            if (binds(area, "binddirection")) requireObject(area, "binddirection", "direction");
            if (binds(area, "bindcolide")) {
                requireGroup(area, "bindcolide");
                // The walls of the group must be numbered after the group itself. If the group is
                // missing, this adds no second fault, since both counts are then 0.
                counted(area.text("bindcolide"), {});
            }

            // The entry name is a stem: "cave" stands for the groups "cave1", "cave2" and so on.
            // If there is none, the fault names "cave1", the first one looked for.
            const auto waves = m_file.numberedGroups(area.text("entryname"));
            if (waves.empty()) dangling(area, "wave group", area.text("entryname") + "1");
            for (const std::string& wave : waves) checkWave(wave);
        }
        // Waves of this stem are checked whether or not an area names them.
        for (const std::string& wave : m_file.numberedGroups("entry_enemy")) checkWave(wave);
    }

    void checkWave(const std::string& group) {
        if (m_file.all(group).empty()) fault("the wave " + quoted(group) + " is empty");
        for (const MapObject& entry :
             counted(group, "entry_time", {"delay", "hold", "monster", "num", "time"})) {
            const int count = entry.integer("num");
            // Both ends are allowed: 0 and 500 pass, while -1 and 501 are reported.
            if (count >= 0 && count <= kMostOfOneEntry) continue;
            fault(entry.name() + " of " + group + " sends " + std::to_string(count) + " enemies, not 0 to " +
                  std::to_string(kMostOfOneEntry));
        }
    }

    // The objects of a group that is numbered from 1 to its size. Those that lack a key are left out, so that
    // one mistake is reported once.
    std::vector<MapObject> counted(const std::string& group, const std::string& stem, Keys keys) {
        std::vector<MapObject> objects = m_file.numbered(group, stem);
        // The numbered objects end at the first gap, while all counts the whole group. With trap1,
        // trap2 and trap4 that is 2 against 3, so trap3 is reported as lacking. An object with an
        // unnumbered name raises the total in the same way.
        if (objects.size() < m_file.all(group).size())
            lacks(group, stem + std::to_string(objects.size() + 1));
        // Entries have the same names in each wave, so the fault has to say which wave is meant.
        const std::string where = stem == "entry_time" ? " of " + group : "";
        // The predicate also records the faults. That works because it is applied exactly once to
        // each object.
        std::erase_if(objects, [&](const MapObject& object) { return !require(object, keys, where); });
        return objects;
    }
    std::vector<MapObject> counted(const std::string& group, Keys keys) {
        return counted(group, group, keys);
    }

    bool require(const MapObject& object, Keys keys, const std::string& where = "") {
        // Comparing the number of faults lets the loop report all the missing keys instead of
        // stopping at the first. Only presence counts here: a property with empty text passes.
        const size_t before = m_faults.size();
        for (const char* key : keys) {
            if (!object.has(key)) fault(object.name() + where + " lacks the property " + quoted(key));
        }
        return m_faults.size() == before;
    }

    static bool binds(const MapObject& object, const char* key) { return !object.text(key).empty(); }

    void requireObject(const MapObject& object, const char* key, const std::string& group) {
        if (!m_file.find(group, object.text(key)).exists())
            dangling(object, group + " object", object.text(key));
    }

    void requireGroup(const MapObject& object, const char* key) {
        if (!m_file.hasGroup(object.text(key))) dangling(object, "wall group", object.text(key));
    }

    void dangling(const MapObject& object, const std::string& what, const std::string& name) {
        fault(object.name() + " names the " + what + " " + quoted(name) + ", which does not exist");
    }
    void lacks(const std::string& group, const std::string& name) {
        fault("the group " + quoted(group) + " lacks the object " + quoted(name));
    }
    void fault(const std::string& text) { m_faults.push_back(m_path + ": " + text); }

    // A reference, as in m_file, so the tile map must live as long as the Checker.
    const eng::TileMap& m_tileMap;
    LevelFile m_file;
    std::string m_path;
    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<std::string> checkLevelMap(const eng::TileMap& tileMap, const std::string& path) {
    // The Checker is a temporary that ends with this statement; the list outlives it because run
    // has moved it out.
    return Checker(tileMap, path).run();
}
