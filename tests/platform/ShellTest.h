#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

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
            << script;
        return WEXITSTATUS(std::system((launcher + " bash " + folder.path() + "/script").c_str()));
    }

    desktop::TemporaryFolder folder;
};
