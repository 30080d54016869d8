// The painter's colours, gradients and filters.
#include <map>

#include "art/Painter.h"
#include "core/Text.h"
#include "look/Palette.h"

namespace bake {
namespace {

std::string colorAttributes(const char* color, const char* opacity, const Rgba& value) {
    return format(" %s='%s' %s='%g'", color, value.rgbText().c_str(), opacity, value.alpha);
}

/// Draws the result so far over a blurred copy of its shape in one colour.
std::string halo(double x, double y, double radius, const Rgba& color) {
    // The first step moves nothing; it only names the result so far. The matrix then sets every
    // pixel to the one colour and keeps the alpha, multiplied by the colour's own. The composite
    // is the last step, so a following halo surrounds this one as well.
    return format(
        "<feOffset result='lit'/><feColorMatrix values='0 0 0 0 %g 0 0 0 0 %g 0 0 0 0 %g 0 0 0 %g 0'/>"
        "<feGaussianBlur stdDeviation='%g'/><feOffset dx='%g' dy='%g' result='halo'/>"
        "<feComposite in='lit' in2='halo'/>",
        color.red, color.green, color.blue, color.alpha, radius / 2, x, y);
}

std::string multiplyBy(double red, double green, double blue) {
    return format("<feColorMatrix values='%g 0 0 0 0 0 %g 0 0 0 0 0 %g 0 0 0 0 0 1 0'/>", red, green, blue);
}

}  // namespace

// A value is passed through, made into a gradient if it holds a colon, or looked up as one colour
// whose alpha goes into a separate opacity attribute. Each gradient call adds a new definition,
// even for a value seen before.
std::string Painter::paint(const char* property, const std::string& value, const Line& line) {
    if (value == "none" || value.starts_with("url(")) return format(" %s='%s'", property, value.c_str());
    if (value.find(':') != std::string::npos)
        return format(" %s='%s'", property, gradient(value, line).c_str());
    return colorAttributes(property, format("%s-opacity", property).c_str(), m_palette.color(value, line));
}

/// Reads "[direction:]colour[@percent]:colour...".
std::string Painter::gradient(const std::string& value, const Line& line) {
    static const std::map<std::string, const char*> kDirections = {
        {"v", " x2='0' y2='1'"}, {"h", " x2='1' y2='0'"}, {"d", " x2='1' y2='1'"}, {"r", ""}};
    std::vector<std::string> stops = split(value, ':');
    std::string direction = "v";
    // The direction may be left out and is then vertical. A first part equal to one of these keys
    // is read as a direction, not as a colour.
    if (kDirections.contains(stops.front())) {
        direction = stops.front();
        stops.erase(stops.begin());
    }
    // This also keeps the division by the number of stops less one from being by zero.
    if (stops.size() < 2) line.fail("a gradient needs two colours");
    std::string content;
    for (size_t i = 0; i < stops.size(); ++i) {
        const std::vector<std::string> parts = split(stops[i], '@');
        // Stops without a percentage are spread by position: three give 0, 0.5 and 1. In
        // "h:#fff@20:#000" the offsets are 0.2 and 1.
        const double offset =
            parts.size() > 1 ? line.toNumber(parts[1]) / 100 : double(i) / double(stops.size() - 1);
        content += format("<stop offset='%g'", offset) +
                   colorAttributes("stop-color", "stop-opacity", m_palette.color(parts[0], line)) + "/>";
    }
    return define(direction == "r" ? "radialGradient" : "linearGradient", kDirections.at(direction), content);
}

// Each step works on the result of the one before, so the order matters. Colour is taken out
// before the tint multiplies it, and glow and shadow come last so that they keep their own
// colours.
std::string Painter::filter(const Line& line) {
    std::string steps;
    if (line.flag("grey") || line.has("tint")) steps += "<feColorMatrix type='saturate' values='0'/>";
    if (line.has("tint")) {
        const Rgba tint = m_palette.color(line.text("tint"), line);
        steps += multiplyBy(tint.red, tint.green, tint.blue);
    }
    if (const double factor = line.number("bright", 1); factor != 1)
        steps += multiplyBy(factor, factor, factor);
    if (line.flag("blur")) steps += format("<feGaussianBlur stdDeviation='%g'/>", line.number("blur", 0) / 2);
    if (line.has("glow")) {
        const std::vector<std::string> parts = split(line.text("glow"), ',');
        if (parts.size() != 2) line.fail("write glow=RADIUS,COLOUR");
        const double radius = line.toNumber(parts[0]);
        const Rgba color = m_palette.color(parts[1], line);
        // A tight halo inside a wide one: radius 8 gives blur deviations of 2 and 4.
        steps += halo(0, 0, radius / 2, color) + halo(0, 0, radius, color);
    }
    if (line.flag("shadow")) {
        const double distance = line.number("shadow", 0);
        // A shadow of 10 falls 7 lower with a blur deviation of 5.
        steps += halo(0, distance * 0.7, distance, {0, 0, 0.03, 0.6});
    }
    if (steps.empty()) return {};
    // The region is fixed and large because the default one, tied to the bounding box, would cut
    // off wide halos. Without sRGB the factors would act on linear light and give other colours.
    const char* region =
        " filterUnits='userSpaceOnUse' x='-4000' y='-4000' width='8000' height='8000' "
        "color-interpolation-filters='sRGB'";
    return " filter='" + define("filter", region, steps) + "'";
}

std::string Painter::define(const std::string& tag, const std::string& attributes,
                            const std::string& content) {
    const std::string id = format("made%d", m_definitionCount++);
    m_definitions += "<" + tag + " id='" + id + "'" + attributes + ">" + content + "</" + tag + ">";
    return "url(#" + id + ")";
}

}  // namespace bake
