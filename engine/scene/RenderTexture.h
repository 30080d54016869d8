#pragma once

#include "scene/Node.h"

namespace eng {

class Texture;

/// Draws its children into a texture of its own, cleared to a colour every frame, and shows that texture
/// anchored at its centre. A child with kBlendErase cuts a hole.
class RenderTexture : public Node {
public:
    using Painter = std::function<void(Renderer&, const DrawState&)>;

    static RefPtr<RenderTexture> create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);

    void setClearColor(Color color) { m_clearColor = color; }
    /// Draws more into the texture, after the children, in the node's own space.
    void setPainter(Painter painter) { m_painter = std::move(painter); }

protected:
    void drawSubtree(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Texture> m_texture;
    Color m_clearColor = kTransparent;
    Painter m_painter;
};

}  // namespace eng
