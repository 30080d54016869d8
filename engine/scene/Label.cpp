/*
 * Lays out and draws text nodes of three kinds: TrueType text painted into a texture, characters
 * cut from a grid of cells, and glyphs from a bitmap font. A changed text, style or font triggers
 * a layout, which sets the node's size, and drawing relies on what that layout left behind. The
 * TrueType kind puts off its painting until it is drawn, while the other two draw a piece of a
 * ready picture for each character.
 */
#include "scene/Label.h"

#include <algorithm>
#include <cmath>

#include "core/Files.h"
#include "core/Log.h"
#include "core/NameMap.h"
#include "core/TestReset.h"
#include "render/Renderer.h"
#include "render/Typesetter.h"
#include "scene/SpriteFrame.h"

namespace eng {

void TextNode::setText(std::string_view text) {
    // An empty text on a new node also returns here. The creators therefore set style, atlas or
    // font first, as that call does its own layout.
    if (text == m_text) return;
    m_text = text;
    layOut();
}

RefPtr<Label> Label::create(std::string_view text, TextStyle style) {
    auto label = make<Label>();
    label->setStyle(std::move(style));
    label->setText(text);
    return label;
}

RefPtr<Label> Label::create(std::string_view text, std::string font, float fontSize) {
    return create(text, {.font = std::move(font), .fontSize = fontSize});
}

void Label::setStyle(TextStyle style) {
    m_style = std::move(style);
    layOut();
}

void Label::layOut() {
    // The lines are kept because painting later needs the same ones that were measured here.
    m_lines = typesetter::wrap(shownText(), m_style);
    m_textSize = typesetter::measure(m_lines, m_style);
    // Dropping the texture makes the next draw paint anew, so several changes between two draws
    // cost a single painting.
    m_texture.reset();
    // Each side of the box counts by itself: a box of 100 by 0 around text of 60 by 18 gives a
    // node of 100 by 18.
    setSize({m_style.box.width > 0 ? m_style.box.width : m_textSize.width,
             m_style.box.height > 0 ? m_style.box.height : m_textSize.height});
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // The width is 0 for an empty text, for lines that are all empty and for a font that did not
    // load. An invisible label does not paint its texture either.
    if (m_textSize.width <= 0 || state.color.a == 0) return;
    if (!m_texture) m_texture = Texture::fromImage(typesetter::paint(m_lines, m_style), kPixelsPerPoint);
    // Both enumerations count halves of the spare room.
    const Vec2 spare(size().width - m_textSize.width, size().height - m_textSize.height);
    // For a box of 100 by 40 and text of 60 by 18 the spare room is 40 by 22. An align of 1 gives
    // x = 20, and a verticalAlign of 0 gives y = 22, the top, as y points up.
    const Vec2 corner(spare.x * static_cast<float>(m_style.align) / 2,
                      spare.y * (1 - static_cast<float>(m_style.verticalAlign) / 2));
    const Size painted = m_texture->size();
    // The painted picture is larger than the text by an equal margin all round, so matching
    // centres puts the text in place. With margins of 4 points, 60 by 18 becomes 68 by 26 and
    // starts 4 points further left and down.
    const Rect area(corner + m_textSize.center() - painted.center(), painted);
    renderer.draw(m_texture, kBlendNormal, makeQuad(state.transform, area, {0, 0, 1, 1}, state.color));
}

RefPtr<AtlasLabel> AtlasLabel::create(std::string_view text, std::string_view picture, Size cell,
                                      char first) {
    auto label = make<AtlasLabel>();
    label->setAtlas(picture, cell, first);
    label->setText(text);
    return label;
}

void AtlasLabel::setAtlas(std::string_view picture, Size cell, char first) {
    m_atlas = frames::picture(picture);
    m_cell = cell;
    m_first = first;
    layOut();
}

void AtlasLabel::layOut() {
    // Counts bytes, one cell each, so a character of several UTF-8 bytes takes several cells.
    setSize({m_cell.width * static_cast<float>(text().size()), m_cell.height});
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!m_atlas) return;
    Rect target({}, m_cell);
    for (const char character : text()) {
        // A character without a cell lies outside the picture and leaves a gap.
        const Vec2 corner(m_cell.width * static_cast<float>(character - m_first),
                          m_atlas->size().height - m_cell.height);
        m_atlas->drawPart(renderer, state, kBlendNormal, {corner, m_cell}, target);
        target.x += m_cell.width;
    }
}

