/*
 * Renders a subtree into the node's own texture under a fresh state, then draws that texture as
 * one quad, so the node's transform and colour apply once, to the finished picture.
 */
#include "scene/RenderTexture.h"

#include "render/Renderer.h"

namespace eng {

RenderTexture::RenderTexture(Size size) : m_texture(Texture::blank(size)) {
    setSize(size);
    setAnchor(kAnchorCenter);
}

void RenderTexture::drawSubtree(Renderer& renderer, const DrawState& state) {
    renderer.pushTarget(*m_texture, m_clearColor);
    Node::drawSubtree(renderer, {});
    if (m_painter) m_painter(renderer, {});
    renderer.popTarget();
    renderer.draw(m_texture, kBlendNormal,
                  makeQuad(state.transform, {{}, size()}, {0, 0, 1, 1}, state.color));
}

}  // namespace eng
