#pragma once

#include <string>

namespace bake {

struct LetteringStyle {
    /// The display face, or else the text face.
    bool display = true;
    double size = 16;
    double spacing = 0;
    /// Lines break at this width; 0 for never.
    double wrap = 0;
    /// The share of the width that lies left of x = 0.
    double alignment = 0.5;
};

/// Text as outlines, with the middle of its capitals at y = 0.
struct Lettering {
    std::string svgPath;
    double width = 0;
};

Lettering letter(const std::string& text, const LetteringStyle& style);

}  // namespace bake
