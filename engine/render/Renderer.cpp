/*
 * Turns quads into OpenGL ES draw calls. Drawing only culls a quad and hands it to the batcher; a
 * flush uploads all batches at once and issues a call for each. GL state applies when the flush
 * happens, not when a quad is added, so pushing or popping a clip or target flushes first. A stack
 * of targets, each with its own clips, says where drawing goes; beginFrame() lays its first entry
 * and so comes before any drawing.
 */
#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/Log.h"

namespace eng {
namespace {

/// As many as 16-bit indices can address.
constexpr std::size_t kMostQuads = 65536 / 4;

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec4 projection;
varying vec2 texel;
varying vec4 tint;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    texel = uv;
    tint = color;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 texel;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, texel) * tint; })";

enum Attribute : GLuint { kPosition, kUv, kColor };

bool g_active = false;
// Taken from g_contextsMade, which never goes back, so a texture that outlives its renderer can
// tell its old handle from one of the next context.
unsigned g_context = 0;
unsigned g_contextsMade = 0;
unsigned g_frameNumber = 0;

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        fatal("the graphics driver refused the shaders: %s", reason);
    }
    return program;
}

GLenum toGl(BlendFactor factor) {
    // Indexed by the enum's value, so its order must follow BlendFactor.
    constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR};
    return kFactors[static_cast<int>(factor)];
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Byte colours are normalised from 0..255 to 0..1; floats are left as they are.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

void clearTo(Color color) {
    const Color c = premultiplied(color);
    // glClear obeys the scissor, which would leave the rest uncleared; callers run applyClip()
    // afterwards to turn it on again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

GLint rounded(float value) {
    return static_cast<GLint>(std::lround(value));
}

}  // namespace

Quad makeQuad(const Affine& transform, const Rect& rect, const Rect& uv, Color color) {
    const Color tint = premultiplied(color);
    // One corner is transformed and the two edges are added as vectors, the matrix's columns times
    // the sides. The lower corners take uv.top(), because texture rows run downwards.
    const Vec2 corner = transform.apply(rect.origin());
    const Vec2 across = Vec2(transform.a, transform.b) * rect.width;
    const Vec2 up = Vec2(transform.c, transform.d) * rect.height;
    return {{{corner, {uv.x, uv.top()}, tint},
             {corner + across, {uv.right(), uv.top()}, tint},
             {corner + across + up, {uv.right(), uv.y}, tint},
             {corner + up, {uv.x, uv.y}, tint}}};
}

void drawFan(Renderer& renderer, Texture* texture, Blend blend, float turn,
             const std::function<Vertex(Vec2)>& vertexAt) {
    const auto rim = [&](float eighths) {
        // Angles start straight up and a positive turn lowers them, which is clockwise. Dividing
        // by the longer component pushes the ray out to the square's edge: at one eighth it is
        // (0.71, 0.71), scaled by 0.71 to (0.5, 0.5), a corner.
        const Vec2 ray = Vec2::fromAngle(kPi / 2 - std::copysign(eighths, turn) * kPi / 4);
        return vertexAt(kAnchorCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // An eighth of a turn never passes a corner of the square, so each is one triangle.
    const float end = std::min(std::abs(turn), 1.0f) * 8;
    const Vertex centre = vertexAt(kAnchorCenter);
    for (float eighth = 0; eighth < end; ++eighth) {
        // The repeated centre gives the quad's second triangle no area. A turn of 0.3 is 2.4
        // eighths and makes three pieces, the last from 2 to 2.4; a turn of 0 makes none.
        renderer.draw(texture, blend, {centre, rim(eighth), rim(std::min(eighth + 1, end)), centre});
    }
}

Renderer::Renderer() : m_white(Texture::fromImage({1, 1, {255, 255, 255, 255}})), m_program(linkProgram()) {
    g_active = true;
    g_context = ++g_contextsMade;
    m_projectionUniform = glGetUniformLocation(m_program, "projection");
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to 2: quad 1 gives 4, 5, 6, 4, 6, 7. The
        // last index is 16383 * 4 + 3 = 65535, the most that fits.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &m_indexBuffer);
    // This binding, the vertex buffer's and the program in use last as long as the renderer:
    // flush() relies on them and binds only textures.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glGenFramebuffers(1, &m_framebuffer);
    glUseProgram(m_program);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    // Textures go while g_context still names this context; after that unload() would no longer
    // delete their GL names.
    m_batcher.clear();
    m_white.reset();
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteProgram(m_program);
    g_active = false;
    g_context = 0;
}

bool Renderer::isActive() {
    return g_active;
}

unsigned Renderer::context() {
    return g_context;
}

unsigned Renderer::frameNumber() {
    return g_frameNumber;
}

void Renderer::beginFrame(Size designSize, const Rect& viewport) {
    ++g_frameNumber;
    m_callsMade = 0;
    m_batcher.clear();
    m_targets.assign(1, {nullptr, designSize, viewport, {Rect({}, designSize)}});
    bindTarget();
    // Covers the whole surface, so the bars outside the viewport turn black too.
    clearTo(kBlack);
    applyClip();
}

void Renderer::endFrame() {
    flush();
}

void Renderer::finish() {
    glFinish();
}

void Renderer::draw(Texture* texture, Blend blend, const Quad& quad) {
    const Rect& area = visibleArea();
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    // A quad that merely touches the area's edge is dropped. The negated form also drops one with
    // a bound that is NaN.
    if (!(right > area.x && left < area.right() && top > area.y && bottom < area.top())) return;
    if (m_batcher.quadCount() == kMostQuads) flush();
    m_batcher.add(texture ? texture : m_white.get(), blend, quad, {left, bottom, right - left, top - bottom});
}

void Renderer::fill(const Affine& transform, const Rect& rect, Color color) {
    if (color.a > 0) draw(nullptr, kBlendNormal, makeQuad(transform, rect, {0, 0, 1, 1}, color));
}

void Renderer::flush() {
    if (m_batcher.quadCount() == 0) return;
    m_quads.clear();
    for (const auto& batch : m_batcher.batches())
        m_quads.insert(m_quads.end(), batch.quads.begin(), batch.quads.end());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_quads.size() * sizeof(Quad)), m_quads.data(),
                 GL_STREAM_DRAW);
    std::size_t first = 0;
    for (const auto& batch : m_batcher.batches()) {
        // handle() comes before m_opaque is read, because the upload inside it sets that flag.
        glBindTexture(GL_TEXTURE_2D, batch.texture->handle());
        // Backdrops cover the screen, and a software renderer fills much faster without blending.
        const bool covers = batch.texture->m_opaque && !batch.translucent && batch.blend == kBlendNormal;
        covers ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glBlendFunc(toGl(batch.blend.source), toGl(batch.blend.destination));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(first * 6 * sizeof(GLushort)));
        first += batch.quads.size();
    }
    // drawCalls() adds the batches still held to the calls made before, so this must precede the
    // clear: 7 earlier calls and 4 batches give 11.
    m_callsMade = drawCalls();
    m_batcher.clear();
}

