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
    /// The script hears every signal as a terminal's programs do, as under CTest: a suite started in the
    /// background of a script ignores SIGINT and SIGQUIT, and the game would go on ignoring them.
    int shell(const std::string& launcher, const std::string& script) {
        std::ofstream(folder.path() + "/script")
            << "set -eu\nPATH=" << std::filesystem::read_symlink("/proc/self/exe").parent_path()
            << ":$PATH\nexport TMPDIR=" << folder.path() << "\ncd " << folder.path() << '\n'
            << kHelpers << script;
        return WEXITSTATUS(
            std::system((launcher + " env --default-signal bash " + folder.path() + "/script").c_str()));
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
    ///
    /// `game_ends WHY` waits for the game to end and gives its status; it fails, saying WHY, if the game
    /// still runs after two minutes.
    ///
    /// `find_window NAME` prints the id of a visible window whose name matches NAME, once one shows, as
    /// wait_for waits; `find_box` prints that of the game's own message window, the window of the game's name
    /// that has a fixed size, beside which the game's own window may still show for a moment. A search asks
    /// after every window on the screen in turn, and xdotool ends on an X error when one of them goes in
    /// between, as the one does that SDL makes and unmakes to learn what GL offers as a game starts: such a
    /// search is made again.
    ///
    /// `on_window COMMAND...` runs an xdotool command on the window that `$window` names, and
    /// `window_geometry` sets X, Y, WIDTH and HEIGHT to where that window lies. When the window has gone they
    /// fail, saying what became of it instead of an X error: the game ended, or it shows another window.
    static constexpr const char* kHelpers = R"sh(
wait_for() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        [ -z "${game:-}" ] || kill -0 $game 2>/dev/null || { echo "the game ended before $what" >&2; exit 1; }
        ((SECONDS < deadline)) || { echo "$what never came about" >&2; exit 1; }
        sleep 0.1
    done
}

game_ends() {
    local deadline=$((SECONDS + 120))
    while kill -0 $game 2>/dev/null; do
        ((SECONDS < deadline)) || { echo "$1" >&2; exit 1; }
        sleep 0.1
    done
    wait $game
}

find_window() {
    local found name=$1
    wait_for "a window named $name" eval 'found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null)'
    echo "${found%%$'\n'*}"
}

fixed_size() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Quorvatide$' 2>/dev/null); do
        xprop -id $id WM_NORMAL_HINTS 2>/dev/null | grep -q 'program specified maximum size' && echo $id && return
    done
    return 1
}

find_box() {
    local found
    wait_for "the message window" eval 'found=$(fixed_size)'
    echo $found
}

on_window() {
    xdotool "$@" 2>xdotool.log && return
    if xdotool getwindowname "$window" >/dev/null 2>&1; then cat xdotool.log >&2; exit 1; fi
    if [ -n "${game:-}" ] && ! kill -0 $game 2>/dev/null; then
        local status=0
        wait $game 2>/dev/null || status=$?
        # Where this runs in a subshell, the game is not its child.
        if ((status == 127)); then status=unknown; fi
        echo "the window $window went away as the game ended, with status $status:" >&2
        tail -n 20 log >&2 2>/dev/null || true
    else
        local id shown=
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            shown+=" $id ($(xdotool getwindowname $id 2>/dev/null))"
        done
        echo "the window $window went away while the game runs, which now shows:${shown:- nothing}" >&2
    fi
    exit 1
}

window_geometry() {
    local shape
    shape=$(on_window getwindowgeometry --shell "$window") || exit 1
    eval "$shape"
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
