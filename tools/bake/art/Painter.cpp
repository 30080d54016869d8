/*
 * Walks a tree of drawing lines and builds one SVG document from it, which is then rendered to an
 * image. Each line goes through draw, which works out its style, puts an optional outline beneath
 * it and hands it to placed; that recurses into groups, symbols and shapes. An outline is the same
 * walk made again with a swell above 0, in which shapes give plain silhouettes. Clip paths,
 * gradients and filters gather in m_definitions during the walk, so the body has to be complete
 * before the document is put together.
 */
#include "art/Painter.h"

#include <algorithm>
#include <cmath>

#include "art/Shape.h"
#include "art/Symbols.h"
#include "core/Svg.h"
#include "core/Text.h"
#include "look/Palette.h"
#include "rig/Portrait.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 60;
constexpr int kLargestSide = 2048;
constexpr const char* kInk = "ink";

// One list serves all keywords, so an attribute newly read by the painter or by a shape has to be
// added here too.
void checkAttributes(const Line& line) {
    line.allowOnly({"at",     "rotate", "scale",    "skew",  "opacity", "fill",    "stroke",  "width",
                    "edge",   "shade",  "dash",     "cap",   "evenodd", "outline", "ink",     "drop",
                    "glow",   "shadow", "blur",     "grey",  "tint",    "bright",  "r",       "cut",
                    "points", "pt",     "font",     "align", "fit",     "wrap",    "spacing", "stretch",
                    "slice",  "canvas", "centered", "pose",  "facing",  "pitch"});
}

// The attributes carry their own leading space, as they do for pathElement. Empty ones leave the
// content without a wrapper.
std::string group(const std::string& attributes, const std::string& content) {
    return attributes.empty() ? content : "<g" + attributes + ">" + content + "</g>";
}

std::string moved(double x, double y, const std::string& content) {
    return x == 0 && y == 0 ? content : group(format(" transform='translate(%g %g)'", x, y), content);
}

std::string pathElement(const std::string& data, const std::string& attributes) {
    return "<path d='" + data + "'" + attributes + "/>";
}

/// How much a line's own scale enlarges what it holds.
double magnification(const Line& line) {
    // The geometric mean of both factors: 4 and 1 give 2. The floor keeps placed from dividing by
    // zero when a scale is 0.
    const std::vector<double> scale = line.numbers("scale", {1, 1});
    return std::max(std::sqrt(std::abs(scale[0] * scale[1])), 0.01);
}

/// Scales, skews and turns the content about its origin, and puts that at (x, y) plus the line's `at`.
std::string transformed(const Line& line, double x, double y, const std::string& content) {
    const std::vector<double> at = line.numbers("at", {0, 0}), scale = line.numbers("scale", {1, 1});
    if (scale[0] == 0 || scale[1] == 0) return {};
    // SVG applies the rightmost transform first. Skew is negated so that a positive one leans the
    // top to the right, as y grows downwards.
    return group(format(" transform='translate(%g %g) rotate(%g) skewX(%g) scale(%g %g)'", x + at[0],
                        y + at[1], line.number("rotate", 0), -line.number("skew", 0), scale[0], scale[1]),
                 content);
}

}  // namespace

Image Painter::render(const Line& drawing, const Box& area) {
    if (area.empty() || std::max(area.width, area.height) > kLargestSide) {
        drawing.fail(format("a picture's sides are from 1 to %d points", kLargestSide));
    }
    // Only the text is cleared. The id counter runs on, so ids stay distinct from one picture to
    // the next.
    m_definitions.clear();
    Line whole = drawing;
    // The drawing's own line is treated as a group, whatever its keyword was, so its style and
    // transform apply to the lines under it.
    whole.keyword = "group";
    const std::string body = draw(whole, {});
    const std::string svg =
        format(
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
            "viewBox='%d %d %d %d' stroke-linejoin='round' stroke-linecap='round'>",
            area.x, area.y, area.width, area.height) +
        "<defs>" + m_definitions + "</defs>" + body + "</svg>";
    return renderSvg(svg, area, drawing.where);
}

