/*
 * Draws a staged figure, or one layer of it, into a picture cut to whole points. render() meshes
 * the solids, finds their bounds, rasterises them at several samples a pixel, traces outlines and
 * lets resolve() average the samples into premultiplied pixels. A layer is compared sample by
 * sample with a second sketch of the layers before it, so both sketches must cover the same
 * rectangle. renderShadow() stands apart and computes a soft ellipse directly.
 */
#include "rig/Renderer.h"

#include <algorithm>

#include "rig/Shading.h"

namespace bake::rig {
namespace {

/// A rectangle of the view, in whole points.
struct Bounds {
    // Starts inside out, so it counts as empty and the first include() sets all four sides.
    int left = 1 << 20, right = -(1 << 20), bottom = 1 << 20, top = -(1 << 20);

    bool empty() const { return left >= right; }
    void include(int x0, int y0, int x1, int y1) {
        *this = {std::min(left, x0), std::max(right, x1), std::min(bottom, y0), std::max(top, y1)};
    }
};

/// Some of a figure's solids, rasterised and outlined.
struct Sketch {
    Raster raster;
    std::vector<InkMark> marks;

    InkMark markAt(int x, int y) const { return marks[y * raster.width() + x]; }
    // Ink on the background takes the depth of its edge, because the sample under it holds only
    // -1e9.
    float depthAt(int x, int y) const {
        const Raster::Sample& sample = raster.at(x, y);
        const InkMark mark = markAt(x, y);
        return sample.solid == Raster::kNoSolid && mark.solid != Raster::kNoSolid ? mark.depth : sample.depth;
    }
};

// Alpha is the top byte, then the colour's x, y and z. Values must lie within 0 to 1: a larger one
// would spill into the next channel.
std::uint32_t packed(Tint premultiplied, float alpha) {
    const auto byte = [](float value) { return static_cast<std::uint32_t>(value * 255 + 0.5f); };
    return byte(alpha) << 24 | byte(premultiplied.x) << 16 | byte(premultiplied.y) << 8 |
           byte(premultiplied.z);
}

/// Lines thicken with the picture, but more slowly, so that a portrait is not all ink.
InkWidths inkWidthsFor(int pixelsPerPoint) {
    // At 2 pixels a point the silhouette is 1.25 points, or 2.5 pixels; at 16 it is about 0.6
    // points, or 9.7 pixels.
    const float scale = std::pow(2.f / pixelsPerPoint, 0.35f);
    return {1.25f * scale, 0.62f * scale};
}

Bounds boundsOf(const Mesh& mesh, Bounds bounds) {
    constexpr int kInkMargin = 2;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const int x = static_cast<int>(std::floor(vertex.position.x));
        const int y = static_cast<int>(std::floor(vertex.position.y));
        // The margin leaves room for the silhouette, which is widest at 1 pixel a point, with
        // about 1.6 points.
        bounds.include(x - kInkMargin, y - kInkMargin, x + 1 + kInkMargin, y + 1 + kInkMargin);
    }
    return bounds;
}

/// Averages the sketch's samples into the cel's pixels.
void resolve(Cel& cel, const Sketch& sketch, const Sketch* cover, const Shader& shader) {
    // A cover must be clearly nearer, so that layers which only meet do not nibble at each other.
    constexpr float kCoverLead = 1;
    const int samplesPerPixel = sketch.raster.width() / cel.image.width();
    const float share = 1.f / (samplesPerPixel * samplesPerPixel);
    for (int row = 0; row < cel.image.height(); ++row) {
        for (int column = 0; column < cel.image.width(); ++column) {
            Tint sum;
            float covered = 0;
            for (int y = row * samplesPerPixel; y < (row + 1) * samplesPerPixel; ++y) {
                for (int x = column * samplesPerPixel; x < (column + 1) * samplesPerPixel; ++x) {
                    const bool background = sketch.raster.at(x, y).solid == Raster::kNoSolid;
                    const InkMark mark = sketch.markAt(x, y);
                    const bool inked = mark.solid != Raster::kNoSolid;
                    if (background && !inked) continue;
                    if (cover && cover->depthAt(x, y) > sketch.depthAt(x, y) + kCoverLead) continue;
                    sum = sum + (inked ? shader.inkOf(mark, background) : shader.surfaceAt(x, y));
                    ++covered;
                }
            }
            // The sum is divided by all samples, skipped ones too, which premultiplies the colour
            // by its coverage: 6 of 9 samples give an alpha of 170.
            cel.image.at(column, row) = packed(sum * share, covered * share);
        }
    }
}

}  // namespace

