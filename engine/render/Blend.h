#pragma once

namespace eng {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationColor };

/// How a picture's colour (premultiplied by its alpha) combines with what is under it.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdd{BlendFactor::One, BlendFactor::One};
/// Cuts the picture's shape out of a render texture.
inline constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

}  // namespace eng
