#pragma once

#include <map>
#include <optional>
#include <string>

#include "levels/Grid.h"

namespace bake {
class Job;
}

namespace bake::levels {

/// One drawing of levels/scenery/*.svg. A prop stands up among the actors; any other picture lies flat and is
/// cut into tiles.
class Picture {
public:
    std::string name;
    /// The drawing's bounds. A prop's origin is the front left corner of its foot.
    Box view;
    /// The width and depth of the ground that a prop stands on.
    Point foot;
    /// The prop stops shots as well as walkers.
    bool cover = false;
    /// The picture of the light that the prop throws on the floor, if any.
    std::string glow;
    std::string svg;
    Location where;

    bool isProp() const { return foot.x > 0; }
    Point cells() const { return {view.width / kCell, view.height / kCell}; }
    std::string frameName() const { return name + ".png"; }
    /// Rendered at the first call.
    const Image& image() const;

private:
    mutable std::optional<Image> m_image;
};

/// Every picture that a level can use, by name.
class Scenery {
public:
    explicit Scenery(Job& job);

    /// Fails on the line that asks for an unknown picture.
    const Picture& find(const std::string& name, const Line& user) const;
    /// Writes the sprite sheet that the maps' build objects name: the props and their lights.
    void writeSheet(Job& job, const std::string& base) const;

private:
    void load(const std::string& path, const std::string& text);

    std::map<std::string, Picture> m_pictures;
};

}  // namespace bake::levels
