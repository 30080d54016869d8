// How the desktop programs choose a save folder and keep it to one game at a time.
#include <cstdlib>
#include <filesystem>

#include "tests/platform/ShellTest.h"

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

// The lock is the open folder's own: no name in the folder can be taken away to pull it from under the game,
// and it goes with the folder wherever that is moved, while a new folder at the old place is free.
TEST_F(SaveFolderTest, TheLockCannotBePulledAwayAndGoesWithTheFolder) {
    EXPECT_EQ(shell("", std::string(kFirstGame) + R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
        refused() {
            local program status=0
            for program in drive quorvatide; do
                echo state | env -u DISPLAY -u WAYLAND_DISPLAY $program --saves "$1" >/dev/null 2>log || status=$?
                if ((status != 1)) || ! grep -q "$1: another game is playing on this save folder" log; then
                    echo "$program played on $1 beside the first game:"; cat log; exit 1
                fi
            done
        }
        rm -f saves/lock
        refused saves
        mv saves moved
        refused moved
        echo state | drive --saves saves >/dev/null
        rm -r saves
        mv moved saves
        echo 'step 30' >&3
        exec 3>&-
        wait $first
        ! grep -q 'cannot' first.log )sh"),
              0);
}

// A folder that no save could be written into is refused at the start, with its reason (a read-only one that
// still holds the saves from before plays them; one that holds other files does not), and a lock that cannot
// be had for any other reason than another game refuses the game too: without it nothing keeps a second game
// off the folder. A folder that the process cannot open a second time for its lock is told so. Either way
// nothing is made in the folder.
TEST_F(SaveFolderTest, AFolderThatNoSaveCouldUseIsRefused) {
    ASSERT_EQ(std::system("command -v strace >/dev/null"), 0)
        << "strace is not installed: ./check installs it";
    EXPECT_EQ(shell("", R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        while IFS='|' read -r mode trace reason planted; do
            for program in quorvatide drive; do
                rm -rf saves && mkdir saves
                if [ -n "$planted" ]; then echo notes >saves/$planted; fi
                chmod "$mode" saves
                tracing=()
                if [ -n "$trace" ]; then tracing=(strace -f -qq -o /dev/null -P "$PWD/saves" -e "$trace"); fi
                status=0
                echo state | as_player timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "${tracing[@]}" $program \
                    --saves saves >/dev/null 2>log || status=$?
                chmod 700 saves
                if ((status != 1)) || ! grep -q "^$program: $PWD/saves: $reason. Give this game another folder" log
                then
                    echo "$program, on a folder of mode $mode:"; cat log; exit 1
                fi
                [ "$(ls -A saves)" = "$planted" ]
            done
        done <<'CASES'
300||the save folder cannot be listed: Permission denied|
555||the save folder cannot be written: Permission denied|
555||the save folder cannot be written: Permission denied|notes.txt
600||the save folder cannot be searched: Permission denied|
700|inject=flock:error=ENOLCK|the save folder cannot be locked: No locks available, so another game could play on it at the same time|
700|inject=openat:error=EMFILE:when=2|the save folder cannot be opened: Too many open files|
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
            window=$(find_box)
            grep -q 'saves: another game is playing on this save folder' log
            on_window windowfocus --sync $window
            kill -0 $game || { echo "no box waited"; cat log; exit 1; }
            case $way in
                SIG*) kill -${way#SIG} $game ;;
                # The button's centre lies 43 points above the lower edge of a window 400 points wide.
                click)
                    window_geometry
                    on_window mousemove --window $window $((WIDTH / 2)) $((HEIGHT - 43 * WIDTH / 400)) click 1 ;;
                *) xdotool key $way ;;
            esac
            status=0
            game_ends "the box outlives $way" || status=$?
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

// A game whose quit save failed tells it in a box and waits; it has nothing more to save, so the next game
// may start meanwhile, and when a signal ends the game nothing of it stays on the screen or holds the folder.
// The desktop's own box opens where the X server has fonts, in a process of the toolkit's own, and bears no
// class, as the game's windows do; the game's window has gone by then, as nothing would draw it again.
TEST_F(SaveFolderTest, AGameWaitingOnItsMessageHoldsNoFolderAndLeavesNothingBehind) {
    ASSERT_TRUE(std::filesystem::is_directory(kCoreFonts))
        << kCoreFonts << " is missing: ./check installs it";
    for (const char* fonts : {kCoreFonts, "built-ins"}) {
        const bool desktopBox = fonts != std::string("built-ins");
        const std::string script = std::string(desktopBox ? "box=desktop\n" : "box=own\n") + R"sh(
            export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
            trap 'kill -KILL ${game:-} ${manager:-} 2>/dev/null || true' EXIT
            window_manager
            shown() { xdotool search --onlyvisible --name '^Quorvatide$' 2>/dev/null || true; }
            desktop_box() { xwininfo -root -tree | grep '"Quorvatide": ()' || true; }
            # Where the locale gives the desktop's box its name as a plain string, a search by name finds the
            # box too: the game's window is the one of them that bears a class.
            game_window() {
                for window in $(shown); do
                    xprop -id $window WM_CLASS 2>/dev/null | grep -q ' = ' && echo $window
                done
                true
            }
            (ulimit -f 3 && exec quorvatide --saves saves 2>log) &
            game=$!
            until [ -e saves ] && [ -n "$(shown)" ]; do ((SECONDS < 120)); kill -0 $game; sleep 0.1; done
            kill -TERM $game
            until grep -q '^quorvatide: progress not saved' log; do ((SECONDS < 120)); kill -0 $game; sleep 0.1; done
            # The desktop's box lives in a child of the game, the game's own window in the game.
            until if [ $box = own ]; then [ -n "$(shown)" ]; else [ -n "$(desktop_box)" ]; fi; do
                ((SECONDS < 120)) || { echo "no box"; cat log; exit 1; }
                kill -0 $game; sleep 0.1
            done
            if [ $box = desktop ] && [ -n "$(game_window)" ]; then echo "the game's window stays behind the box"; exit 1; fi
            echo state | SDL_VIDEODRIVER=offscreen drive --saves saves >/dev/null 2>drive.log ||
                { echo "the waiting game holds the folder:"; cat drive.log; exit 1; }
            children=$(ps -o pid= --ppid $game || true)
            if [ $box = own ]; then [ -z "$children" ]; else [ -n "$children" ]; fi
            kill -TERM $game
            status=0
            game_ends "the waiting game outlives SIGTERM" || status=$?
            ((status == 143)) || { echo "the game ended with $status"; exit 1; }
            gone=$((SECONDS + 120))
            until [ -z "$(shown)$(desktop_box)" ]; do
                ((SECONDS < gone)) || { echo "a box outlives the game"; exit 1; }
                sleep 0.1
            done
            for child in $children; do
                ps -o pid=,stat=,args= -p $child | grep -v " Z" && { echo "a child of the game outlives it"; exit 1; }
            done
            echo state | SDL_VIDEODRIVER=offscreen drive --saves saves >/dev/null
            )sh";
        EXPECT_EQ(shell(xServer("1024x768", fonts), script), 0) << fonts;
    }
}

