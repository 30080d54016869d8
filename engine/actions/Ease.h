#pragma once

#include <string_view>

namespace eng {

/// Bends an action's progress. Back and elastic overshoot.
enum class Ease {
    Linear,
    Step,
    QuadIn,
    QuadOut,
    QuadInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

/// 0 stays 0 and 1 stays 1.
float applyEase(Ease ease, float progress);
/// "backOut" and the like; linear for an unknown name.
Ease easeNamed(std::string_view name);

}  // namespace eng
