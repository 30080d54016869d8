#pragma once

#include "core/Value.h"

namespace eng {

/// The parsed contents of a scene file, read once. A scene that is missing, malformed, without a root or with
/// a number that no layout can use stops the program with the file's name and the node's: a screen built from
/// half a file could leave the player with no way on.
const Value& sceneDocument(std::string_view file);

}  // namespace eng
