/*
 * Turns a string into a picture of text in three stages: the text is split into lines, the lines
 * are sized, and the lines are stamped into an image layer by layer. All three find their font
 * through one cache keyed by file, pixel size and outline width, so they agree on glyph widths.
 * Fonts work in pixels while styles and sizes are in points, with two pixels to the point. The
 * lines given to the later stages should come from wrapping with the same style.
 */
#include "render/Typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Files.h"
#include "core/Log.h"
#include "core/NameMap.h"
#include "core/TestReset.h"

namespace eng::typesetter {
namespace {

constexpr int kLongestSide = 4096;

// Clamps before rounding, so a negative length gives 0 and a huge one gives `most`. With two
// pixels to the point, 12.3 points become 24.6 and round to 25.
int toPixels(float points, int most) {
    return static_cast<int>(std::lround(std::clamp<float>(points * kPixelsPerPoint, 0, most)));
}

/// Why a TrueType file cannot be used whole, or empty. A cut file still opens, but its glyphs are gone.
std::string faultOf(std::string_view bytes) {
    // TrueType numbers are big-endian, so each byte read shifts the earlier ones up. The caller
    // must have checked that `at + length` lies within the bytes.
    const auto number = [&](std::size_t at, int length) {
        std::uint32_t value = 0;
        for (int i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    constexpr std::size_t kHeader = 12, kEntry = 16;
    if (bytes.size() < kHeader) return "is too short for a font";
    const std::uint32_t tables = number(4, 2);
    // Checked before the loop reads any entry. Two tables, for example, need 12 + 2 * 16 = 44
    // bytes.
    if (bytes.size() < kHeader + tables * kEntry) return "is cut short in its table of contents";
    for (std::uint32_t table = 0; table < tables; ++table) {
        const std::size_t entry = kHeader + table * kEntry;
        // An entry holds its table's offset at byte 8 and its length at byte 12. The sum is taken
        // in 64 bits, because two large 32-bit numbers could wrap round to a small one and pass.
        if (std::uint64_t{number(entry + 8, 4)} + number(entry + 12, 4) > bytes.size())
            return format("is cut short in its table \"%s\"", std::string(bytes.substr(entry, 4)).c_str());
    }
    return {};
}

TTF_Font* fontFor(const std::string& file, int size, int outline);

/// A face other than the text face that cannot be used gives way to the text face; the text face must work.
TTF_Font* fallBack(const std::string& file, const std::string& fault, int size, int outline) {
    if (file == kTextFont) fatal("%s: %s", file.c_str(), fault.c_str());
    static auto& refused = *new NameMap<bool>;
    static const ResetStep forgettable([] { refused.clear(); });
    // The exchange marks the file as refused and yields the earlier mark, so the fault is logged
    // at the first size or outline that meets it and not again for the others.
    if (!std::exchange(cached(refused, file, [] { return false; }), true))
        logError("%s: %s; its texts are set in %s", file.c_str(), fault.c_str(), kTextFont);
    return fontFor(kTextFont, size, outline);
}

// Runs on a cache miss. For the text face it does not turn to another font, which is what ends the
// recursion through fontFor.
TTF_Font* openFont(const std::string& file, int size, int outline) {
    // Fonts read their file for as long as they are open, so all sizes share one copy in memory.
    static auto& contents = *new NameMap<std::optional<std::string>>;
    static const ResetStep forgettable([] { contents.clear(); });
    const std::optional<std::string>& bytes = cached(contents, file, [&] { return files::read(file); });
    if (!bytes) return file == kTextFont ? nullptr : fontFor(kTextFont, size, outline);
    if (const std::string fault = faultOf(*bytes); !fault.empty())
        return fallBack(file, fault, size, outline);
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE, size);
    if (!font) return fallBack(file, TTF_GetError(), size, outline);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    // The outline is a setting of the open font itself. Fonts of different outline widths are
    // therefore opened separately and have the width in their cache key.
    TTF_SetFontOutline(font, outline);
    return font;
}

TTF_Font* fontFor(const std::string& file, int size, int outline) {
    static auto& fonts = *new NameMap<TTF_Font*>;
    // Registered before the contents that the fonts read, and so closed first.
    static const ResetStep forgettable([] {
        for (const auto& [name, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
    });
    // The key joins all that tells two open fonts apart, as in "name.ttf 24 2" for 24 pixels with
    // an outline of 2.
    return cached(fonts, format("%s %d %d", file.c_str(), size, outline),
                  [&] { return openFont(file, size, outline); });
}

TTF_Font* fontFor(const TextStyle& style, int outline = 0) {
    // A font name without the ".ttf" ending selects the text face without any report.
    const std::string file = style.font.ends_with(".ttf") ? style.font : kTextFont;
    // The size is held between 1 and 400 pixels, so anything above 200 points is set at 200.
    return fontFor(file, std::max(1, toPixels(style.fontSize, 400)), outline);
}

// In pixels. An empty line has width 0 without asking the font; for any other line the font must
// not be null.
int widthOf(TTF_Font* font, const std::string& line) {
    int width = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

/// Lays one line over the image in a colour, with its top left at (left, top).
void stamp(Image& image, TTF_Font* font, const std::string& line, int left, int top, Color color) {
    // The glyphs are rendered in white because only their alpha is used, as coverage; the colour
    // is mixed in below. The pointer frees the surface on every way out.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> glyphs(
        line.empty() || !font ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}),
        SDL_FreeSurface);
    if (!glyphs) return;
    const int channels[] = {color.r, color.g, color.b, 255};
    // The loop bounds clip the glyphs to the image on all four sides. With `top` at -3, the first
    // row read is row 3, which lands on row 0 of the image.
    for (int y = std::max(0, -top); y < std::min(glyphs->h, image.height - top); ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
        for (int x = std::max(0, -left); x < std::min(glyphs->w, image.width - left); ++x) {
            // Coverage scaled by the colour's own alpha: a fully covered pixel in a colour of
            // alpha 170 gives 170.
            const int cover = static_cast<int>(row[x] >> 24) * color.a / 255;
            if (cover == 0) continue;
            std::uint8_t* pixel = &image.pixels[((top + y) * image.width + left + x) * 4];
            // Source-over blending that keeps the image premultiplied. A channel of 255 at cover
            // 128 over an empty pixel gives 128, and the fourth channel, fixed at 255, makes the
            // alpha 128 too.
            for (int c = 0; c < 4; ++c)
                pixel[c] = static_cast<std::uint8_t>((channels[c] * cover + pixel[c] * (255 - cover)) / 255);
        }
    }
}

}  // namespace

std::vector<std::string> wrap(std::string_view text, const TextStyle& style) {
    if (text.empty()) return {};
    // Without a box width no font is looked up, and the width test below is skipped.
    TTF_Font* font = style.box.width > 0 ? fontFor(style) : nullptr;
    std::vector<std::string> lines(1);
    std::string gap;
    while (true) {
        const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
        const std::string word(text.substr(0, end));
        const std::string longer = lines.back() + gap + word;
        // A line that is still empty takes its word whatever the width, so a word wider than the
        // box stands on a line of its own instead of being split. A box of 50 points breaks beyond
        // 100 pixels.
        if (font && !lines.back().empty() &&
            static_cast<float>(widthOf(font, longer)) > style.box.width * kPixelsPerPoint) {
            // The pending space is dropped here, so the new line starts with the word itself.
            lines.push_back(word);
        } else {
            lines.back() = longer;
        }
        if (end == text.size()) return lines;
        // A space is held back until the next word is known to fit. After a line feed there is no
        // gap, and a line feed at the very end leaves an empty last line.
        gap = text[end] == ' ' ? " " : "";
        if (text[end] == '\n') lines.emplace_back();
        text.remove_prefix(end + 1);
    }
}

Size measure(const std::vector<std::string>& lines, const TextStyle& style) {
    TTF_Font* font = lines.empty() ? nullptr : fontFor(style);
    if (!font) return {};
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, widthOf(font, line));
    // The last line counts with its full height and those before it with the line skip.
    const int height = TTF_FontHeight(font) + TTF_FontLineSkip(font) * (static_cast<int>(lines.size()) - 1);
    // Whole points, so that a label at a whole position is not blurred.
    return {std::ceil(static_cast<float>(width) / kPixelsPerPoint),
            std::ceil(static_cast<float>(height) / kPixelsPerPoint)};
}

Image paint(const std::vector<std::string>& lines, const TextStyle& style) {
    const int outline = toPixels(style.outline, 32);
    const int drop = toPixels(style.shadow, 32);
    // Rounded to an even number of pixels, hence whole points, and at least 2 more than outline
    // and shadow together: a sum of 4 gives 6, a sum of 5 gives 8.
    const int margin = (outline + drop + 3) / 2 * 2;
    const Size size = measure(lines, style);
    Image image{toPixels(size.width, kLongestSide) + 2 * margin,
                toPixels(size.height, kLongestSide) + 2 * margin,
                {}};
    // New pixels are zero, which is fully transparent. Text beyond the longest side is cut off by
    // the clipping in stamp.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    TTF_Font* font = fontFor(style);
    if (!font) return image;

    const auto pass = [&](int grown, int lowered, Color color) {
        // Outlined glyphs reach `grown` pixels further on each side, so they start that much
        // earlier to stay centred on the plain ones.
        int top = margin - grown + lowered;
        for (const std::string& line : lines) {
            const int spare = image.width - 2 * margin - widthOf(font, line);
            stamp(image, fontFor(style, grown), line,
                  margin - grown + spare * static_cast<int>(style.align) / 2, top, color);
            // Steps by the plain font's line skip in every pass, so that shadow, outline and face
            // stay aligned line for line.
            top += TTF_FontLineSkip(font);
        }
    };
    // Painted from back to front: shadow, outline, face. The shadow takes the outline's shape, and
    // without an outline it is thinned to alpha 170.
    if (drop > 0) pass(outline, drop, style.outlineColor.withAlpha(outline > 0 ? 255 : 170));
    if (outline > 0) pass(outline, 0, style.outlineColor);
    pass(0, 0, style.color);
    return image;
}

}  // namespace eng::typesetter
