/*
 * Reads a theme's lines into rims and materials that are looked up by name. The constructor makes
 * a single pass, so a line can name only rims and materials that stand above it. Materials keep
 * pointers to rims, pictures and other materials, and those into the theme's own maps stay valid
 * because a std::map does not move its entries. A name that is not found fails on the line that
 * uses it.
 */
#include "levels/Theme.h"

#include <charconv>

namespace bake::levels {
namespace {

const std::map<std::string, Ground> kGrounds = {
    {"floor", Ground::Floor}, {"shallows", Ground::Shallows}, {"pit", Ground::Pit}, {"wall", Ground::Wall}};

const std::map<std::string, Scatter Material::*> kScatters = {{"wear", &Material::wear},
                                                              {"litter", &Material::litter},
                                                              {"verge", &Material::verge},
                                                              {"clutter", &Material::clutter},
                                                              {"fittings", &Material::fittings}};

template <typename Map>
const auto& lookUp(const Map& map, const std::string& name, const Line& user, const char* kind) {
    // The result is a reference into the map, and callers keep its address, so it must never
    // become a copy.
    const auto found = map.find(name);
    if (found == map.end()) user.fail("\"" + name + "\" is not " + kind);
    return found->second;
}

uint32_t readColor(const Line& line) {
    std::string digits = line.text("color");
    if (digits.size() == 6) digits += "ff";
    uint32_t color = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hexadecimal digit, so "12345g78" ends
    // early and fails, as does a "0x" prefix. "c08040" has become "c08040ff" by now and gives
    // 0xC08040FF, which is opaque.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, color, 16).ptr != end) {
        line.fail("a band needs a pattern, or a color of six or eight hexadecimal digits");
    }
    return color;
}

}  // namespace

Theme::Theme(const Lines& source, const Scenery& scenery) : m_scenery(scenery) {
    for (const Line& line : source) {
        if (line.keyword == "rim") {
            m_rims[line.arg(0)] = readRim(line);
        } else if (line.keyword == "terrace") {
            Material terrace;
            terrace.ground = Ground::Wall;
            for (size_t i = 1; i < line.args.size(); ++i) {
                terrace.buildings.push_back(&material(line.arg(i), line));
                // A terrace has no face of its own, so this also turns away a terrace inside a
                // terrace.
                if (!terrace.buildings.back()->face) line.fail(line.arg(i) + " is not a wall");
            }
            if (terrace.buildings.empty()) line.fail("a terrace names the walls of its buildings");
            m_materials[line.arg(0)] = terrace;
        } else {
            m_materials[line.arg(0)] =
                readMaterial(line, lookUp(kGrounds, line.keyword, line, "a kind of material"));
        }
    }
}

const Material& Theme::material(const std::string& name, const Line& user) const {
    return lookUp(m_materials, name, user, "a material of this theme");
}

const Rim& Theme::rim(const std::string& name, const Line& user) const {
    return lookUp(m_rims, name, user, "a rim of this theme");
}

Rim Theme::readRim(const Line& line) const {
    Rim rim;
    for (const Line& child : line.children) {
        child.allowOnly({"color", "pattern", "drag"});
        const std::vector<double> drag = child.numbers("drag", {0, 0});
        Band band{child.number(0), {static_cast<int>(drag[0]), static_cast<int>(drag[1])}};
        // A pattern wins over a color: if a band has both, the color is not even read.
        if (child.has("pattern")) {
            band.pattern = &m_scenery.find(child.text("pattern"), child);
        } else {
            band.color = readColor(child);
        }
        rim.push_back(band);
    }
    return rim;
}

Material Theme::readMaterial(const Line& line, Ground ground) const {
    line.allowOnly({"texture", "face", "rim", "pitched"});
    Material material;
    material.ground = ground;
    // The materials read so far set the rank: 0 for the first, 2 for the third. A floor's rim is
    // therefore drawn against floors listed above it, and reordering a theme's lines changes its
    // borders.
    material.rank = static_cast<int>(m_materials.size());
    if (ground != Ground::Shallows)
        material.texture = &m_scenery.find(line.text("texture", line.arg(0)), line);
    material.pitched = line.flag("pitched");
    if (ground == Ground::Wall) material.face = &m_scenery.find(line.text("face"), line);
    // Shallows look up a rim even if the line has none, because TilePainter::poolTile dereferences
    // it without a test.
    if (ground == Ground::Shallows || line.has("rim")) material.rim = &rim(line.text("rim"), line);

    for (const Line& child : line.children) {
        Scatter& scatter = material.*lookUp(kScatters, child.keyword, child, "something to scatter");
        // A repeated keyword replaces the percentage but adds to the pictures.
        scatter.percent = child.integer(0);
        for (size_t i = 1; i < child.args.size(); ++i) {
            const Picture& picture = m_scenery.find(child.arg(i), child);
            // Fails both ways: for a prop outside clutter and for a flat picture in it.
            if (picture.isProp() != (&scatter == &material.clutter))
                child.fail("clutter is props, and the rest lies flat");
            scatter.pictures.push_back(&picture);
        }
    }
    return material;
}

}  // namespace bake::levels
