#pragma once

#include "scene/Node.h"

namespace eng {

/// Builds the node tree of a scene file (docs/formats.md); its timeline loads apart, with Timeline::load.
/// Never null: a file that is missing or malformed is reported and gives an empty node.
///
/// "sprite" is a Sprite, "text" a Label, "atlas" an AtlasLabel, "bitmapText" a BitmapLabel (those three are
/// TextNodes), "button" a Button, "bar" a ProgressSprite, "panel" a Widget, "scroll" a ScrollView, "pages" a
/// PageView, "field" a TextField and "particles" Particles.
RefPtr<Node> loadScene(std::string_view file);

}  // namespace eng
