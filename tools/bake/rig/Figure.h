#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rig/Space.h"

namespace bake::rig {

/// Red, green and blue from 0 to 1.
using Tint = Vec3;
using Tags = std::set<std::string>;

/// Makes a prop or an expression come and go with the tags of a pose.
struct Condition {
    std::vector<std::string> required, forbidden;

    bool holds(const Tags& tags) const;
};

/// A pivot of the skeleton. A joint's parent always comes before it.
struct Joint {
    static constexpr int kNone = -1;

    std::string name;
    int parent = kNone;
    int twin = kNone;       ///< The same joint on the other side.
    bool reflects = false;  ///< Starts a left side: everything on it is the right side's mirror image.
    int layer = 0;          ///< Which of the figure's layers draws what is on it.
    Vec3 offset, angles;
    Vec3 scale{1, 1, 1};
};

/// A flat mark projected onto a solid: an eye, a stripe, a pocket.
struct Paint {
    enum class Shape { Oval, Rect, Triangle, Bowl };
    enum class From { Front, Back, Around, Top, Side };

    Shape shape = Shape::Oval;
    From from = From::Front;
    float u = 0, v = 0, halfWidth = 1, halfHeight = 1;
    float tiltCos = 1, tiltSin = 0;
    Tint tint;
    bool inked = false;
    bool glows = false;
    Condition condition;
};

/// One rounded solid on a joint.
struct Solid {
    enum class Shape { Ball, Dome, Box, Ring, Limb, Tube };

    Shape shape = Shape::Ball;
    int joint = 0;
    Transform placement;  ///< In the joint's space.
    /// Half extents; for a ring its radius, thickness and half height; for a limb or tube its two end radii.
    Vec3 size;
    float rounding = 0;  ///< Radius of a box's edges.
    Vec3 end;            ///< Where a limb or tube ends, in the space of `endJoint`.
    int endJoint = 0;
    Tint tint;
    bool glows = false;  ///< Takes no shade.
    bool plain = false;  ///< Has no line where it meets other solids.
    Condition condition;
    std::vector<Paint> paints;

    bool spansTwoPoints() const { return shape == Shape::Limb || shape == Shape::Tube; }
};

/// The point where shots leave a figure, or where its gun is held.
struct Muzzle {
    int joint = 0;
    Vec3 position;
    Condition condition;
};

/// Departures from the figure at rest. Poses add up, so a stance and a stride are written apart.
struct Pose {
    struct Change {
        Vec3 angles, shift;
        Vec3 growth;  ///< Added to a scale of 1.
    };

    std::map<int, Change> changes;  ///< By joint.
    Tags tags;

    void add(const Pose& other, float weight = 1);
};

/// A jointed model made of rounded solids. Joint 0 is its root, on the ground between its feet.
struct Figure {
    std::vector<Joint> joints;
    std::vector<Solid> solids;
    std::vector<Muzzle> muzzles;
    std::map<std::string, Pose> poses;
    /// The first joint of each layer. A layer is a picture of its own, so frames that only move it share it.
    std::vector<int> layers{0};

    /// The joint of that name, or both joints of a pair (right, then left); empty if there is none.
    std::vector<int> find(const std::string& name) const;
    /// The pose with left and right exchanged.
    Pose mirrored(const Pose& pose) const;
};

}  // namespace bake::rig
