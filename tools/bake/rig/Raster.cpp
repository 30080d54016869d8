/*
 * Projects meshes onto a grid of samples and keeps the depth, light and number of the nearest
 * solid at each. draw() turns vertices into corners in sample units and splits the mesh into
 * triangles; fill() tests the samples in a triangle's bounding box and blends the corners' values.
 * Depth grows towards the viewer, so the larger wins.
 */
#include "rig/Raster.h"

#include <algorithm>

namespace bake::rig {

Raster::Raster(float left, float top, int width, int height, float samplesPerPoint, Vec3 up)
    : m_left(left),
      m_top(top),
      m_width(width),
      m_height(height),
      m_samplesPerPoint(samplesPerPoint),
      m_step(1 / samplesPerPoint),
      m_up(up),
      m_samples(static_cast<std::size_t>(width) * height) {}

void Raster::draw(const Mesh& mesh, int solid) {
    std::vector<Corner> corners;
    corners.reserve(mesh.vertices.size());
    for (const auto& [position, normal] : mesh.vertices) {
        // Half a sample is taken off so that whole numbers fall on sample centres, the reverse of
        // pointAt(). `elevation` is the height above the ground plane through the view's origin.
        corners.push_back({(position.x - m_left) * m_samplesPerPoint - 0.5f,
                           (m_top - position.y) * m_samplesPerPoint - 0.5f, position.z, normal.dot(kLight),
                           position.dot(m_up), normal.z > -0.05f});
    }
    for (std::size_t row = mesh.columns; row < corners.size(); row += mesh.columns) {
        const Corner* low = &corners[row - mesh.columns];
        const Corner* high = &corners[row];
        for (int i = 0; i < mesh.columns; ++i) {
            const int next = (i + 1) % mesh.columns;
            // Either winding will do: visibility comes from the normals, and the sign of `area`
            // cancels out in the weights.
            fill(low[i], low[next], high[next], static_cast<std::int16_t>(solid));
            fill(low[i], high[next], high[i], static_cast<std::int16_t>(solid));
        }
    }
}

void Raster::fill(const Corner& a, const Corner& b, const Corner& c, std::int16_t solid) {
    // Neighbouring triangles overlap by this much, so that rounding leaves no pinhole between them.
    constexpr float kOverlap = 1e-3f;
    // Feet may sink this far before the ground hides them.
    constexpr float kLowest = -1.5f;

    // One corner facing the viewer is enough, or the rim of a round solid would lose triangles.
    if (!a.facesViewer && !b.facesViewer && !c.facesViewer) return;
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Drops edge-on and collapsed triangles before the divisions by `area`.
    if (std::abs(area) < 1e-3f) return;

    const int left = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
    const int right = std::min(m_width - 1, static_cast<int>(std::max({a.x, b.x, c.x})));
    const int top = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
    const int bottom = std::min(m_height - 1, static_cast<int>(std::max({a.y, b.y, c.y})));
    const float bPerX = (c.y - a.y) / area, bPerY = (a.x - c.x) / area;
    const float cPerX = (a.y - b.y) / area, cPerY = (b.x - a.x) / area;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // The weights of b and c; a has the rest. With a = (0, 0), b = (4, 0) and c = (0, 4),
            // the sample (1, 2) gets 0.25 and 0.5.
            const float toB = (x - a.x) * bPerX + (y - a.y) * bPerY;
            const float toC = (x - a.x) * cPerX + (y - a.y) * cPerY;
            if (toB < -kOverlap || toC < -kOverlap || toB + toC > 1 + kOverlap) continue;
            const auto blend = [&](float Corner::*value) {
                return a.*value + (b.*value - a.*value) * toB + (c.*value - a.*value) * toC;
            };
            Sample& sample = m_samples[y * m_width + x];
            const float depth = blend(&Corner::depth);
            // At equal depth the solid drawn first stays. A point too far below ground writes
            // nothing, so whatever lies behind still shows.
            if (depth <= sample.depth || blend(&Corner::elevation) < kLowest) continue;
            sample = {depth, blend(&Corner::light), solid};
        }
    }
}

}  // namespace bake::rig
