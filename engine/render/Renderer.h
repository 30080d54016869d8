#pragma once

#include <functional>
#include <vector>

#include "core/Geometry.h"
#include "render/Batcher.h"

namespace eng {

/// `rect` under `transform`, showing the part `uv` of a texture (uv.y is its top edge) tinted by `color`.
Quad makeQuad(const Affine& transform, const Rect& rect, const Rect& uv, Color color);

constexpr Color premultiplied(Color color) {
    return color.a == 255 ? color : color * Color(color.a, color.a, color.a);
}

class Renderer;

/// Draws the part of the unit square that a clock's hand sweeps in `turn` (1 is a full turn, negative is
/// anticlockwise). `vertexAt` places a point of that square.
void drawFan(Renderer& renderer, Texture* texture, Blend blend, float turn,
             const std::function<Vertex(Vec2)>& vertexAt);

/// Collects quads and draws each batch of them with one call. Needs a current GL context.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Whether one exists, and so a GL context.
    static bool isActive();
    /// Names the GL context of the renderer that exists now, different for each one made; 0 while none does.
    /// GL names from an earlier context mean nothing, or something else, in a later one.
    static unsigned context();
    /// Counts the frames begun.
    static unsigned frameNumber();

    /// Clears the surface and maps the design space onto `viewport`, given in pixels.
    void beginFrame(Size designSize, const Rect& viewport);
    void endFrame();
    /// Waits until everything has been drawn; for measuring.
    void finish();

    /// A null texture is plain white. Quads outside the visible area are dropped.
    void draw(Texture* texture, Blend blend, const Quad& quad);
    void fill(const Affine& transform, const Rect& rect, Color color);
    /// The part of the design space that drawing can reach now.
    const Rect& visibleArea() const { return m_targets.back().clips.back(); }

    void pushClip(const Rect& area);
    void popClip();
    /// Draws into `texture`, cleared to `background`, until popTarget().
    void pushTarget(Texture& texture, Color background);
    void popTarget();

    /// Of the frame so far.
    int drawCalls() const { return static_cast<int>(m_batcher.batches().size()) + m_callsMade; }
    Image readPixels();

private:
    struct Target {
        Texture* texture;
        Size size;
        Rect viewport;
        std::vector<Rect> clips;
    };

    void flush();
    void bindTarget();
    void applyClip();

    Batcher m_batcher;
    /// The batches' quads end to end, as they are uploaded.
    std::vector<Quad> m_quads;
    std::vector<Target> m_targets;
    RefPtr<Texture> m_white;
    unsigned m_program = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    unsigned m_framebuffer = 0;
    int m_projectionUniform = 0;
    int m_callsMade = 0;
};

}  // namespace eng
