#pragma once

#include <string>

#include "core/Line.h"

namespace bake {
class Job;
}

namespace bake::rig {

/// The SVG for a drawing's line `actor MEMBER X Y ZOOM`: that member of the cast, posed, with its feet at (0,
/// 0).
std::string actorSvg(Job& job, const Line& line);

}  // namespace bake::rig
