/*
 * Reads colours written as a palette name or as hexadecimal digits, with modifiers after them that
 * lighten, shade or fade. Palette::color takes off the last modifier and calls itself for the
 * rest, so modifiers apply from left to right. The palette's own lines go through the same method,
 * so an entry can build on the names above it.
 */
#include "look/Palette.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Job.h"
#include "core/Text.h"

namespace bake {
namespace {

constexpr const char* kPaletteSource = "art/kit/palette.colors";
// A palette name that contains one of these cannot be looked up, as color splits the text there
// first.
constexpr const char* kModifiers = "+-/";

constexpr Rgba kLight = {1, 1, 1};
/// Shadow is cool, which keeps shaded colours lively.
constexpr Rgba kShadow = {0.04, 0.03, 0.10};

int toByte(double channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

std::optional<Rgba> parseHex(std::string_view text) {
    if (!text.starts_with('#') ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string digits;
    // The size of 4 includes the '#': "#fc0" doubles to "ffcc00" and then gains "ff" for full
    // opacity.
    for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8) return std::nullopt;
    const auto channel = [&](size_t index) {
        return std::stoi(digits.substr(index * 2, 2), nullptr, 16) / 255.0;
    };
    return Rgba{channel(0), channel(1), channel(2), channel(3)};
}

Rgba mixed(const Rgba& from, const Rgba& to, double share) {
    // Alpha stays that of the first colour, so lightening and shading do not change transparency.
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share), from.alpha};
}

/// Dims a bright colour's weaker channels, so that a shaded yellow turns amber and not olive.
Rgba deepened(Rgba color, double share) {
    // The floor of 0.01 prevents a division by zero for black.
    const double strongest = std::max({color.red, color.green, color.blue, 0.01});
    // For red 1, green 0.8 and a share of 0.2, the power is 0.5: green falls to about 0.72 and red
    // stays, its ratio being 1. The cap is reached at a share of 0.24.
    const double power = std::min(2.5 * share, 0.6) * strongest * strongest;
    for (double* channel : {&color.red, &color.green, &color.blue})
        *channel *= std::pow(*channel / strongest, power);
    return color;
}

}  // namespace

std::string Rgba::rgbText() const {
    return format("#%02x%02x%02x", toByte(red), toByte(green), toByte(blue));
}

std::string Rgba::rgbaText() const {
    return rgbText() + format("%02x", toByte(alpha));
}

Palette::Palette(Job& job) {
    // Without the file the palette stays empty, and colours can start only from hexadecimal
    // digits.
    if (!job.tryRead(kPaletteSource)) return;
    for (const Line& line : job.source(kPaletteSource)) m_colors[line.keyword] = color(line.arg(0), line);
}

Rgba Palette::color(std::string_view text, const Line& line) const {
    const size_t modifier = text.find_last_of(kModifiers);
    if (modifier != std::string_view::npos) {
        // "red+20/50" is first split at the '/': "red+20" is worked out, and its alpha is then
        // halved.
        Rgba base = color(text.substr(0, modifier), line);
        const double share = line.toNumber(text.substr(modifier + 1)) / 100;
        if (text[modifier] == '+') return mixed(base, kLight, share);
        if (text[modifier] == '-') return mixed(deepened(base, share), kShadow, share);
        base.alpha *= share;
        return base;
    }
    if (const auto named = m_colors.find(text); named != m_colors.end()) return named->second;
    const auto hex = parseHex(text);
    if (!hex) line.fail("\"" + std::string(text) + "\" is not a colour");
    return *hex;
}

}  // namespace bake
