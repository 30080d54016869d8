/*
 * Picks the colour of a single sample. surfaceAt() carries the sample back into its solid's own
 * space, looks for a paint there, then applies shade or highlight from the stored light; inkOf()
 * colours the outlines. The solids, their inverse transforms and the raster's solid numbers share
 * one index. The shader keeps references to the raster and the solids, which must outlive it.
 */
#include "rig/Shading.h"

#include <algorithm>

namespace bake::rig {
namespace {

constexpr Tint kInk{0.10f, 0.07f, 0.13f};
constexpr Tint kShade{0.68f, 0.65f, 0.80f};
constexpr Tint kSunlight{1, 1, 0.9f};
constexpr float kShadeBelow = 0.24f;
constexpr float kHighlightAbove = 0.95f;
constexpr float kHighlight = 0.26f;

Tint mix(Tint from, Tint to, float amount) {
    return from + (to - from) * amount;
}

/// Leans towards the colour's own hue, or skin would turn grey.
Tint shaded(Tint tint) {
    // Scales the brightest channel to 1; the 0.01 keeps black from dividing by zero. A tint of
    // (0.8, 0.6, 0.4) comes out near (0.61, 0.39, 0.25).
    const Tint hue = tint * (1 / std::max({tint.x, tint.y, tint.z, 0.01f}));
    return tint * mix(kShade, hue * 0.86f, 0.45f);
}

/// How far a point of the solid lies outside the paint, roughly, in points; negative inside.
float distanceTo(const Paint& paint, Vec3 point) {
    constexpr float kFar = 1e9f;
    float across = point.x, up = point.z;
    switch (paint.from) {
        case Paint::From::Front:
            if (point.y < 0) return kFar;
            break;
        case Paint::From::Back:
            if (point.y > 0) return kFar;
            break;
        case Paint::From::Top:
            if (point.z < 0) return kFar;
            up = point.y;
            break;
        case Paint::From::Side: across = point.y; break;
        case Paint::From::Around: break;
    }
    const float u = (across - paint.u) * paint.tiltCos + (up - paint.v) * paint.tiltSin;
    const float v = (up - paint.v) * paint.tiltCos - (across - paint.u) * paint.tiltSin;
    const float w = paint.halfWidth, h = paint.halfHeight;
    const float outsideBox = std::max(std::abs(u) - w, std::abs(v) - h);
    // The other shapes lie within their box, so its distance is enough to rule out a point this
    // far away.
    if (paint.shape == Paint::Shape::Rect || outsideBox > 1) return outsideBox;
    if (paint.shape == Paint::Shape::Triangle) {
        // The apex is at v = h and the base at v = -h. With w = 3 and h = 2 the centre is 1.2
        // inside the slanted sides.
        return std::max(-h - v, (2 * h * std::abs(u) + w * (v - h)) / std::sqrt(4 * h * h + w * w));
    }
    const float radius = Vec3{u / w, v / h, 0}.length();
    // Divides by the gradient of the oval's equation, which is 0 at the centre, hence the fixed
    // answer there. With w = 4 and h = 2, the point u = 5, v = 0 gives 1.25 * 0.25 / 0.3125 = 1.
    const float outsideOval =
        radius < 0.1f ? -std::min(w, h) : radius * (radius - 1) / Vec3{u / (w * w), v / (h * h), 0}.length();
    return paint.shape == Paint::Shape::Bowl ? std::max(outsideOval, v) : outsideOval;
}

}  // namespace

Shader::Shader(const Raster& raster, const std::vector<StagedSolid>& solids, InkWidths widths)
    : m_raster(raster), m_solids(solids), m_widths(widths) {
    for (const StagedSolid& staged : solids) m_fromView.push_back(staged.toView.inverse());
}

Tint Shader::surfaceAt(int x, int y) const {
    const Raster::Sample& sample = m_raster.at(x, y);
    const StagedSolid& staged = m_solids[sample.solid];
    Tint tint = staged.solid->tint;
    bool glows = staged.solid->glows;
    if (!staged.paints.empty()) {
        const Vec3 point = m_fromView[sample.solid].point(m_raster.pointAt(x, y, sample.depth));
        // The last paint lies on top, so the search runs backwards and stops at the first hit.
        for (auto paint = staged.paints.rbegin(); paint != staged.paints.rend(); ++paint) {
            const float distance = distanceTo(**paint, point);
            if (distance > ((*paint)->inked ? m_widths.inner : 0)) continue;
            if (distance > 0) return kInk;
            tint = (*paint)->tint;
            glows = (*paint)->glows;
            break;
        }
    }
    if (glows) return tint;
    // Shade is tested first, so an overhang also takes away a highlight.
    if (sample.light < kShadeBelow || overshadowed(x, y)) return shaded(tint);
    return sample.light > kHighlightAbove ? mix(tint, kSunlight, kHighlight) : tint;
}

Tint Shader::inkOf(InkMark mark, bool onSilhouette) const {
    return mix(kInk, m_solids[mark.solid].solid->tint, onSilhouette ? 0.04f : 0.16f);
}

/// Whether another solid overhangs the sample on the side of the light, as a brim does a face.
bool Shader::overshadowed(int x, int y) const {
    constexpr float kReach = 2.6f, kOverhang = 1.2f;
    const float reach = kReach * m_raster.samplesPerPoint();
    // At 6 samples a point this looks 6 samples to the left and 12 up.
    const int px = x + static_cast<int>(kLight.x * reach), py = y - static_cast<int>(kLight.y * reach * 1.3f);
    if (!m_raster.contains(px, py)) return false;
    const Raster::Sample& here = m_raster.at(x, y);
    const Raster::Sample& there = m_raster.at(px, py);
    // The background's depth of -1e9 fails the comparison, so -1 is not used as an index.
    return there.solid != here.solid && there.depth > here.depth + kOverhang &&
           !m_solids[there.solid].solid->plain;
}

}  // namespace bake::rig
