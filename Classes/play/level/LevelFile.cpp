/*
 * Finds the groups and objects of a tile map by name or by running number. The MapObjects it gives
 * out only point at properties held elsewhere, so the tile map must outlive them.
 */
#include "level/LevelFile.h"

#include "scene/TileMap.h"

bool LevelFile::hasGroup(const std::string& group) const {
    return m_tileMap.objectGroup(group) != nullptr;
}

std::vector<std::string> LevelFile::numberedGroups(const std::string& stem) const {
    std::vector<std::string> groups;
    // Stops at the first missing number: with groups 1, 2 and 4 only the first two are given.
    for (int number = 1; hasGroup(stem + std::to_string(number)); ++number) {
        groups.push_back(stem + std::to_string(number));
    }
    return groups;
}

std::vector<MapObject> LevelFile::all(const std::string& group) const {
    const eng::ObjectGroup* found = m_tileMap.objectGroup(group);
    return found ? std::vector<MapObject>(found->objects.begin(), found->objects.end())
                 : std::vector<MapObject>{};
}

MapObject LevelFile::find(const std::string& group, const std::string& name) const {
    // Static because the MapObject keeps a pointer to it after the return; a local map would leave
    // that pointer dangling.
    static const eng::ValueMap kNone;
    const eng::ObjectGroup* found = m_tileMap.objectGroup(group);
    return MapObject(found ? found->object(name) : kNone);
}

std::vector<MapObject> LevelFile::numbered(const std::string& group, const std::string& stem) const {
    std::vector<MapObject> objects;
    for (int number = 1;; ++number) {
        const MapObject object = find(group, stem + std::to_string(number));
        // An object without properties counts as missing and ends the list too.
        if (!object.exists()) return objects;
        objects.push_back(object);
    }
}

std::vector<eng::Rect> rectsOf(const std::vector<MapObject>& objects) {
    std::vector<eng::Rect> rects;
    for (const MapObject& object : objects) rects.push_back(object.rect());
    return rects;
}
