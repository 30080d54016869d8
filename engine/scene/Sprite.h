#pragma once

#include "render/Blend.h"
#include "scene/Node.h"
#include "scene/SpriteFrame.h"

namespace eng {

/// Shows a picture, anchored at its centre and stretched to the node's size. Neighbouring sprites of one
/// texture are batched by the renderer, so any plain node serves as a batch.
class Sprite : public Node {
public:
    static RefPtr<Sprite> create() { return make<Sprite>(); }
    /// By frame name or file. Never null: a missing picture is reported and the sprite stays empty.
    static RefPtr<Sprite> create(std::string_view picture);
    static RefPtr<Sprite> create(RefPtr<SpriteFrame> frame);
    Sprite() { setAnchor(kAnchorCenter); }

    SpriteFrame* frame() const { return m_frame; }
    /// The node takes the new picture's size, unless it has been given one with stretchTo().
    void setFrame(RefPtr<SpriteFrame> frame);
    /// By frame name or file; cheap enough for every frame.
    void setPicture(std::string_view picture) { setFrame(frames::picture(picture)); }
    /// Fixes the size. The picture's `borders` keep their width (nine-slice).
    void stretchTo(Size size, const Insets& borders = {});

    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    /// Mirrors the picture in place; the children stay as they are.
    void setFlippedX(bool flipped) { m_flipX = flipped; }
    void setFlippedY(bool flipped) { m_flipY = flipped; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    const Insets& borders() const { return m_borders; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<SpriteFrame> m_frame;
    Insets m_borders;
    Blend m_blend;
    bool m_stretched = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace eng
