#pragma once

#include <string>

#include "core/Geometry.h"

namespace eng {

inline constexpr const char* kTextFont = "fonts/text.ttf";
inline constexpr const char* kDisplayFont = "fonts/display.ttf";

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font = kTextFont;  ///< a name that does not end in ".ttf" means the text face
    float fontSize = 16;
    Color color = kWhite;
    float outline = 0;
    Color outlineColor = kBlack;
    float shadow = 0;  ///< how far below the text its shadow lies
    Size box = {};     ///< a width wraps the lines; a side of 0 is as long as the text needs
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

}  // namespace eng
