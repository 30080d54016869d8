/*
 * Reads SVG files into named pictures and packs some of them into a sprite sheet. Each nested svg
 * element of a file becomes a picture with its own standalone markup, made of the shared
 * definitions read so far and its own children. Rendering is put off until an image is asked for.
 * Names are shared by all the files, so lookups and glow references work across them, and the
 * errors carry the path and row of the picture concerned.
 */
#include "levels/Scenery.h"

#include <tinyxml.h>

#include <cstdio>
#include <set>

#include "core/Job.h"
#include "core/Sheet.h"
#include "core/Svg.h"
#include "core/Text.h"

namespace bake::levels {
namespace {

std::string markupOf(const TiXmlNode& node) {
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.CStr();
}

Picture readPicture(const TiXmlElement& element, const std::string& definitions, const std::string& path) {
    // A missing attribute reads as an empty string, so the string assignments and sscanf below
    // never get a null pointer.
    const auto attribute = [&](const char* key) {
        return element.Attribute(key) ? element.Attribute(key) : "";
    };
    Picture picture;
    picture.name = attribute("id");
    picture.where = {path, element.Row()};
    picture.cover = element.Attribute("data-cover") != nullptr;
    picture.glow = attribute("data-glow");
    // The foot is optional: without the attribute nothing is scanned and the picture keeps its
    // default.
    std::sscanf(attribute("data-foot"), "%d %d", &picture.foot.x, &picture.foot.y);

    Box& view = picture.view;
    // All four numbers must be read and the box must not be empty, so a missing viewBox fails here
    // too.
    if (std::sscanf(attribute("viewBox"), "%d %d %d %d", &view.x, &view.y, &view.width, &view.height) != 4 ||
        view.empty()) {
        throw Error(picture.where, picture.name + " needs a viewBox of four whole numbers");
    }
    if (!picture.isProp() && (view.width % kCell != 0 || view.height % kCell != 0)) {
        throw Error(picture.where, picture.name + " lies flat, so it must be a whole number of cells");
    }
    // The definitions go ahead of the picture's own children, so that each picture can be rendered
    // without the rest of its file.
    picture.svg =
        format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='%s'>", attribute("viewBox")) + definitions;
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        picture.svg += markupOf(*child);
    }
    picture.svg += "</svg>";
    return picture;
}

}  // namespace

const Image& Picture::image() const {
    // Rendered on the first call and kept, so later calls return the same image and a picture
    // nobody asks for costs no rendering.
    if (!m_image) m_image = renderSvg(svg, view, where);
    return *m_image;
}

Scenery::Scenery(Job& job) {
    for (const std::string& path : job.sources("levels/scenery/", ".svg")) load(path, job.read(path));
}

void Scenery::load(const std::string& path, const std::string& text) {
    TiXmlDocument document;
    document.Parse(text.c_str());
    if (document.Error() || !document.RootElement())
        throw Error({path, document.ErrorRow()}, document.ErrorDesc());

    std::string definitions;
    for (auto* element = document.RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        if (std::string_view(element->Value()) != "svg") {
            // Anything that is not an svg element is added to the definitions of the pictures
            // after it. A picture does not get what stands below it in the file.
            definitions += markupOf(*element);
            continue;
        }
        const Picture picture = readPicture(*element, definitions, path);
        // The emplace leaves an existing entry alone and reports false, which catches a name used
        // twice in one file or in two.
        if (!m_pictures.emplace(picture.name, picture).second)
            throw Error(picture.where, picture.name + " is drawn twice");
    }
}

const Picture& Scenery::find(const std::string& name, const Line& user) const {
    const auto found = m_pictures.find(name);
    if (found == m_pictures.end()) user.fail("there is no picture \"" + name + "\"");
    return found->second;
}

void Scenery::writeSheet(Job& job, const std::string& base) const {
    // A set, because several pictures may share a glow and a glow may itself be a prop, yet each
    // should be in the sheet once.
    std::set<std::string> sprites;
    for (const auto& [name, picture] : m_pictures) {
        if (picture.isProp()) sprites.insert(name);
        if (picture.glow.empty()) continue;
        // Checked here and not while loading, since the glow may be drawn further down or in a
        // file read later.
        if (!m_pictures.contains(picture.glow))
            throw Error(picture.where, "there is no picture \"" + picture.glow + "\"");
        sprites.insert(picture.glow);
    }
    Sheet sheet;
    for (const std::string& name : sprites)
        sheet.add(m_pictures.at(name).frameName(), m_pictures.at(name).image());
    sheet.write(job, base);
}

}  // namespace bake::levels
