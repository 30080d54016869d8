#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Line.h"

namespace bake {

class Job;

/// Channels from 0 to 1, not premultiplied.
struct Rgba {
    double red = 0, green = 0, blue = 0, alpha = 1;

    /// "#rrggbb"
    std::string rgbText() const;
    /// "#rrggbbaa"
    std::string rgbaText() const;
};

/// The game's named colours, from art/kit/palette.colors.
class Palette {
public:
    explicit Palette(Job& job);

    /// Reads a name, "#rgb", "#rrggbb" or "#rrggbbaa", which may go on with percentages: "+20" lighter,
    /// "-20" darker, "/20" opacity.
    Rgba color(std::string_view text, const Line& line) const;

private:
    std::map<std::string, Rgba, std::less<>> m_colors;
};

}  // namespace bake
