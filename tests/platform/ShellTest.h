#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/Folders.h"

/// Runs the built programs from shell scripts, as a player or a launcher would, in a folder of the test's
/// own.
class ShellTest : public testing::Test {
protected:
    /// Runs the script under `launcher` (such as "xvfb-run"), in the test's folder, with the built programs
    /// on the path, and gives its exit code.
    int shell(const std::string& launcher, const std::string& script) {
        std::ofstream(folder.path() + "/script")
            << "set -eu\nPATH=" << std::filesystem::read_symlink("/proc/self/exe").parent_path()
            << ":$PATH\ncd " << folder.path() << '\n'
            << kHelpers << script;
        return WEXITSTATUS(
            std::system((ownDisplay(launcher) + " bash " + folder.path() + "/script").c_str()));
    }

    desktop::TemporaryFolder folder;

private:
    /// CTest runs tests side by side, and xvfb-run's "-a" can give two of them the same free display as they
    /// start. A display numbered after the test's process is its own while it runs.
    static std::string ownDisplay(const std::string& launcher) {
        const std::string shared = "xvfb-run -a";
        if (launcher.rfind(shared, 0) != 0) return launcher;
        return "xvfb-run -n " + std::to_string(1000 + ::getpid()) + launcher.substr(shared.size());
    }

    /// `play_until_saved PROGRAM ARGUMENT...` starts the game on the folder "saves", logging to "log", and
    /// ends it with SIGTERM once it has written its record there; it fails if the game does not end well.
    static constexpr const char* kHelpers = R"sh(
play_until_saved() {
    "$@" --saves saves 2>log &
    local game=$!
    trap "kill -KILL $game 2>/dev/null || true" EXIT
    until [ -e saves/quorvatide_db ]; do ((SECONDS < 120)); kill -0 $game; sleep 0.1; done
    kill -TERM $game
    wait $game
}
)sh";
};