void Renderer::pushClip(const Rect& area) {
    flush();
    m_targets.back().clips.push_back(visibleArea().intersection(area));
    applyClip();
}

void Renderer::popClip() {
    flush();
    // The target's first clip must stay, since visibleArea() reads the last one; pops have to
    // match pushes.
    m_targets.back().clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    const Target& target = m_targets.back();
    Rect clip = visibleArea();
    // glScissor counts from the lowest row, which in a texture holds the picture's top. In one 100
    // high, a clip from 10 to 30 moves to y = 70.
    if (target.texture) clip.y = target.size.height - clip.top();
    const Vec2 toPixels(target.viewport.width / target.size.width,
                        target.viewport.height / target.size.height);
    clip = Affine::scaling(toPixels).apply(clip).moved(target.viewport.origin());
    glEnable(GL_SCISSOR_TEST);
    glScissor(rounded(clip.x), rounded(clip.y), rounded(clip.width), rounded(clip.height));
}

void Renderer::pushTarget(Texture& texture, Color background) {
    flush();
    // Only a pointer is kept, so the texture has to live until popTarget(). The clips start afresh
    // with the whole texture; those of the outer target do not apply.
    m_targets.push_back({&texture,
                         texture.size(),
                         Rect(0, 0, texture.pixelWidth(), texture.pixelHeight()),
                         {Rect({}, texture.size())}});
    bindTarget();
    clearTo(background);
    applyClip();
}

void Renderer::popTarget() {
    flush();
    m_targets.pop_back();
    bindTarget();
    applyClip();
}

void Renderer::bindTarget() {
    const Target& target = m_targets.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? m_framebuffer : 0);
    if (target.texture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture->handle(),
                               0);
    const Rect& view = target.viewport;
    glViewport(rounded(view.x), rounded(view.y), rounded(view.width), rounded(view.height));
    // A texture's first row is its top, so drawing into one is upside down.
    const float up = target.texture ? -1 : 1;
    // Maps 0..size to -1..1. With a height of 600 the surface takes y = 600 to 1, and a texture
    // takes it to -1.
    glUniform4f(m_projectionUniform, 2 / target.size.width, up * 2 / target.size.height, -1, -up);
}

Image Renderer::readPixels() {
    flush();
    const Rect& view = m_targets.back().viewport;
    Image image{rounded(view.width), rounded(view.height), {}};
    const std::ptrdiff_t stride = image.width * 4;
    image.pixels.resize(stride * image.height);
    glReadPixels(rounded(view.x), rounded(view.y), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    for (auto top = image.pixels.begin(), bottom = image.pixels.end() - stride; top < bottom;
         top += stride, bottom -= stride) {
        std::swap_ranges(top, top + stride, bottom);
    }
    // The surface's own alpha is whatever blending left there, so the image is made opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace eng
