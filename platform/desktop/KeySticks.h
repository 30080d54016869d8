#pragma once

#include "core/Geometry.h"

namespace desktop {

/// Turns held keys into fingers on the HUD's two sticks, since the game knows only touches. A finger goes
/// down only where a stick would get it, so a key never taps a menu; and it takes hold again when play
/// resumes with the key still down.
namespace keySticks {

inline constexpr int kMoveFinger = 1;
inline constexpr int kFireFinger = 2;

/// Call before every step. `direction` is zero while no movement key is down.
void update(eng::Vec2 direction, bool firing);

}  // namespace keySticks
}  // namespace desktop
