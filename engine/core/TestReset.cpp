/*
 * Keeps the registered steps in order and runs them before the core's own state is cleared.
 */
#include "core/TestReset.h"

#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Random.h"

namespace eng {
namespace {

std::vector<std::function<void()>>& steps() {
    // Made on first use, so static objects in other files can register before this file's statics
    // exist.
    static auto& registered = *new std::vector<std::function<void()>>;
    return registered;
}

}  // namespace

void onResetForTests(std::function<void()> step) {
    steps().push_back(std::move(step));
}

void resetForTests() {
    for (const auto& step : steps()) step();
    files::resetForTests();
    forgetMissing();
    setLogListener({});
    setMissingListener({});
    random::setSalt(0);
}

}  // namespace eng
