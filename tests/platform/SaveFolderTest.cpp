// How the desktop programs choose a save folder and keep it to one game at a time.
#include <cstdlib>

#include "platform/ShellTest.h"

namespace {

using SaveFolderTest = ShellTest;

// Starts `drive` on the folder "saves", fed through file descriptor 3 and logging to first.log, and returns
// once it holds the folder: a first start writes its record at once.
constexpr const char* kFirstGame = R"sh(
    mkfifo commands
    drive --saves saves <commands >/dev/null 2>first.log &
    first=$!
    trap 'kill -KILL $first 2>/dev/null || true' EXIT
    exec 3>commands
    until [ -e saves/quorvatide_db ]; do ((SECONDS < 120)); kill -0 $first; sleep 0.1; done
)sh";

TEST_F(SaveFolderTest, ASecondGameIsRefusedAndTheFirstGoesOnSaving) {
    EXPECT_EQ(shell("", std::string(kFirstGame) + R"sh(
        if echo state | drive --saves saves >/dev/null 2>second.log; then exit 1; fi
        grep -q '^drive: .*saves: another game is playing on this save folder' second.log
        if env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=none quorvatide --saves saves 2>window.log; then
            exit 1
        fi
        grep -q '^quorvatide: .*saves: another game is playing on this save folder' window.log
        if grep -q 'cannot open a window' window.log; then exit 1; fi

        rm saves/*_db
        echo 'step 30' >&3
        exec 3>&-
        wait $first
        [ -e saves/quorvatide_db ]
        ! grep -q 'cannot write' first.log )sh"),
              0);
}

TEST_F(SaveFolderTest, AKilledGameLeavesTheFolderFree) {
    EXPECT_EQ(shell("", std::string(kFirstGame) + R"sh(
        kill -KILL $first
        wait $first || true
        echo state | drive --saves saves | grep -q '"layers":\["uiMain"\]' )sh"),
              0);
}

// Without the lock nothing keeps a second game off the folder, so a lock that cannot be had for any reason
// refuses the game, with the reason. Root reads and writes whatever it likes, so the script drops that.
TEST_F(SaveFolderTest, ALockThatCannotBeTakenRefusesTheGame) {
    EXPECT_EQ(shell("", R"sh(
        plain=(); if ((EUID == 0)); then plain=(setpriv --bounding-set=-all --inh-caps=-all); fi
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
        while IFS='|' read -r make reason; do
            for program in quorvatide drive; do
                rm -rf saves && mkdir saves && (cd saves && eval "$make")
                status=0
                echo state | timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "${plain[@]}" $program --saves saves \
                    >/dev/null 2>log || status=$?
                if ((status != 1)) || ! grep -q "saves/lock: $reason, so another game could play" log; then
                    echo "$program, after $make:"; cat log; exit 1
                fi
                [ ! -e saves/quorvatide_db ]
            done
        done <<'CASES'
ln -s nowhere lock|the lock file is a link
touch lock && chmod 000 lock|the lock file cannot be opened: Permission denied
touch lock && chmod 200 lock|the lock file cannot be opened: Permission denied
mkdir lock|the lock file cannot be opened: Is a directory
mkfifo lock|the lock is not a file
CASES
        )sh"),
              0);
}

// A refused game has nothing to save: its message waits for the player, and a signal to quit ends it there.
// The X server has no fonts to lend, so the desktop's box cannot open and the game shows a window of its own.
TEST_F(SaveFolderTest, ARefusedGameWaitsOnItsMessageUntilItIsClosed) {
    EXPECT_EQ(shell(xServer(), std::string(kFirstGame) + R"sh(
        set -m
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        trap 'kill -KILL $first ${game:-} ${manager:-} 2>/dev/null || true' EXIT
        window_manager
        while read -r way expected; do
            quorvatide --saves saves 2>log &
            game=$!
            box=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quorvatide$')
            grep -q 'saves: another game is playing on this save folder' log
            sleep 1
            kill -0 $game || { echo "no box waited"; cat log; exit 1; }
            xdotool windowfocus --sync $box
            case $way in
                SIG*) kill -${way#SIG} $game ;;
                # The button's centre lies 43 points above the lower edge of a window 400 points wide.
                click)
                    eval "$(xdotool getwindowgeometry --shell $box)"
                    xdotool mousemove --window $box $((WIDTH / 2)) $((HEIGHT - 43 * WIDTH / 400)) click 1 ;;
                *) xdotool key $way ;;
            esac
            for ((i = 0; i < 100; ++i)); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
            if kill -0 $game 2>/dev/null; then echo "the box outlives $way"; exit 1; fi
            status=0
            wait $game || status=$?
            ((status == expected)) || { echo "$way ended the game with $status"; cat log; exit 1; }
        done <<'WAYS'
Return 1
KP_Enter 1
Escape 1
click 1
ctrl+alt+Escape 1
SIGTERM 143
SIGINT 130
WAYS
        )sh"),
              0);
}

// A script that forgets to set its folder's variable must not play on the player's own saves.
TEST_F(SaveFolderTest, AnEmptyFolderIsRefused) {
    EXPECT_EQ(shell("", R"sh(
        export XDG_DATA_HOME=$PWD/data
        for program in quorvatide drive; do
            status=0
            $program --saves '' </dev/null 2>log || status=$?
            ((status == 2))
            grep -q -- '--saves names no folder' log
        done
        [ ! -e data ] )sh"),
              0);
}

// The real system call fails here, not the game's own file layer: a read error is no damage. The start is
// refused with the file and the reason, nothing in the folder changes, and the next start plays the save.
// strace is one of the test packages (tools/packages.sh), so its absence fails the test.
TEST_F(SaveFolderTest, AReadErrorAtTheStartRefusesItAndChangesNothing) {
    ASSERT_EQ(std::system("command -v strace >/dev/null"), 0)
        << "strace is not installed: ./check installs it";
    EXPECT_EQ(shell("", R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
        echo 'campaign 2' | drive --saves saves --seed 7 >/dev/null 2>&1
        echo state | drive --saves saves 2>/dev/null >before
        grep -q '"coins":[1-9]' before
        sums() { (cd saves && find . -type f ! -name 'anim_*' -exec sha256sum {} + | sort); }
        sums >sums
        for program in drive quorvatide; do
            status=0
            echo state | strace -f -qq -o /dev/null -P "$PWD/saves/quorvatide_db" -e trace=read \
                -e inject=read:error=EIO:when=1 env -u DISPLAY -u WAYLAND_DISPLAY $program --saves "$PWD/saves" \
                >/dev/null 2>log || status=$?
            if ((status != 1)) || ! grep -q "$PWD/saves/quorvatide_db: it cannot be read: Input/output error" log
            then
                echo "$program ended with $status:"; cat log; exit 1
            fi
            sums | diff sums -
        done
        echo state | drive --saves saves 2>/dev/null | diff before - )sh"),
              0);
}

// A write that takes none of the bytes and names no error fails the save with that as its reason, not with
// the error that an earlier call left behind.
TEST_F(SaveFolderTest, AWriteThatTakesNothingFailsTheSaveWithItsOwnReason) {
    ASSERT_EQ(std::system("command -v strace >/dev/null"), 0)
        << "strace is not installed: ./check installs it";
    EXPECT_EQ(shell("", R"sh(
        mkdir -p saves
        echo 'step 5' | strace -f -qq -o /dev/null -P "$PWD/saves/quorvatide_db.tmp" -e trace=write \
            -e inject=write:retval=0:when=1 drive --saves "$PWD/saves" >/dev/null 2>log || true
        grep -q 'saves/quorvatide_db: cannot write: the system took none of the bytes' log || { cat log; exit 1; } )sh"),
              0);
}

// A file-size limit fails the save, which is told, instead of ending the game by a signal without a word.
TEST_F(SaveFolderTest, AFileSizeLimitFailsTheSave) {
    EXPECT_EQ(shell("", R"sh(
        status=0
        (ulimit -f 3 && echo 'step 5' | drive --saves saves >/dev/null 2>log) || status=$?
        ((status != 153)) || { echo "ended by SIGXFSZ"; exit 1; }
        grep -q 'saves/quorvatide_db: cannot write: File too large' log
        # The quit's save failed too, and that is no success.
        ((status == 1)) && grep -q '^drive: progress not saved: .*File too large' log )sh"),
              0);
}

// A folder above the save folder that cannot be searched hides it: that is the reason, not that it cannot be
// made.
TEST_F(SaveFolderTest, AParentThatCannotBeSearchedIsNamed) {
    EXPECT_EQ(shell("", R"sh(
        plain=(); if ((EUID == 0)); then plain=(setpriv --bounding-set=-all --inh-caps=-all); fi
        mkdir -p above/saves && chmod 600 above
        status=0
        echo state | "${plain[@]}" drive --saves above/saves >/dev/null 2>log || status=$?
        chmod 700 above
        ((status == 1))
        grep -q "above/saves: the save folder cannot be reached, as $PWD/above cannot be searched: Permission denied" log
        )sh"),
              0);
}

void setOrUnset(const char* name, const char* value) {
    value ? setenv(name, value, 1) : unsetenv(name);
}

// With no usable home in the environment the folder is still the account's own: never one under "/.local",
// which every account would share.
TEST(SaveFolderChoice, IsTheAccountsOwnWithoutAHome) {
    struct Case {
        const char* home;
        const char* data;
        const char* expected;  ///< null: somewhere of the account's own
    };
    constexpr Case kCases[] = {
        {"/home/ada", "/srv/data", "/srv/data/quorvatide"},
        {"/home/ada", nullptr, "/home/ada/.local/share/quorvatide"},
        {"/home/ada", "data", "/home/ada/.local/share/quorvatide"},
        {nullptr, nullptr, nullptr},
        {"", nullptr, nullptr},
        {"/", nullptr, nullptr},
        {nullptr, "data", nullptr},
    };
    for (const Case& row : kCases) {
        setOrUnset("HOME", row.home);
        setOrUnset("XDG_DATA_HOME", row.data);
        const std::string folder = desktop::defaultSaveFolder();
        const std::string where = std::string("HOME=") + (row.home ? row.home : "(unset)") +
                                  " XDG_DATA_HOME=" + (row.data ? row.data : "(unset)");
        if (row.expected) {
            EXPECT_EQ(folder, row.expected) << where;
        } else {
            EXPECT_TRUE(folder.starts_with('/') && !folder.starts_with("/.local") &&
                        !folder.starts_with("//") && folder.ends_with("/quorvatide"))
                << where << " gives " << folder;
        }
    }
}

}  // namespace
