#pragma once

#include <algorithm>
#include <limits>

// Drawing order of a level map's children: what stands lower on the screen is drawn in front.
namespace depth {

inline constexpr int kOverlay = std::numeric_limits<int>::max();
inline constexpr int kFloor = std::numeric_limits<int>::min() + 4;

namespace detail {
// Sums are made in double, which holds every int exactly, and stop at the ends of the int range.
constexpr int saturate(double value) {
    return value < kOverlay ? static_cast<int>(std::max<double>(value, std::numeric_limits<int>::min()))
                            : kOverlay;
}
}  // namespace detail

// An actor or object whose feet are at height y, `behind` steps further back than its neighbours.
constexpr int at(float y, int behind = 0) {
    return detail::saturate(static_cast<double>(kOverlay) - std::max(detail::saturate(y), 0) - behind);
}

// A map effect or laser at height y. Single precision rounds these to steps of 128 points.
constexpr int ofEffect(float y) {
    return detail::saturate(2147483648.0f - y);
}

}  // namespace depth
