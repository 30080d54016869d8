#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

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
        // Like cards from a pack, so that one picture does not come up again and again.
        std::vector<const Picture*>& pack = m_packs[&scatter];
        if (pack.empty()) pack = scatter.pictures;
        std::swap(pack[below(pack.size())], pack.back());
        const Picture* picture = pack.back();
        pack.pop_back();
        return picture;
    }

private:
    std::mt19937 m_generator;
    std::map<const Scatter*, std::vector<const Picture*>> m_packs;
};

}  // namespace bake::levels