Painter::Style Painter::styled(const Line& line, Style style) const {
    // The style is a copy, so the depth falls back when a branch ends. A use takes two levels, one
    // for its own line and one for the symbol's, and plain nested groups count as well.
    if (++style.depth > kDeepestNesting) line.fail("a symbol uses itself");
    style.fill = line.text("fill", line.keyword == "text" && style.fill == "none" ? "#fff" : style.fill);
    // Open lines and arcs take a fill only from their own line, never from a group around them.
    if (line.keyword == "line" || line.keyword == "arc") style.fill = line.text("fill", "none");
    // An `edge` gives both an ink stroke and its width: edge=3 draws ink 3 wide, while `stroke`
    // and `width` override either half.
    style.stroke = line.text("stroke", line.has("edge") ? kInk : style.stroke);
    style.strokeWidth = line.number("width", line.number("edge", style.strokeWidth));
    style.shade = line.number("shade", style.shade);
    return style;
}

std::string Painter::drawAll(const Lines& lines, const Style& style) {
    std::string svg;
    for (const Line& line : lines) svg += draw(line, style);
    return svg;
}

std::string Painter::draw(const Line& line, const Style& inherited) {
    if (line.keyword == "<") return line.arg(0) + "\n" + drawAll(line.children, inherited);
    checkAttributes(line);
    const Style style = styled(line, inherited);
    const double opacity = line.number("opacity", 1);
    // In an outline pass, translucent and blurred lines add nothing to the silhouette. Filters and
    // the line's own outline are left out too, which keeps outlines from nesting.
    if (style.swell > 0) return opacity < 1 || line.has("blur") ? "" : placed(line, style);
    return group(filter(line) + (opacity < 1 ? format(" opacity='%g'", opacity) : ""),
                 outline(line, style) + placed(line, style));
}

/// The line's silhouette, grown by `outline` and drawn again `drop` lower.
std::string Painter::outline(const Line& line, const Style& inherited) {
    Style style = inherited;
    style.swell = line.number("outline", 0);
    if (style.swell <= 0) return {};
    style.swellColor = line.text("ink", kInk);
    const std::string silhouette = placed(line, style);
    const double drop = line.number("drop", 0);
    // The copy halfway down helps fill the gap: a drop of 4 draws at 4, 2 and 0. The shift is
    // outside the line's own transform, so a turned line still drops straight down.
    return drop == 0 ? silhouette : moved(0, drop, silhouette) + moved(0, drop / 2, silhouette) + silhouette;
}

std::string Painter::placed(const Line& line, Style style) {
    // The swell is divided by the scale about to be applied, so an outline of 3 under scale 2
    // becomes 1.5 here and shows as 3 again.
    style.swell /= magnification(line);
    if (line.keyword == "group") return transformed(line, 0, 0, drawAll(line.children, style));
    if (line.keyword == "use") {
        // The arguments are name, x, y, width and height; all but the name may be left out.
        const bool hasPlace = line.args.size() > 1;
        return transformed(line, hasPlace ? line.number(1) : 0, hasPlace ? line.number(2) : 0,
                           usedSymbol(line, style));
    }
    if (line.keyword == "actor") {
        if (style.swell > 0) return {};
        return transformed(line, line.number(1), line.number(2), rig::actorSvg(m_symbols.job(), line));
    }
    const std::optional<Shape> shape = shapeOf(line);
    if (!shape) line.fail("\"" + line.keyword + "\" is neither a shape nor a template");
    return transformed(line, shape->pivotX, shape->pivotY, paintedShape(line, *shape, style));
}

