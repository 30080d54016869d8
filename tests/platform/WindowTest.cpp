// The real program in a real window, under Xvfb or SDL's offscreen driver.
#include <filesystem>
#include <fstream>

#include "platform/ShellTest.h"
#include "support/FixtureMap.h"

namespace {

namespace fs = std::filesystem;

using WindowTest = ShellTest;

TEST_F(WindowTest, WithoutADisplayTheGameSaysSoAndExits) {
    EXPECT_EQ(shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent",
                    "quorvatide --saves saves 2>log"),
              1);
    EXPECT_EQ(shell("", "grep -q 'cannot open a window' log"), 0);
}

// The level is won by killing one zombie that comes only after a walk to the right. The results
// screen then asks for an ad, which a verbose log tells.
TEST_F(WindowTest, TheKeysWalkAndFireAndASignalSaves) {
    const fs::path resources = folder.path() + "/resources";
    fs::copy(desktop::resourceFolder(), resources, fs::copy_options::recursive);
    fs::remove(resources / "map/1_1f.tmx");
    std::ofstream(resources / "map/1_1f.tmx")
        << FixtureMap()
               .wall({420, 0, 120, 960})
               .add("cameraevent", around(FixtureMap::kHeroStart), {{"linkevent", "look"}})
               .add("camerachild", around({300, 200}), {{"name", "look"}, {"delaytime", 0}})
               .waveArea({330, 0, 90, 960}, "wave")
               .spawn("wave1", "normal_zombie", {120, 200})
               .mission("kill", {{"type", "all"}, {"num", 1}})
               .tmx();
    // Xlib and Mesa keep memory until the process ends, so leaks are left to the tests without a window.
    EXPECT_EQ(shell("xvfb-run -a -s '-screen 0 800x480x24'", R"sh(
        export QUORVATIDE_RESOURCES=$PWD/resources SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        QUORVATIDE_VERBOSE=1 quorvatide --saves saves --open StageScene 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quorvatide$')
        # The icon is given just after the window shows.
        until xprop -id $window -notype 32c _NET_WM_ICON | grep -q '^_NET_WM_ICON = 64, 64, '; do
            ((SECONDS < 60)); kill -0 $game; sleep 0.1
        done
        xdotool windowfocus --sync $window
        xdotool keydown d keydown space
        until grep -q passlevel log; do ((SECONDS < 400)); kill -0 $game; sleep 0.2; done
        rm saves/*_db
        kill -TERM $game
        wait $game
        echo state | drive --saves saves | grep '"unlocked":2' )sh"),
              0);
}

// A pause asks for an ad, which the desktop does not show: only a verbose log tells of it.
TEST_F(WindowTest, APauseWritesNothingToTheTerminal) {
    EXPECT_EQ(shell("", R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
        # The screen opens before the window's loop begins, which is what hears the signal.
        play_until_saved quorvatide --open uiPauseLayer
        if grep -q showFullAd log || grep -q 'no ad' log; then exit 1; fi
        rm -r saves
        QUORVATIDE_VERBOSE=1 play_until_saved quorvatide --open uiPauseLayer
        grep -q 'showFullAd(pause)' log )sh"),
              0);
}

// A bare X server has no window manager to grant full screen: the game covers the display itself, and
// puts the window back where it was.
TEST_F(WindowTest, F11CoversTheDisplayAndGivesTheWindowBack) {
    EXPECT_EQ(shell("xvfb-run -a -s '-screen 0 1280x800x24'", R"sh(
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        quorvatide --saves saves 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quorvatide$')
        xdotool windowfocus --sync "$window"
        geometry() { xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
        become() {
            local deadline=$((SECONDS + 30))
            until [ "$(geometry)" = "$1" ]; do
                ((SECONDS < deadline)) || { echo "the window stays at $(geometry)instead of $1"; exit 1; }
                kill -0 $game
                sleep 0.1
            done
        }
        windowed=$(geometry)
        xdotool key F11
        become 'X=0 Y=0 WIDTH=1280 HEIGHT=800 '
        xdotool key F11
        become "$windowed"
        kill -TERM $game
        wait $game )sh"),
              0);
}

// Escape is the back key, which quits over the home map, also once Start has put the loading screen on top.
// Under the sanitizers the quit checks for leaks, and must find none of the game's.
TEST_F(WindowTest, TheBackKeyQuitsWhileALevelIsBuilt) {
    EXPECT_EQ(shell("xvfb-run -a -s '-screen 0 800x480x24'", R"sh(
        export SDL_AUDIODRIVER=none QUORVATIDE_VERBOSE=1
        quorvatide --saves saves --open uiGuankaLaye 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quorvatide$')
        xdotool windowfocus --sync $window
        # The build's first steps log the equipment that goes into the level.
        until grep -q heroUIInfoIndex log; do
            ((SECONDS < 240)); kill -0 $game
            xdotool mousemove --window $window 500 313 click 1 sleep 0.5
        done
        xdotool key Escape
        quit=$((SECONDS + 60))
        while kill -0 $game 2>/dev/null; do ((SECONDS < quit)); sleep 0.1; done
        wait $game || { echo "the quit ended the game with $?"; grep -v '^ALSA' log; exit 1; } )sh"),
              0);
}

// Closing the terminal that started the game sends it SIGHUP, and Ctrl+\ sends SIGQUIT.
TEST_F(WindowTest, EachSignalToQuitSavesFirst) {
    // Job control, or the shell would have its background jobs ignore SIGINT and SIGQUIT.
    EXPECT_EQ(shell("", R"sh(
        set -m
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
        for signal in HUP QUIT INT TERM; do
            rm -f saves/quorvatide_db
            quorvatide --saves saves 2>log &
            game=$!
            trap 'kill -KILL $game 2>/dev/null || true' EXIT
            until [ -e saves/quorvatide_db ]; do ((SECONDS < 120)); kill -0 $game; sleep 0.1; done
            rm saves/quorvatide_db
            kill -$signal $game
            while kill -0 $game 2>/dev/null; do ((SECONDS < 240)); sleep 0.1; done
            wait $game || { echo "SIG$signal ended the game with $?"; exit 1; }
            [ -e saves/quorvatide_db ] || { echo "SIG$signal lost the save"; exit 1; }
        done )sh"),
              0);
}

// A save folder that goes away under the game, as on a disk that fails, loses the progress since the last
// save. The player hears of it, and so does whatever started the game.
TEST_F(WindowTest, AFailedSaveAtQuitIsToldAndEndsInFailure) {
    EXPECT_EQ(shell("", R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
        env -u DISPLAY -u WAYLAND_DISPLAY quorvatide --saves saves 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        until [ -e saves/quorvatide_db ]; do ((SECONDS < 120)); kill -0 $game; sleep 0.1; done
        mv saves gone && touch saves
        kill -TERM $game
        while kill -0 $game 2>/dev/null; do ((SECONDS < 240)); sleep 0.1; done
        status=0
        wait $game || status=$?
        ((status == 1)) || { echo "the game ended with $status"; cat log; exit 1; }
        grep -q "progress not saved: $PWD/saves/quorvatide_db: cannot write: Not a directory" log )sh"),
              0);
}

// A log read through a pipe whose reader has gone: the writes fail, and the game plays on to its save.
TEST_F(WindowTest, APipeWithoutAReaderDoesNotEndTheGame) {
    EXPECT_EQ(shell("", R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none QUORVATIDE_VERBOSE=1
        mkfifo pipe
        cat pipe >/dev/null &
        reader=$!
        quorvatide --saves saves >pipe 2>&1 &
        game=$!
        trap 'kill -KILL $game $reader 2>/dev/null || true' EXIT
        until [ -e saves/quorvatide_db ]; do ((SECONDS < 120)); kill -0 $game; sleep 0.1; done
        kill $reader
        wait $reader || true
        rm saves/quorvatide_db
        kill -TERM $game
        while kill -0 $game 2>/dev/null; do ((SECONDS < 240)); sleep 0.1; done
        wait $game
        [ -e saves/quorvatide_db ] )sh"),
              0);
}

}  // namespace
