#pragma once

#include <functional>

/// A process runs one game, so the engine never empties its caches of files by name, its search paths or its
/// scene stack. Tests run one after another in a process, and each must find the engine as a new process
/// does: they call resetForTests() between them. The game never calls it.
namespace eng {

/// Adds a step to resetForTests(). A cache adds one when it is first filled; steps run in that order.
void onResetForTests(std::function<void()> step);
/// Registers its step when made: `static const ResetStep forget([] { cache.clear(); });` beside the cache.
struct ResetStep {
    explicit ResetStep(std::function<void()> step) { onResetForTests(std::move(step)); }
};
/// The registered steps, then the search paths, the folders, the reported misses and the log listener.
void resetForTests();

}  // namespace eng
