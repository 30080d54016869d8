#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Value.h"

namespace eng {
class TileMap;
}

// A view of one object of a level file. A property that is missing reads as 0 or as empty text.
class MapObject {
public:
    explicit MapObject(const eng::ValueMap& properties) : m_pProperties(&properties) {}

    bool exists() const { return !m_pProperties->empty(); }
    bool has(std::string_view key) const { return m_pProperties->contains(key); }
    std::string text(std::string_view key) const { return m_pProperties->get(key).asString(); }
    float number(std::string_view key) const { return m_pProperties->get(key).asFloat(); }
    int integer(std::string_view key) const { return m_pProperties->get(key).asInt(); }

    std::string name() const { return text("name"); }
    eng::Vec2 corner() const { return {number("x"), number("y")}; }  // lower left
    eng::Rect rect() const { return {number("x"), number("y"), number("width"), number("height")}; }
    const eng::ValueMap& properties() const { return *m_pProperties; }

private:
    const eng::ValueMap* m_pProperties;
};

// The ways in which the objects of a file in LevelMapFormat (docs/level-maps.md) are reached. A missing group
// reads as an empty one.
class LevelFile {
public:
    explicit LevelFile(const eng::TileMap& tileMap) : m_tileMap(tileMap) {}

    bool hasGroup(const std::string& group) const;
    // The names "<stem>1", "<stem>2", ... for as long as such groups exist.
    std::vector<std::string> numberedGroups(const std::string& stem) const;

    // In file order.
    std::vector<MapObject> all(const std::string& group) const;
    // The first object of that name.
    MapObject find(const std::string& group, const std::string& name) const;
    // The objects "<stem>1", "<stem>2", ... up to the first gap. The stem defaults to the group's name.
    std::vector<MapObject> numbered(const std::string& group, const std::string& stem) const;
    std::vector<MapObject> numbered(const std::string& group) const { return numbered(group, group); }
    // The entries of one wave.
    std::vector<MapObject> wave(const std::string& group) const { return numbered(group, "entry_time"); }

private:
    const eng::TileMap& m_tileMap;
};

std::vector<eng::Rect> rectsOf(const std::vector<MapObject>& objects);
