#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "levels/Scenery.h"

namespace bake::levels {

/// One stripe of a rim: the outside of a region, grown by `width` and dragged along `drag`, painted over it.
struct Band {
    double width = 0;
    Point drag;
    /// 0xRRGGBBAA, unless there is a pattern.
    uint32_t color = 0;
    const Picture* pattern = nullptr;
};

/// What is drawn along the inside of a region's border: a kerb, a bank, a parapet, a wall's shadow.
using Rim = std::vector<Band>;

/// Pictures strewn at random, with so many tries to a hundred cells.
struct Scatter {
    int percent = 0;
    std::vector<const Picture*> pictures;
};

enum class Ground {
    Floor,
    Shallows,  ///< Lies over a floor and slows the hero.
    Pit,       ///< Stops walkers; shots fly over it.
    Wall,
};

struct Material {
    Ground ground = Ground::Floor;
    /// Of two floors that meet, the one of higher rank has its rim drawn.
    int rank = 0;
    /// Repeats over a floor, or over the top of a wall.
    const Picture* texture = nullptr;
    /// Repeats along the south side of a wall, and is as many cells high as the wall.
    const Picture* face = nullptr;
    bool pitched = false;
    /// Shallows have no texture: their bands are painted wherever the depth, in percent, is above the width.
    const Rim* rim = nullptr;

    Scatter wear;      ///< Stains and cracks, under everything else.
    Scatter litter;    ///< Small things on a floor or a roof.
    Scatter verge;     ///< Small things at the foot of walls.
    Scatter clutter;   ///< Props against walls.
    Scatter fittings;  ///< Windows, doors and signs on a face.

    /// Not empty for a terrace, which is divided into buildings of these materials.
    std::vector<const Material*> buildings;
};

/// The materials of one place, from levels/<name>.theme.
class Theme {
public:
    Theme(const Lines& source, const Scenery& scenery);

    const Material& material(const std::string& name, const Line& user) const;
    const Rim& rim(const std::string& name, const Line& user) const;

private:
    Rim readRim(const Line& line) const;
    Material readMaterial(const Line& line, Ground ground) const;

    const Scenery& m_scenery;
    std::map<std::string, Rim> m_rims;
    std::map<std::string, Material> m_materials;
};

}  // namespace bake::levels
