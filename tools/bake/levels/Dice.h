#pragma once

#include <random>
#include <string>

#include "levels/Theme.h"

namespace bake::levels {

/// Chance that is the same at every bake.
class Dice {
public:
    explicit Dice(const std::string& name) {
        std::seed_seq seed(name.begin(), name.end());
        m_generator.seed(seed);
    }

    int below(size_t limit) { return static_cast<int>(m_generator() % limit); }
    /// One try of a scatter; null for a miss.
    const Picture* draw(const Scatter& scatter) {
        if (scatter.pictures.empty() || below(100) >= scatter.percent) return nullptr;
        return scatter.pictures[below(scatter.pictures.size())];
    }

private:
    std::mt19937 m_generator;
};

}  // namespace bake::levels
