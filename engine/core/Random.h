#pragma once

#include <cstdint>

/// The game's one random sequence. Particles have their own, so decoration never changes play.
namespace eng::random {

void seed(std::uint32_t value);
/// Uniform in 0 to 2^31 - 1.
int next();
/// next() modulo `range`; 0 for a range below 1.
int below(int range);
/// next() / 2^31: from 0 up to 1.
float fraction();
float between(float low, float high);

/// For scripted runs: `salt` is mixed into every later seed.
void setSalt(std::uint32_t salt);

}  // namespace eng::random