Cel render(const Staging& staging, int pixelsPerPoint, std::optional<int> layer) {
    const auto isDrawn = [&](int solidsLayer) { return !layer || solidsLayer == *layer; };
    const auto isCover = [&](int solidsLayer) { return layer && solidsLayer < *layer; };

    std::vector<Mesh> meshes;
    Bounds bounds;
    for (const StagedSolid& solid : staging.solids) {
        const bool needed = isDrawn(solid.layer) || isCover(solid.layer);
        // A solid's place in `meshes` must equal its place in `staging.solids`, since the raster
        // stores that number; hence the empty mesh for those left out.
        meshes.push_back(needed ? meshOf(solid, pixelsPerPoint) : Mesh{});
        if (isDrawn(solid.layer)) bounds = boundsOf(meshes.back(), bounds);
    }
    if (bounds.empty()) return {};

    Cel cel{
        bounds.left, bounds.top,
        Image((bounds.right - bounds.left) * pixelsPerPoint, (bounds.top - bounds.bottom) * pixelsPerPoint)};
    const int samplesPerPixel = pixelsPerPoint <= 4 ? 3 : 2;
    const InkWidths widths = inkWidthsFor(pixelsPerPoint);
    const auto sketchOf = [&](const auto& includes) {
        Raster raster(cel.left, cel.top, cel.image.width() * samplesPerPixel,
                      cel.image.height() * samplesPerPixel, pixelsPerPoint * samplesPerPixel, staging.up);
        for (int i = 0; i < std::ssize(meshes); ++i) {
            if (includes(staging.solids[i].layer)) raster.draw(meshes[i], i);
        }
        // Must come before the raster is moved into the sketch.
        std::vector<InkMark> marks = traceOutlines(raster, staging.solids, widths);
        return Sketch{std::move(raster), std::move(marks)};
    };
    const Sketch sketch = sketchOf(isDrawn);
    // An optional without a value compares below 0, so a whole figure has no cover.
    const std::optional<Sketch> cover = layer > 0 ? std::optional(sketchOf(isCover)) : std::nullopt;
    resolve(cel, sketch, cover ? &*cover : nullptr, Shader(sketch.raster, staging.solids, widths));
    // Covers and the ground may have hidden everything that was drawn.
    return cel.image.visibleBounds().empty() ? Cel{} : cel;
}

Cel renderShadow(int radiusX, int radiusY, int pixelsPerPoint) {
    constexpr float kDarkest = 0.38f, kSoftRim = 0.35f;
    Cel cel{-radiusX, radiusY, Image(2 * radiusX * pixelsPerPoint, 2 * radiusY * pixelsPerPoint)};
    for (int y = 0; y < cel.image.height(); ++y) {
        for (int x = 0; x < cel.image.width(); ++x) {
            // Pixel centres map to -1 to 1 on both axes, so the ellipse becomes a unit circle.
            // Opacity stays at 0.38 up to 0.65 of the radius, then falls to 0 at the rim.
            const float radius =
                Vec3{(2.f * x + 1) / cel.image.width() - 1, (2.f * y + 1) / cel.image.height() - 1, 0}
                    .length();
            cel.image.at(x, y) = packed({}, kDarkest * std::clamp((1 - radius) / kSoftRim, 0.f, 1.f));
        }
    }
    return cel;
}

}  // namespace bake::rig
