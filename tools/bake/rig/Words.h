#pragma once

#include <span>
#include <string_view>

#include "core/Line.h"
#include "rig/Figure.h"

// The values that several kinds of line in a .rig source have in common.
namespace bake::rig {

bool hasWord(const Line& line, std::string_view word);

/// "1,2,3". One number stands for all three; after two, the second is repeated.
Vec3 vectorOf(const Line& line, const std::string& text);
/// "pitch,roll,yaw", where what is left out is 0.
Vec3 anglesOf(const Line& line, const std::string& text);

/// The joint of that name, or both of a pair. Fails if there is none.
std::vector<int> jointsNamed(const Figure& figure, const Line& line, const std::string& name);

/// The sum of a line's arguments from `firstArgument` on (POSE, POSE*WEIGHT, ~POSE, +TAG) and of its
/// attributes (JOINT=, JOINT.move=, JOINT.grow=). Arguments and attributes named in `others` are the
/// caller's.
Pose poseOf(const Figure& figure, const Line& line, std::size_t firstArgument,
            std::span<const std::string_view> others = {});

}  // namespace bake::rig
