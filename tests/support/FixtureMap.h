#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Value.h"

// A small level file, written in a few lines. It starts as a sound, empty field of 40-point tiles with the
// hero at kHeroStart; with no mission of its own it gets an escape that cannot be reached.
//     FixtureMap().add("waterarea", {400, 100, 80, 80}).mission("kill", {{"type", "all"}, {"num", 2}})
class FixtureMap {
public:
    static constexpr eng::Vec2 kHeroStart{200, 200};

    explicit FixtureMap(eng::Size size = {1600, 960});

    // Appends an object, named and numbered as its group asks unless the properties give a "name".
    FixtureMap& add(const std::string& group, const eng::Rect& rect, eng::ValueMap properties = {});
    FixtureMap& emptyGroup(const std::string& group);
    FixtureMap& without(const std::string& group);

    // Stops walkers and shots.
    FixtureMap& wall(const eng::Rect& rect);
    FixtureMap& mission(const std::string& type, eng::ValueMap properties, const eng::Rect& rect = {});
    // An area that starts the waves "<entryname>1", ... Bindings that are not given stay empty.
    FixtureMap& waveArea(const eng::Rect& rect, const std::string& entryname, eng::ValueMap bindings = {});
    // One entry of the wave group; by default a single enemy, at once.
    FixtureMap& spawn(const std::string& wave, const std::string& monster, eng::Vec2 at,
                      eng::ValueMap properties = {});

    std::string tmx() const;

private:
    struct Object {
        eng::Rect rect;
        eng::ValueMap properties;
    };

    std::string groupXml(const std::string& name, const std::vector<Object>& objects) const;

    eng::Size m_size;
    std::map<std::string, std::vector<Object>> m_groups;
    bool m_hasOwnMission = false;
};

// A square around a point.
constexpr eng::Rect around(eng::Vec2 centre, float side = 80) {
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}
