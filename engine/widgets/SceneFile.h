#pragma once

#include "scene/Node.h"

namespace eng {

/// Builds the node tree of a scene file (docs/formats.md); its timeline loads apart, with Timeline::load.
/// A file that is missing or malformed, that includes itself or holds an unknown type stops the program with
/// its name and the node's (see sceneDocument).
///
/// "sprite" is a Sprite, "text" a Label, "atlas" an AtlasLabel, "bitmapText" a BitmapLabel (those three are
/// TextNodes), "button" a Button, "bar" a ProgressSprite, "panel" a Widget, "scroll" a ScrollView, "pages" a
/// PageView, "field" a TextField and "particles" Particles.
RefPtr<Node> loadScene(std::string_view file);

}  // namespace eng
