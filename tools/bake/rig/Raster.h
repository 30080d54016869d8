#pragma once

#include <cstdint>

#include "rig/Mesh.h"

namespace bake::rig {

/// The direction of the light in view space: from the top left.
constexpr Vec3 kLight{-0.44f, 0.60f, 0.668f};

/// A depth buffer over a rectangle of the view that remembers which solid is nearest at every sample.
class Raster {
public:
    static constexpr std::int16_t kNoSolid = -1;

    struct Sample {
        float depth = -1e9f;
        float light = 0;  ///< The cosine between the surface's normal and the light.
        std::int16_t solid = kNoSolid;
    };

    /// `left` and `top` are in points; `up` is the normal of the ground, which hides what lies below it.
    Raster(float left, float top, int width, int height, float samplesPerPoint, Vec3 up);

    void draw(const Mesh& mesh, int solid);

    int width() const { return m_width; }
    int height() const { return m_height; }
    float samplesPerPoint() const { return m_samplesPerPoint; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    const Sample& at(int x, int y) const { return m_samples[y * m_width + x]; }
    /// The view-space point seen at a sample.
    Vec3 pointAt(int x, int y, float depth) const {
        return {m_left + (x + 0.5f) * m_step, m_top - (y + 0.5f) * m_step, depth};
    }

private:
    struct Corner {
        float x, y, depth, light, elevation;
        bool facesViewer;
    };

    void fill(const Corner& a, const Corner& b, const Corner& c, std::int16_t solid);

    float m_left, m_top;
    int m_width, m_height;
    float m_samplesPerPoint, m_step;
    Vec3 m_up;
    std::vector<Sample> m_samples;
};

}  // namespace bake::rig
