#pragma once

#include "rig/Staging.h"

namespace bake::rig {

/// A solid's surface in view space: rows of vertices, each row a closed loop joined to the next.
struct Mesh {
    struct Vertex {
        Vec3 position, normal;
    };

    int columns = 0;
    std::vector<Vertex> vertices;
};

/// Facets the solid finely enough to look round at that many pixels a point.
Mesh meshOf(const StagedSolid& staged, float pixelsPerPoint);

}  // namespace bake::rig
