/*
 * Decides which tagged parts show in a pose, and finds, adds and mirrors the joint changes that
 * poses are made of.
 */
#include "rig/Figure.h"

#include <algorithm>

namespace bake::rig {

// An empty condition holds for any tags.
bool Condition::holds(const Tags& tags) const {
    const auto isSet = [&](const std::string& tag) { return tags.contains(tag); };
    return std::ranges::all_of(required, isSet) && std::ranges::none_of(forbidden, isSet);
}

void Pose::add(const Pose& other, float weight) {
    for (const auto& [joint, change] : other.changes) {
        // A joint not yet in the sum starts from no change.
        Change& sum = changes[joint];
        sum.angles = sum.angles + change.angles * weight;
        sum.shift = sum.shift + change.shift * weight;
        sum.growth = sum.growth + change.growth * weight;
    }
    // Tags join in full, whatever the weight.
    tags.insert(other.tags.begin(), other.tags.end());
}

// "arm" finds both armR and armL, while "armR" finds just the one.
std::vector<int> Figure::find(const std::string& name) const {
    std::vector<int> found;
    for (int i = 0; i < std::ssize(joints); ++i) {
        const std::string& own = joints[i].name;
        if (own == name || own == name + "R" || own == name + "L") found.push_back(i);
    }
    return found;
}

Pose Figure::mirrored(const Pose& pose) const {
    Pose result{.changes = {}, .tags = pose.tags};
    for (auto [joint, change] : pose.changes) {
        const int twin = joints[joint].twin;
        // A paired joint hands its change to its twin unaltered, since the left side is already
        // built as a mirror image. A joint in the middle is reflected in place instead.
        if (twin == Joint::kNone) {
            change.angles = change.angles * Vec3{1, -1, -1};
            change.shift.x = -change.shift.x;
        }
        result.changes[twin == Joint::kNone ? joint : twin] = change;
    }
    return result;
}

}  // namespace bake::rig
