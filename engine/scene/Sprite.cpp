/*
 * Ties a node's size to its picture until stretchTo() fixes one, and draws the picture fitted to
 * that size. Without a frame nothing is drawn.
 */
#include "scene/Sprite.h"

namespace eng {

RefPtr<Sprite> Sprite::create(std::string_view picture) {
    return create(frames::picture(picture));
}

RefPtr<Sprite> Sprite::create(RefPtr<SpriteFrame> frame) {
    auto sprite = create();
    sprite->setFrame(std::move(frame));
    return sprite;
}

void Sprite::setFrame(RefPtr<SpriteFrame> frame) {
    m_frame = std::move(frame);
    if (!m_stretched) setSize(m_frame ? m_frame->size() : Size());
}

void Sprite::stretchTo(Size size, const Insets& borders) {
    m_stretched = true;
    m_borders = borders;
    setSize(size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame) return;
    DrawState mirrored = state;
    // Scaling by -1 about the centre sends x to width - x, so the mirrored picture covers the same
    // area. Only this copy of the state changes.
    if (m_flipX || m_flipY) {
        mirrored.transform =
            state.transform * Affine::scaling({m_flipX ? -1 : 1, m_flipY ? -1 : 1}, size().center());
    }
    m_frame->drawSliced(renderer, mirrored, m_blend, size(), m_borders);
}

}  // namespace eng