/// Measured in pixels, as in the file.
struct BitmapLabel::Font {
    struct Glyph {
        Rect area;
        Vec2 offset;
        float advance = 0;
    };

    std::string picture;
    float lineHeight = 0;
    // Indexed by character code. Codes that the file does not list keep a zero area and a zero
    // advance, and so take no room.
    std::array<Glyph, 256> glyphs;

    // The cast matters where char is signed: byte 233 would otherwise become index -23.
    const Glyph& glyph(char character) const { return glyphs[static_cast<unsigned char>(character)]; }
};

std::shared_ptr<const BitmapLabel::Font> BitmapLabel::loadFont(std::string_view file) {
    const auto source = files::read(file);
    if (!source) return nullptr;
    auto font = std::make_shared<Font>();
    for (std::string_view rest = *source; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The minimum covers a last line without a line feed, where skipping one more byte would
        // run past the end.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        const auto after = [line](const std::string& key) {
            // The space before the key and the equals sign after it make the whole key match, so
            // "x" is not found in "xoffset". The result runs on to the end of the line, and number
            // relies on asInt to read just the leading digits.
            const std::size_t at = line.find(' ' + key + '=');
            return at == line.npos ? std::string() : std::string(line.substr(at + key.size() + 2));
        };
        const auto number = [&](const char* key) { return Value(after(key)).asInt(); };
        if (line.starts_with("common ")) {
            font->lineHeight = static_cast<float>(number("lineHeight"));
        } else if (const std::string quoted = after("file"); line.starts_with("page ") && quoted.size() > 1) {
            // `quoted` begins with the opening quote: in "num.png" the closing one is at 8, so 7
            // characters are taken from 1. The name is relative to the font file's folder.
            font->picture = std::string(files::folderOf(file)) + quoted.substr(1, quoted.find('"', 1) - 1);
        } else if (const int id = number("id"); line.starts_with("char ") && id >= 0 && id < 256) {
            font->glyphs[id] = {{number("x"), number("y"), number("width"), number("height")},
                                {number("xoffset"), number("yoffset")},
                                static_cast<float>(number("xadvance"))};
        }
    }
    if (!font->picture.empty()) return font;
    logError("%s: the font names no picture", std::string(file).c_str());
    return nullptr;
}

RefPtr<BitmapLabel> BitmapLabel::create(std::string_view text, std::string_view fontFile) {
    auto label = make<BitmapLabel>();
    label->setFont(fontFile);
    label->setText(text);
    return label;
}

void BitmapLabel::setFont(std::string_view fontFile) {
    static NameMap<std::shared_ptr<const Font>> fonts;
    static const ResetStep forgettable([] { fonts.clear(); });
    // Labels share the font through the pointer, so those that hold one keep it when the cache is
    // cleared.
    m_font = cached(fonts, fontFile, [&] { return loadFont(fontFile); });
    // The texture is null whenever the font is, which is why draw tests the texture alone before
    // it uses both.
    m_texture = m_font ? Texture::load(m_font->picture) : nullptr;
    layOut();
}

void BitmapLabel::layOut() {
    // Without a font the node keeps the size it had.
    if (!m_font) return;
    float width = 0;
    for (const char character : text()) width += m_font->glyph(character).advance;
    setSize(Size(width, m_font->lineHeight) * (1 / kPixelsPerPoint));
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!m_texture) return;
    // Scales by one half, so that everything below can count in the font file's pixels.
    const Affine inPixels = state.transform * Affine::scaling(Vec2(1, 1) / kPixelsPerPoint);
    const Affine toUv = Affine::scaling({1.0 / m_texture->pixelWidth(), 1.0 / m_texture->pixelHeight()});
    float pen = 0;
    for (const char character : text()) {
        const Font::Glyph& glyph = m_font->glyph(character);
        // The file measures offsets down from the top of the line, while y points up here. With a
        // line height of 40, an offset of 6 and a glyph 30 high, the lower edge is at 4.
        const Vec2 corner(pen + glyph.offset.x, m_font->lineHeight - glyph.offset.y - glyph.area.height);
        renderer.draw(m_texture, kBlendNormal,
                      makeQuad(inPixels, {corner, glyph.area.size()}, toUv.apply(glyph.area), state.color));
        // The pen moves by the advance and not by the glyph's width, just as layOut adds up the
        // node's width.
        pen += glyph.advance;
    }
}

}  // namespace eng
