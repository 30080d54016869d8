#pragma once

#include <memory>

#include "render/TextStyle.h"
#include "scene/Node.h"

namespace eng {

class SpriteFrame;
class Texture;

/// Any node that shows a text. It is anchored at its centre and takes the size of its text.
class TextNode : public Node {
public:
    TextNode() { setAnchor(kAnchorCenter); }

    const std::string& text() const { return m_text; }
    /// Costs nothing when the text is unchanged.
    void setText(std::string_view text);
    void setNumber(long long number) { setText(std::to_string(number)); }

protected:
    virtual void layOut() = 0;

private:
    std::string m_text;
};

/// UTF-8 text in a TrueType face, with wrapping, outline and shadow.
class Label : public TextNode {
public:
    static RefPtr<Label> create(std::string_view text, TextStyle style);
    static RefPtr<Label> create(std::string_view text, std::string font, float fontSize);

    const TextStyle& style() const { return m_style; }
    void setStyle(TextStyle style);
    int lineCount() const { return static_cast<int>(m_lines.size()); }

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    /// What is drawn; the text itself unless overridden.
    virtual const std::string& shownText() const { return text(); }

private:
    TextStyle m_style;
    std::vector<std::string> m_lines;
    Size m_textSize;
    RefPtr<Texture> m_texture;
};

/// Digits from a picture of equal cells, in character order from `first`.
class AtlasLabel : public TextNode {
public:
    static RefPtr<AtlasLabel> create(std::string_view text, std::string_view picture, Size cell,
                                     char first = '0');
    void setAtlas(std::string_view picture, Size cell, char first = '0');

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<SpriteFrame> m_atlas;
    Size m_cell;
    char m_first = '0';
};

/// One line of text in a bitmap font (".fnt").
class BitmapLabel : public TextNode {
public:
    static RefPtr<BitmapLabel> create(std::string_view text, std::string_view fontFile);
    void setFont(std::string_view fontFile);

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Font;
    static std::shared_ptr<const Font> loadFont(std::string_view file);

    std::shared_ptr<const Font> m_font;
    RefPtr<Texture> m_texture;
};

}  // namespace eng
