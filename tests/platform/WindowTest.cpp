// The real program in a real window, under Xvfb or SDL's offscreen driver.
#include <filesystem>
#include <fstream>

#include "tests/platform/ShellTest.h"
#include "tests/support/FixtureMap.h"

namespace {

namespace fs = std::filesystem;

using WindowTest = ShellTest;

// Nor does a library that looked for a Wayland display speak before it, as without XDG_RUNTIME_DIR.
TEST_F(WindowTest, WithoutADisplayTheGameSaysSoAndExits) {
    for (const char* runtime : {"XDG_RUNTIME_DIR=/nonexistent", "-u XDG_RUNTIME_DIR"}) {
        EXPECT_EQ(shell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + runtime,
                        "quorvatide --saves saves 2>log"),
                  1);
        EXPECT_EQ(shell("", "[ \"$(cat log)\" = 'error: cannot open a window: no display was found' ]"), 0)
            << runtime;
    }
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
    EXPECT_EQ(shell(xServer(), R"sh(
        export QUORVATIDE_RESOURCES=$PWD/resources SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        QUORVATIDE_VERBOSE=1 quorvatide --saves saves --open StageScene 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        window=$(find_window '^Quorvatide$')
        # The icon is given just after the window shows.
        has_icon() { xprop -id $window -notype 32c _NET_WM_ICON | grep -q '^_NET_WM_ICON = 64, 64, '; }
        wait_for "the icon" has_icon
        on_window windowfocus --sync $window
        xdotool keydown d keydown space
        until grep -q passlevel log; do ((SECONDS < 400)); kill -0 $game; sleep 0.2; done
        rm saves/*_db
        kill -TERM $game
        game_ends "SIGTERM leaves the game running"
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

// A bare X server has no window manager to grant full screen: the game covers the display itself. Under a
// manager the manager does it, and a manager that goes away while the game is full screen leaves nobody to
// give the window back its place: the game does that too, and the next manager grants full screen again. Each
// way puts the window back where it was. Each press waits for the window to lie where the last one put it,
// and the first for the window to lie where the game opens it: in the middle of the display, at its design
// size. A manager frames the window first where it was asked to be and then moves the frame into place.
TEST_F(WindowTest, F11CoversTheDisplayAndGivesTheWindowBack) {
    EXPECT_EQ(shell(xServer("1280x800"), R"sh(
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        # `become X Y WIDTH HEIGHT [SLACK]`: waits until the window lies there, give or take SLACK pixels of
        # frame that a window manager that has gone may leave in the reckoning.
        become() {
            local deadline=$((SECONDS + 120)) slack=${5:-0}
            until window_geometry && ((WIDTH == $3 && HEIGHT == $4)) &&
                ((X >= $1 - slack && X <= $1 + slack && Y >= $2 - slack && Y <= $2 + slack)); do
                ((SECONDS < deadline)) || { echo "$way: the window stays at $X $Y $WIDTH $HEIGHT, not $*"; exit 1; }
                kill -0 $game
                sleep 0.1
            done
        }
        press_f11() { on_window windowfocus --sync "$window" key F11; }
        full='0 0 1280 800' windowed='240 160 800 480'
        for way in bare managed "manager gone"; do
            [ "$way" = bare ] || window_manager
            quorvatide --saves saves 2>log &
            game=$!
            trap 'kill -KILL $game ${manager:-} 2>/dev/null || true' EXIT
            window=$(find_window '^Quorvatide$')
            slack=0
            become $windowed
            press_f11
            become $full
            if [ "$way" = "manager gone" ]; then
                stop_window_manager
                slack=8
            fi
            press_f11
            become $windowed $slack
            # A manager that comes next must not find the window full screen already, or it ignores the press.
            [ "$way" != "manager gone" ] || window_manager
            press_f11
            become $full
            press_f11
            become $windowed $slack
            kill -TERM $game
            game_ends "$way: SIGTERM leaves the game running" ||
                { echo "$way: the game ended with $?"; grep -v '^ALSA' log; exit 1; }
            [ "$way" = bare ] || stop_window_manager
        done )sh"),
              0);
}

// A player who turns to another window finds the game as it was left: it waits in the background, with no
// frames, no clock and no music, until the window has the keyboard again.
TEST_F(WindowTest, AWindowThatLosesThePlayerWaitsInTheBackground) {
    EXPECT_EQ(shell(xServer(), R"sh(
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 QUORVATIDE_VERBOSE=1
        quorvatide --saves saves --open StageScene 2>log &
        game=$!
        xev -geometry 200x100+0+0 -name other >/dev/null &
        other=$!
        trap 'kill -KILL $game $other 2>/dev/null || true' EXIT
        window=$(find_window '^Quorvatide$')
        elsewhere=$(find_window '^other$')
        on_window windowfocus --sync $window
        times() { grep -c "the window $1" log || true; }
        await() {
            local deadline=$((SECONDS + 60))
            until (($(times "$1") == $2)); do
                ((SECONDS < deadline)) || { echo "$way: the window never $1 ($(times "$1") times)"; exit 1; }
                kill -0 $game; sleep 0.1
            done
        }
        count=0
        for way in focus hide; do
            case $way in
                focus) xdotool windowfocus --sync $elsewhere ;;
                hide) on_window windowunmap --sync $window ;;
            esac
            await 'goes to the background' $((++count))
            [ $way = hide ] && on_window windowmap --sync $window
            on_window windowfocus --sync $window
            await 'comes back' $count
        done
        kill -TERM $game
        game_ends "SIGTERM leaves the game running" )sh"),
              0);
}

// Without a compositor nobody keeps the picture of a window that another one covers: the window draws it
// again when it is uncovered. One that waits in the background shows its last frame as it stands, and the
// game takes no step for it. The server keeps its screen in a file, in the form of an X window dump, which
// the script reads the pixels from.
TEST_F(WindowTest, AWaitingWindowShowsItsLastFrameAgainWhenUncovered) {
    EXPECT_EQ(shell(xServer("1280x800", "built-ins", "-fbdir " + folder.path()), R"sh(
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 QUORVATIDE_VERBOSE=1
        window_manager
        # Away from every window, where it hands the focus to nobody.
        xdotool mousemove 1279 799
        xev -geometry 200x100+0+0 -name other >/dev/null &
        other=$!
        trap 'kill -KILL ${game:-} $other ${cover:-} $manager 2>/dev/null || true' EXIT
        elsewhere=$(find_window '^other$')
        quorvatide --saves saves --open StageScene 2>log &
        game=$!
        window=$(find_window '^Quorvatide$')
        # The manager frames the window where the game puts it: at its design size in the display's middle.
        lies() { window_geometry && [ "$X $Y $WIDTH $HEIGHT" = "$*" ]; }
        wait_for "the window in the middle" lies 240 160 800 480
        # The header's words are big-endian: its size, and further on the screen's size, the bytes of a row
        # and the colours of the colour map, which lies between the header and the pixels.
        field() { echo $(($(od -An -tu4 --endian=big -j$1 -N4 Xvfb_screen0))); }
        header=$(field 0) width=$(field 16) height=$(field 20) stride=$(field 48) colours=$(field 76)
        ((width == 1280 && height == 800 && stride == 4 * width)) || { echo "${width}x$height"; exit 1; }
        # The window's pixels, a line of hexadecimal words for each row.
        pixels() {
            od -An -v -tx4 -w$stride -j$((header + 12 * colours)) Xvfb_screen0 | sed -n '161,640p' |
                cut -c$((240 * 9 + 1))-$((1040 * 9))
        }
        shows() { [ "$(pixels)" = "$1" ]; }
        lines() { grep -c "the window $1" log || true; }
        on_window windowfocus --sync $window
        # A level in play moves, so that a step would show.
        first=$(pixels)
        wait_for "a level that moves" eval '! shows "$first"'
        went=$(($(lines 'goes to the background') + 1))
        xdotool windowfocus --sync $elsewhere
        wait_for "the window in the background" eval '(($(lines "goes to the background") == went))'
        # Its picture stands still from then on.
        last=$(pixels)
        wait_for "a picture that stands still" eval 'shows "$last" || ! last=$(pixels)'
        (($(tr ' ' '\n' <<<"$last" | sort -u | wc -l) > 16)) || { echo "the last frame is blank"; exit 1; }
        xev -geometry 400x300+400+250 -name cover >/dev/null &
        cover=$!
        wait_for "a window over the game" eval '! shows "$last"'
        kill $cover
        wait $cover || true
        wait_for "the last frame again" shows "$last"
        if grep 'the window' log | tail -n1 | grep -q 'comes back'; then echo "it came back"; exit 1; fi
        came=$(($(lines 'comes back') + 1))
        on_window windowfocus --sync $window
        wait_for "the window back" eval '(($(lines "comes back") == came))'
        steps() { grep "the window $1 at step" log | tail -n1 | sed 's/.* at step //'; }
        went=$(steps 'goes to the background') came=$(steps 'comes back')
        ((went == came)) || { echo "it took steps while it waited: from $went to $came"; exit 1; }
        kill -TERM $game
        game_ends "SIGTERM leaves the game running" )sh"),
              0);
}

// On a small display with a panel, the window fits inside what the panel leaves, with the game's shape.
TEST_F(WindowTest, TheWindowOpensInsideTheUsableAreaOfTheDisplay) {
    EXPECT_EQ(shell(xServer(), R"sh(
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        # What a desktop with a panel of 40 pixels along the top says is left for windows. It stays on the
        # root once the command that set it has gone.
        trap 'kill -KILL ${game:-} 2>/dev/null || true' EXIT
        xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '0, 40, 800, 440'
        xprop -root _NET_WORKAREA | grep -q ' = 0, 40, 800, 440$' || { echo "the root forgot its work area"; exit 1; }
        quorvatide --saves saves 2>log &
        game=$!
        window=$(find_window '^Quorvatide$')
        window_geometry
        if ((X < 0 || Y < 40 || X + WIDTH > 800 || Y + HEIGHT > 480 || (WIDTH * 3 - HEIGHT * 5) ** 2 > 25)); then
            echo "the window lies at $X,$Y and measures ${WIDTH}x$HEIGHT"; exit 1
        fi
        kill -TERM $game
        game_ends "SIGTERM leaves the game running" )sh"),
              0);
}

// A broken resource ends the game with the file's full path, on the terminal and in the game's own window,
// which waits for the player; the driver names it too.
TEST_F(WindowTest, ABrokenResourceIsToldWithWhereItLies) {
    const fs::path resources = folder.path() + "/resources";
    fs::copy(desktop::resourceFolder(), resources, fs::copy_options::recursive);
    const fs::path table = resources / "plist/weaponSystem.plist";
    fs::resize_file(table, fs::file_size(table) / 2);
    EXPECT_EQ(shell(xServer(), R"sh(
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        cut='plist/weaponSystem.plist: is cut short: it ends at line'
        told="the game cannot go on: $PWD/resources/plist/weaponSystem.plist: "
        # Nor does the stop leave the driver's temporary save folder behind.
        mkdir temporary
        status=0
        echo state | TMPDIR=$PWD/temporary drive --resources "$PWD/resources" >/dev/null 2>log || status=$?
        if ((status != 1)) || ! grep -qF "$cut" log || ! grep -qF "drive: $told" log; then
            echo "drive ended with $status"; cat log; exit 1
        fi
        [ -z "$(ls -A temporary)" ] || { echo "left behind: $(ls temporary)"; exit 1; }
        QUORVATIDE_VERBOSE=1 quorvatide --saves saves --resources "$PWD/resources" 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        # The game's window gives way to the message's as soon as the desktop's box has failed.
        wait_for "the desktop's box failing" grep -q "the desktop's message box failed" log
        window=$(find_box)
        grep -qF "quorvatide: $told" log
        grep -qF "$cut" log
        kill -0 $game
        on_window windowfocus --sync $window key Return
        status=0
        game_ends "the message outlives Enter" || status=$?
        ((status == 1)) || { echo "the game ended with $status"; cat log; exit 1; } )sh"),
              0);
}

// Escape is the back key, which quits over the home map, also once Start has put the loading screen on top.
// Under the sanitizers the quit checks for leaks, and must find none of the game's.
TEST_F(WindowTest, TheBackKeyQuitsWhileALevelIsBuilt) {
    EXPECT_EQ(shell(xServer(), R"sh(
        export SDL_AUDIODRIVER=none QUORVATIDE_VERBOSE=1
        quorvatide --saves saves --open uiGuankaLaye 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        window=$(find_window '^Quorvatide$')
        on_window windowfocus --sync $window
        # Start lies at (500, 313) of the 800 x 480 design, y down; the window is of the size that the display
        # leaves room for.
        window_geometry
        # The build's first steps log the equipment that goes into the level. The build takes 100 steps, and
        # the level that follows does nothing on the back key: the game is held while the key is pressed, so
        # that it hears the key within a few steps of that line, however busy the machine.
        started() { grep -q heroUIInfoIndex log && kill -STOP $game; }
        press_start() {
            on_window mousemove --window $window $((500 * WIDTH / 800)) $((313 * HEIGHT / 480)) click 1
            for ((i = 0; i < 40; ++i)); do started && return; sleep 0.05; done
            return 1
        }
        wait_for "the build" press_start
        xdotool key Escape
        kill -CONT $game
        game_ends "the back key leaves the game running" ||
            { echo "the quit ended the game with $?"; grep -v '^ALSA' log; exit 1; } )sh"),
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
            wait_for "the record" test -e saves/quorvatide_db
            rm saves/quorvatide_db
            kill -$signal $game
            quit=$((SECONDS + 120))
            while kill -0 $game 2>/dev/null; do ((SECONDS < quit)); sleep 0.1; done
            wait $game || { echo "SIG$signal ended the game with $?"; exit 1; }
            [ -e saves/quorvatide_db ] || { echo "SIG$signal lost the save"; exit 1; }
        done )sh"),
              0);
}

// A save folder that is removed under the game, as on a disk that fails, loses the progress since the last
// save. The player hears of it, and so does whatever started the game.
TEST_F(WindowTest, AFailedSaveAtQuitIsToldAndEndsInFailure) {
    EXPECT_EQ(shell("", R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
        env -u DISPLAY -u WAYLAND_DISPLAY quorvatide --saves saves 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        until [ -e saves/quorvatide_db ]; do ((SECONDS < 120)); kill -0 $game; sleep 0.1; done
        rm -r saves && touch saves
        kill -TERM $game
        while kill -0 $game 2>/dev/null; do ((SECONDS < 240)); sleep 0.1; done
        status=0
        wait $game || status=$?
        ((status == 1)) || { echo "the game ended with $status"; cat log; exit 1; }
        grep -q "progress not saved: $PWD/saves/quorvatide_db: cannot write: No such file or directory" log )sh"),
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