/// A drawing that has a size is centred on the origin and fitted to the size asked for.
std::string Painter::usedSymbol(const Line& line, Style style) {
    Line symbol = m_symbols.find(line.arg(0), line);
    symbol.keyword = "group";
    if (symbol.args.size() == 1) return draw(symbol, style);
    const double width = symbol.number(1), height = symbol.number(2);
    double scaleX = 1, scaleY = 1;
    if (line.args.size() > 3) {
        scaleX = line.number(3) / width;
        scaleY = line.number(line.args.size() > 4 ? 4 : 3) / height;
        // A symbol of 100 by 50 asked to fill 60 by 60 gets factors 0.6 and 1.2, and both become
        // 0.6 unless `stretch` is set. A single size stands for both sides.
        if (!line.flag("stretch")) scaleX = scaleY = std::min(scaleX, scaleY);
    }
    if (scaleX <= 0 || scaleY <= 0) return {};
    style.swell /= std::sqrt(scaleX * scaleY);
    const std::string content = draw(symbol, style);
    return group(format(" transform='scale(%g %g)'", scaleX, scaleY),
                 symbol.flag("centered") ? content : moved(-width / 2, -height / 2, content));
}

std::string Painter::paintedShape(const Line& line, const Shape& shape, const Style& style) {
    const bool filled = style.fill != "none", stroked = style.stroke != "none" && style.strokeWidth > 0;
    const std::string rule = line.flag("evenodd") ? " fill-rule='evenodd' clip-rule='evenodd'" : "";
    const auto pen = [&](const std::string& color, double width) {
        return paint("stroke", color, line) + format(" stroke-width='%g'", width) +
               (line.has("cap") ? " stroke-linecap='" + escapeXml(line.text("cap")) + "'" : "") +
               (line.has("dash") ? " stroke-dasharray='" + escapeXml(line.text("dash")) + "'" : "");
    };
    if (style.swell > 0) {
        if (!filled && !stroked && line.children.empty()) return {};
        // A shape with lines under it counts as solid even without a fill. Those lines are clipped
        // to it, so its silhouette covers them and they are not visited.
        const bool solid = filled || !line.children.empty();
        // Half of a stroke falls outside the path, hence twice the swell: a stroke of 2 with a
        // swell of 3 is drawn 8 wide and reaches 4 out, 3 beyond the original edge.
        return pathElement(shape.path,
                           rule + paint("fill", solid ? style.swellColor : "none", line) +
                               pen(style.swellColor, (stroked ? style.strokeWidth : 0) + 2 * style.swell));
    }

    std::string svg = filled ? pathElement(shape.path, rule + paint("fill", style.fill, line)) : "";
    // The lines under a shape are clipped to it. They keep the coordinates of the shape's own line.
    Style inner;
    // Colours start afresh under a shape, but the depth carries on; without it, a symbol that uses
    // itself through a shape would recurse without limit.
    inner.depth = style.depth;
    const std::string inside = (filled && style.shade > 0 ? shading(line, shape, style) : "") +
                               moved(-shape.pivotX, -shape.pivotY, drawAll(line.children, inner));
    if (style.shade > 0 || !line.children.empty()) {
        svg += group(" clip-path='" + define("clipPath", "", pathElement(shape.path, rule)) + "'", inside);
    }
    // The stroke comes last, over the fill and the edge of the clipped content.
    if (stroked) svg += pathElement(shape.path, " fill='none'" + pen(style.stroke, style.strokeWidth));
    return svg;
}

/// Cartoon light from the top left: a bright rim on that side and a band of shade on the other.
std::string Painter::shading(const Line& line, const Shape& shape, const Style& style) {
    // A huge square with a hole in the form of the shape. Moving it up and left uncovers a band at
    // the lower right, and the other way round. It relies on the clip in paintedShape, without
    // which the square would cover the picture.
    const auto rim = [&](double x, double y, const char* color) {
        return moved(x, y,
                     pathElement("M-4000-4000h8000v8000h-8000Z" + shape.path,
                                 " fill-rule='evenodd'" + paint("fill", color, line)));
    };
    // The inner half of the stroke hides part of each band, so that much is added. With stroke 2
    // and shade 4 the dark band moves by 3 and 5, the light one by 1.8 and 3.
    const double hidden = style.stroke == "none" ? 0 : style.strokeWidth / 2;
    const double shade = hidden + style.shade, light = hidden + style.shade / 2;
    return rim(-shade * 0.6, -shade, "#120a30/30") + rim(light * 0.6, light, "#fffdf0/42");
}

}  // namespace bake
