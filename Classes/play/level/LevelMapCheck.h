#pragma once

#include <string>
#include <vector>

namespace eng {
class TileMap;
}

// Everything that makes a level file unplayable, one line for each fault, naming the file and the object:
// a missing group, layer or property, a gap in a numbered group, an empty wave, a name that points at
// nothing. The frames of the map sheet must be loaded.
std::vector<std::string> checkLevelMap(const eng::TileMap& tileMap, const std::string& path);
