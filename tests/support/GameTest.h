#pragma once

#include <gtest/gtest.h>

#include "core/Log.h"
#include "drive/Session.h"

/// Launches the real game without a window, on a fresh save, at the title screen. The game's state is
/// process-wide, so each test needs a process of its own, which is how CTest runs them.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const drive::Options& options = {}) : game(options) {}

    /// Steps until `done` holds; false when `frames` have passed first.
    template <class Done>
    [[nodiscard]] bool stepUntil(Done done, int frames = 600) {
        for (; frames > 0 && !done(); --frames) game.step();
        return done();
    }
    [[nodiscard]] bool stepUntilShown(std::string_view screen, int frames = 600) {
        return stepUntil([&] { return game.shows(screen); }, frames);
    }

    drive::Session game;
};