// A script that forgets to set its folder's variable must not play on the player's own saves.
TEST_F(SaveFolderTest, AnEmptyFolderNameIsRefused) {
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
        # The refusal says that nothing in the folder is changed: not even a file to lock it by is made.
        rm -f saves/lock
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

// A save that fails as the game quits ends it with a failure, and the terminal says what became of the
// progress: lost, or due, when the save's renames are listed for the next start to finish. The due save fails
// the last rename of the script's run, which a traced run counts first.
TEST_F(SaveFolderTest, AQuitSaveThatFailedIsToldAndFailsTheRun) {
    ASSERT_EQ(std::system("command -v strace >/dev/null"), 0)
        << "strace is not installed: ./check installs it";
    EXPECT_EQ(shell("", R"sh(
        status=0
        (ulimit -f 3 && echo 'step 5' | drive --saves saves >/dev/null 2>log) || status=$?
        ((status == 1)) || { echo "a lost save ended drive with $status"; exit 1; }
        grep -q '^drive: progress not saved: .*saves/quorvatide_db: cannot write: File too large' log

        # The leak checker of a sanitizer build fails under a tracer.
        export ASAN_OPTIONS=detect_leaks=0
        renames() { strace -f -qq -P "$PWD/due" -e trace=renameat "$@"; }
        echo 'campaign 1' | renames -o trace drive --saves "$PWD/due" --seed 7 >/dev/null 2>&1
        last=$(grep -c 'renameat(' trace)
        rm -r due
        status=0
        echo 'campaign 1' | renames -o /dev/null -e inject=renameat:error=EIO:when=$last drive --saves "$PWD/due" \
            --seed 7 >/dev/null 2>log || status=$?
        ((status == 1)) || { echo "a due save ended drive with $status"; exit 1; }
        grep -q '^drive: progress not yet in place, the next start finishes it .*: .*due/derur_db: cannot be replaced' log
        ! grep -q 'progress not saved' log )sh"),
              0);
}

// A folder above the save folder that cannot be searched hides it: that is the reason, not that it cannot be
// made.
TEST_F(SaveFolderTest, AParentThatCannotBeSearchedIsNamed) {
    EXPECT_EQ(shell("", R"sh(
        mkdir -p above/saves && chmod 600 above
        status=0
        echo state | as_player drive --saves above/saves >/dev/null 2>log || status=$?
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
