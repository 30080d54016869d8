#pragma once

#include <string>

#include "core/Image.h"
#include "core/Line.h"

namespace bake {

class Palette;
class Symbols;
struct Shape;

/// Turns the lines of a drawing into SVG and renders that.
class Painter {
public:
    Painter(const Palette& palette, Symbols& symbols) : m_palette(palette), m_symbols(symbols) {}

    /// Renders the lines under `drawing`, in its style, over an area measured in points.
    Image render(const Line& drawing, const Box& area);

private:
    /// What a line hands down to the lines under it.
    struct Style {
        std::string fill = "none";
        std::string stroke = "none";
        double strokeWidth = 1;
        double shade = 0;
        /// Above 0 while an outline is drawn: every shape is then filled in one colour and grown by this
        /// much.
        double swell = 0;
        std::string swellColor = {};
        int depth = 0;
    };

    Style styled(const Line& line, Style style) const;
    std::string drawAll(const Lines& lines, const Style& style);
    std::string draw(const Line& line, const Style& inherited);
    std::string outline(const Line& line, const Style& inherited);
    std::string placed(const Line& line, Style style);
    std::string usedSymbol(const Line& line, Style style);
    std::string paintedShape(const Line& line, const Shape& shape, const Style& style);
    std::string shading(const Line& line, const Shape& shape, const Style& style);

    std::string paint(const char* property, const std::string& value, const Line& line);
    std::string gradient(const std::string& value, const Line& line);
    std::string filter(const Line& line);
    /// Adds an element to the document's definitions and gives a reference to it.
    std::string define(const std::string& tag, const std::string& attributes, const std::string& content);

    const Palette& m_palette;
    Symbols& m_symbols;
    std::string m_definitions;
    int m_definitionCount = 0;
};

}  // namespace bake
