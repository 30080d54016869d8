#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "levels/TileSet.h"

namespace bake::levels {

/// A TMX map as it is built up: tile layers and object groups.
class MapFile {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    void addLayer(std::string name, Grid<TileId> tiles);
    void addGroup(const std::string& group) { m_groups[group]; }
    void addNamed(const std::string& group, const std::string& name, const Box& box,
                  Properties properties = {});
    /// Adds an object named by the stem and its number in the group, from 1, and gives that name.
    std::string addNumbered(const std::string& group, const std::string& stem, const Box& box,
                            Properties properties = {});
    /// The same for a group whose objects are named after it.
    std::string add(const std::string& group, const Box& box, Properties properties = {});
    /// The number that the group's next object will have.
    std::string nextNumber(const std::string& group) const;

    std::string xml(const TileSet& tiles) const;

private:
    struct Object {
        std::string name;
        Box box;
        Properties properties;
    };

    std::vector<std::pair<std::string, Grid<TileId>>> m_layers;
    std::map<std::string, std::vector<Object>> m_groups;
};

}  // namespace bake::levels
