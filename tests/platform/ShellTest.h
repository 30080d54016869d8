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
    /// Runs the script under `launcher` (such as xServer()), in the test's folder, with the built programs on
    /// the path, and gives its exit code. Temporary files go to the test's folder, which goes with the test.
    int shell(const std::string& launcher, const std::string& script) {
        std::ofstream(folder.path() + "/script")
            << "set -eu\nPATH=" << std::filesystem::read_symlink("/proc/self/exe").parent_path()
            << ":$PATH\nexport TMPDIR=" << folder.path() << "\ncd " << folder.path() << '\n'
            << kHelpers << script;
        return WEXITSTATUS(std::system((launcher + " bash " + folder.path() + "/script").c_str()));
    }

    /// An X server of the test's own, of `screen` pixels, that has no fonts but those built into it, as on a
    /// fresh machine: the fonts that a machine may have installed must not hide what happens without them.
    /// `fonts` gives it others, for a test of what the desktop's own box does where it can open.
    /// CTest runs tests side by side, and xvfb-run's "-a" alone can give two of them the same free display as
    /// they start; one that looks for a free display from a number after the test's process does not, and
    /// steps over a display that an X server killed earlier left locked. The server never resets: one that
    /// resets as its last client leaves refuses a client that connects meanwhile, as a test's next command
    /// may, and forgets what lay on its root.
    /// `options` go to the server as they stand.
    static std::string xServer(const std::string& screen = "800x480", const std::string& fonts = "built-ins",
                               const std::string& options = "") {
        return "xvfb-run -n " + std::to_string(1000 + ::getpid()) + " -a -s '-screen 0 " + screen +
               "x24 -fp " + fonts + " -noreset " + options + "'";
    }
    /// The X core fonts of the test packages (xfonts-base), with which the desktop's own box opens.
    static constexpr const char* kCoreFonts = "/usr/share/fonts/X11/misc";

    desktop::TemporaryFolder folder;

private:
    /// `wait_for WHAT COMMAND...` runs the command until it succeeds. It fails, saying that WHAT never came
    /// about, after two minutes, or at once when the game that `$game` names, if any, has ended.
    ///
    /// `play_until_saved PROGRAM ARGUMENT...` starts the game on the folder "saves", logging to "log", and
    /// ends it with SIGTERM once it has written its record there; it fails if the game does not end well.
    ///
    /// `as_player PROGRAM ARGUMENT...` runs it as a player would, who can read and write only what the modes
    /// of the files let them: the tests run as root too, which reads and writes whatever it likes, and drops
    /// that here.
    static constexpr const char* kHelpers = R"sh(
wait_for() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        [ -z "${game:-}" ] || kill -0 $game 2>/dev/null || { echo "the game ended before $what"; exit 1; }
        ((SECONDS < deadline)) || { echo "$what never came about"; exit 1; }
        sleep 0.1
    done
}

as_player() {
    if ((EUID == 0)); then setpriv --bounding-set=-all --inh-caps=-all "$@"; else "$@"; fi
}

play_until_saved() {
    "$@" --saves saves 2>log &
    local game=$!
    trap "kill -KILL $game 2>/dev/null || true" EXIT
    wait_for "the record" test -e saves/quorvatide_db
    kill -TERM $game
    wait $game
}

# `manager_runs` succeeds while a window manager names a window of its own on the root. One that has gone
# leaves its name there, of a window that no longer exists.
manager_runs() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    [[ $check == *'window id # '* ]] || return 1
    check=${check##* }
    [[ $(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id # $check" ]]
}

# `window_manager` starts one that brings no fonts of its own, and returns once it manages the screen. It
# draws the frames' labels, if any, in the server's built-in face.
window_manager() {
    local deadline=$((SECONDS + 60))
    evilwm -fn fixed 2>wm.log &
    manager=$!
    until manager_runs; do
        ((SECONDS < deadline)); kill -0 $manager; sleep 0.1
    done
}

# `stop_window_manager` asks it to go, as a session that ends does, so that it gives the windows back, and
# returns once the X server has seen it go: until then the server keeps its windows, and the game would find
# it still running. A SIGTERM that comes just before it waits for the X server can go unnoticed until the
# server has news for it, and with nothing on the screen moving that is never: after a while it is killed.
stop_window_manager() {
    local i deadline
    kill -TERM $manager
    for ((i = 0; i < 50; ++i)); do kill -0 $manager 2>/dev/null || break; sleep 0.1; done
    kill -KILL $manager 2>/dev/null || true
    wait $manager || true
    deadline=$((SECONDS + 60))
    while manager_runs; do ((SECONDS < deadline)); sleep 0.1; done
}
)sh";
};
