#include "extension/utils/GameResetStep.h"

#include <ranges>
#include <vector>

namespace {

// Never destroyed: steps are registered while the library loads, in any order of its files.
std::vector<std::function<void()>>& steps() {
    static auto& registered = *new std::vector<std::function<void()>>;
    return registered;
}

}  // namespace

GameResetStep::GameResetStep(std::function<void()> step) {
    steps().push_back(std::move(step));
}

void GameResetStep::runAll() {
    for (const auto& step : std::views::reverse(steps())) step();
}
