#include "core/Random.h"

#include <random>

namespace eng::random {
namespace {

std::mt19937 g_generator;
std::uint32_t g_salt = 0;

}  // namespace

void seed(std::uint32_t value) {
    std::seed_seq seeds{value, g_salt};
    g_generator.seed(seeds);
}

void setSalt(std::uint32_t salt) {
    g_salt = salt;
}

int next() {
    return static_cast<int>(g_generator() >> 1);
}

int below(int range) {
    return range < 1 ? 0 : next() % range;
}

// Only the 24 bits that a float holds, so that rounding never reaches 1.
float fraction() {
    return static_cast<float>(next() >> 7) / (1 << 24);
}

float between(float low, float high) {
    return low + (high - low) * fraction();
}

}  // namespace eng::random
