#pragma once

#include <optional>

#include "rig/Figure.h"

namespace bake::rig {

/// How far above the horizon the game looks down on its actors, in degrees.
constexpr float kGamePitch = 32;

/// An orthographic view of a figure.
struct Camera {
    float facing = 270;  ///< Where the figure faces on the screen: degrees counter-clockwise from the right.
    float pitch = kGamePitch;
};

/// A solid where the camera sees it.
struct StagedSolid {
    const Solid* solid = nullptr;
    int index = 0;  ///< Among the figure's solids.
    Transform toView;
    float length = 0;  ///< Of a limb or tube, which lies along its own z axis about its middle.
    int layer = 0;
    std::vector<const Paint*> paints;
};

/// A posed figure in view space, measured in points from its root.
struct Staging {
    std::vector<StagedSolid> solids;
    std::vector<Vec3> layerOrigins;  ///< Whole points.
    std::optional<Vec3> muzzle;
    Vec3 up;  ///< The ground's normal. What lies below the ground is not drawn.
};

/// Poses the figure and turns it into the camera's view.
Staging stage(const Figure& figure, Pose pose, Camera camera);

}  // namespace bake::rig
