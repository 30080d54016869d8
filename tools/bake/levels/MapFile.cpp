/*
 * Collects the layers and objects of a map in memory and turns them into TMX text at the end.
 * Objects go into groups held by name in a sorted map, and an object's number is derived from the
 * size of its group at that moment, so the order of the adding calls decides the names. The final
 * step first checks the tiles against the tile set, then writes the set, the layers and the
 * groups, and puts the header in front last because it needs the finished id counters.
 */
#include "levels/MapFile.h"

#include <stdexcept>

#include "core/Text.h"

namespace bake::levels {
namespace {

std::string layerXml(const std::string& name, const Grid<TileId>& tiles, int id) {
    const Box& bounds = tiles.bounds();
    std::string xml =
        format(" <layer id=\"%d\" name=\"%s\" width=\"%d\" height=\"%d\">\n  <data encoding=\"csv\">", id,
               name.c_str(), bounds.width, bounds.height);
    for (const Point cell : cellsOf(bounds)) {
        // The comma goes before a value, and the cell at 0,0 has none, so commas stand only
        // between values. The line break at column 0 puts each row on its own line.
        if (cell != Point{}) xml += ',';
        if (cell.x == 0) xml += '\n';
        xml += std::to_string(tiles[cell]);
    }
    return xml + "\n</data>\n </layer>\n";
}

std::string propertiesXml(const MapFile::Properties& properties) {
    if (properties.empty()) return "";
    std::string xml = "<properties>";
    for (const auto& [key, value] : properties) {
        xml +=
            format("<property name=\"%s\" value=\"%s\"/>", escapeXml(key).c_str(), escapeXml(value).c_str());
    }
    return xml + "</properties>";
}

}  // namespace

void MapFile::addLayer(std::string name, Grid<TileId> tiles) {
    m_layers.emplace_back(std::move(name), std::move(tiles));
}

void MapFile::addNamed(const std::string& group, const std::string& name, const Box& box,
                       Properties properties) {
    m_groups[group].push_back({name, box, std::move(properties)});
}

std::string MapFile::addNumbered(const std::string& group, const std::string& stem, const Box& box,
                                 Properties properties) {
    // The number must be taken before the object is added, since adding it raises the next number.
    // In a group that holds two objects, the stem "drop_" gives "drop_3".
    std::string name = stem + nextNumber(group);
    addNamed(group, name, box, std::move(properties));
    return name;
}

std::string MapFile::add(const std::string& group, const Box& box, Properties properties) {
    return addNumbered(group, group, box, std::move(properties));
}

std::string MapFile::nextNumber(const std::string& group) const {
    const auto found = m_groups.find(group);
    // Looks the group up without creating it, so asking for a number leaves no empty group in the
    // map. Objects from addNamed count too, whatever they are called.
    return std::to_string(found == m_groups.end() ? 1 : found->second.size() + 1);
}

std::string MapFile::xml(const TileSet& tiles) const {
    // The game refuses a map with a tile that its set does not hold.
    for (const auto& [name, layer] : m_layers) {
        for (const Point cell : cellsOf(layer.bounds())) {
            // A number equal to the count still passes: with 5 tiles in the set, 5 is accepted and
            // 6 stops the bake.
            if (layer[cell] <= tiles.count()) continue;
            throw std::runtime_error(
                format("layer \"%s\" has the tile %u at column %d, row %d, which the tile set "
                       "\"%s\" does not hold",
                       name.c_str(), layer[cell], cell.x, cell.y, tiles.name().c_str()));
        }
    }
    std::string body = tiles.xml();
    // Layers and groups draw on one counter, objects on another across all groups. Both end one
    // past the last id used, which is what the header's next ids need: two layers and three groups
    // take 1 to 5 and leave 6.
    int layerId = 1, objectId = 1;
    for (const auto& [name, layer] : m_layers) body += layerXml(name, layer, layerId++);
    // Hidden, so that a map editor opens on the picture and not on hundreds of outlines.
    for (const auto& [name, objects] : m_groups) {
        body += format(" <objectgroup id=\"%d\" visible=\"0\" name=\"%s\">\n", layerId++,
                       escapeXml(name).c_str());
        for (const auto& [objectName, box, properties] : objects) {
            body += format("  <object id=\"%d\" name=\"%s\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\">",
                           objectId++, escapeXml(objectName).c_str(), box.x, box.y, box.width, box.height);
            body += propertiesXml(properties) + "</object>\n";
        }
        body += " </objectgroup>\n";
    }
    // The first layer gives the size of the map, so a layer must have been added before this is
    // called.
    const Box& bounds = m_layers.front().second.bounds();
    return format(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
               "renderorder=\"right-down\" width=\"%d\" height=\"%d\" tilewidth=\"%d\" tileheight=\"%d\" "
               "nextlayerid=\"%d\" nextobjectid=\"%d\">\n",
               bounds.width, bounds.height, kCell, kCell, layerId, objectId) +
           body + "</map>\n";
}

}  // namespace bake::levels
