#include "rig/Staging.h"

namespace bake::rig {
namespace {

Transform viewOf(Camera camera) {
    const float sine = std::sin(radians(camera.pitch));
    const float cosine = std::cos(radians(camera.pitch));
    // The view shortens the ground's depth, so the figure turns further to point exactly along `facing`.
    const float heading = std::atan2(std::sin(radians(camera.facing)),
                                     std::cos(radians(camera.facing)) * std::sin(radians(kGamePitch)));
    const Transform tilt{{1, 0, 0}, {0, sine, -cosine}, {0, cosine, sine}, {}};
    return tilt * Transform::turning({0, 0, heading / radians(1) - 90});
}

std::vector<Transform> poseJoints(const Figure& figure, const Pose& pose, const Transform& view) {
    std::vector<Transform> placed;
    for (const Joint& joint : figure.joints) {
        const auto found = pose.changes.find(static_cast<int>(placed.size()));
        const Pose::Change change = found == pose.changes.end() ? Pose::Change{} : found->second;
        Transform parent = joint.parent == Joint::kNone ? view : placed[joint.parent];
        if (joint.reflects) parent = parent * Transform::mirroring();
        Transform own = parent * Transform::moving(joint.offset + change.shift) *
                        Transform::turning(joint.angles + change.angles) *
                        Transform::scaling(joint.scale * (Vec3{1, 1, 1} + change.growth));
        // Animation files place pictures on whole points; a layer that starts on one looks the same anywhere.
        if (joint.layer != 0 && figure.layers[joint.layer] == std::ssize(placed)) {
            own.origin = {std::round(own.origin.x), std::round(own.origin.y), own.origin.z};
        }
        placed.push_back(own);
    }
    return placed;
}

/// Lets a figure play to a camera that looks down on it: lift its face, or level its hat when seen from
/// behind.
void addViewPose(const Figure& figure, Pose& pose, Camera camera) {
    const float away = std::sin(radians(camera.facing));
    const auto extra = figure.poses.find(away > 0 ? "away_from_viewer" : "toward_viewer");
    if (extra != figure.poses.end()) pose.add(extra->second, std::abs(away) * camera.pitch / kGamePitch);
}

/// Lays the solid's z axis from its start to `end`, keeping its y axis as near the front as can be.
void stretch(StagedSolid& staged, Vec3 endInView) {
    constexpr float kShortest = 0.01f;
    const Vec3 span = staged.toView.inverse().point(endInView);
    staged.length = std::max(span.length(), kShortest);
    const Vec3 z = span.length() < kShortest ? Vec3{0, 0, 1} : span.unit();
    const Vec3 x = (std::abs(z.y) < 0.95f ? Vec3{0, 1, 0} : Vec3{0, 0, 1}).cross(z).unit();
    staged.toView = staged.toView * Transform{x, z.cross(x), z, span * 0.5f};
}

}  // namespace

Staging stage(const Figure& figure, Pose pose, Camera camera) {
    addViewPose(figure, pose, camera);
    const Transform view = viewOf(camera);
    const std::vector<Transform> joints = poseJoints(figure, pose, view);

    Staging staging;
    staging.up = view.z;
    for (const int joint : figure.layers)
        staging.layerOrigins.push_back(joint == 0 ? Vec3{} : joints[joint].origin);
    for (const Muzzle& muzzle : figure.muzzles) {
        if (muzzle.condition.holds(pose.tags)) staging.muzzle = joints[muzzle.joint].point(muzzle.position);
    }
    for (const Solid& solid : figure.solids) {
        if (!solid.condition.holds(pose.tags)) continue;
        StagedSolid& staged = staging.solids.emplace_back();
        staged.solid = &solid;
        staged.index = static_cast<int>(&solid - figure.solids.data());
        staged.toView = joints[solid.joint] * solid.placement;
        staged.layer = figure.joints[solid.joint].layer;
        if (solid.spansTwoPoints()) stretch(staged, joints[solid.endJoint].point(solid.end));
        for (const Paint& paint : solid.paints) {
            if (paint.condition.holds(pose.tags)) staged.paints.push_back(&paint);
        }
    }
    return staging;
}

}  // namespace bake::rig
