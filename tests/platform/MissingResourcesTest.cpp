// Resources that a screen needs and that are not there are named to the player, who may see no terminal.
#include <filesystem>

#include "tests/platform/ShellTest.h"

namespace {

namespace fs = std::filesystem;

using MissingResourcesTest = ShellTest;

// Without its pictures the title would be black but for its button: the game says which are missing, and
// where it looked for them, in its own window, which waits for the player.
TEST_F(MissingResourcesTest, AScreenWithoutItsPicturesNamesThemInTheMessageWindow) {
    const fs::path resources = folder.path() + "/resources";
    fs::copy(desktop::resourceFolder(), resources, fs::copy_options::recursive);
    fs::remove_all(resources / "title");
    EXPECT_EQ(shell(xServer(), R"sh(
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        told="quorvatide: the game cannot go on: title/sky.jpg: the picture is missing, and so are title/"
        QUORVATIDE_VERBOSE=1 quorvatide --saves saves --resources "$PWD/resources" 2>log &
        game=$!
        trap 'kill -KILL $game 2>/dev/null || true' EXIT
        wait_for "the desktop's box failing" grep -q "the desktop's message box failed" log
        window=$(find_box)
        grep -F "$told" log | grep -F 'title/logo.png' | grep -qF "(in $PWD/resources)" || { cat log; exit 1; }
        # It ends in failure once the player has read it.
        kill -0 $game
        on_window windowfocus --sync $window key Return
        game_ends "the message outlives Enter" || ended=$?
        [ "${ended-0}" = 1 ] )sh"),
              0);
}

// A game without a sound is only silent: the sound is logged once, by name, and the game plays on, at the
// title and in a level, where every sound is gone.
TEST_F(MissingResourcesTest, AMissingSoundIsLoggedOnceAndPlaysAsSilence) {
    const fs::path resources = folder.path() + "/resources";
    fs::copy(desktop::resourceFolder(), resources, fs::copy_options::recursive);
    const struct {
        const char* lost;
        const char* open;  ///< the screen to play on, or none for the title
        const char* logged;
    } cases[] = {{"raw/music_ui.mp3", "", "error: missing sound \"raw/music_ui.mp3\""},
                 {"raw", "--open StageScene", "error: missing sound \"raw/"}};
    for (const auto& [lost, open, logged] : cases) {
        const fs::path moved = folder.path() + "/moved";
        fs::rename(resources / lost, moved);
        EXPECT_EQ(shell("", std::string(R"sh(
            export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
            logged=')sh") + logged +
                                R"sh('
            rm -rf saves
            env -u DISPLAY -u WAYLAND_DISPLAY quorvatide --saves saves --resources "$PWD/resources" )sh" +
                                open + R"sh( 2>log &
            game=$!
            trap 'kill -KILL $game 2>/dev/null || true' EXIT
            wait_for "the missing sound" grep -qF "$logged" log
            # A stop would come at the end of the frame that asked for the sound; a good many frames later
            # the game still plays.
            sleep 3
            kill -TERM $game
            wait $game || { echo "the game ended with $?"; cat log; exit 1; }
            ! grep -q 'cannot go on' log || { cat log; exit 1; }
            [ -z "$(grep -F "$logged" log | sort | uniq -d)" ] || { echo "told more than once:"; cat log; exit 1; } )sh"),
                  0)
            << lost;
        fs::rename(moved, resources / lost);
    }
}

// The stop for a missing picture is a quit: the records are saved first, and then the player is told which
// pictures are missing.
TEST_F(MissingResourcesTest, AStopForAMissingPictureSavesTheRecordsBeforeItTells) {
    const fs::path resources = folder.path() + "/resources";
    fs::copy(desktop::resourceFolder(), resources, fs::copy_options::recursive);
    fs::remove(resources / "title/sky.jpg");
    EXPECT_EQ(shell("", R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY strace -f -qq -s 256 -o trace -e trace=write,rename,renameat,renameat2 \
            quorvatide --saves saves --resources "$PWD/resources" 2>log || status=$?
        [ $status = 1 ] || { echo "the game ended with $status"; cat log; exit 1; }
        grep -qF 'quorvatide: the game cannot go on: title/sky.jpg: the picture is missing' log || { cat log; exit 1; }
        # In the order of the calls: the report, the record put in place, and only then the message.
        order=$(grep -oE 'missing picture \\"title/sky.jpg|[0-9]+, "quorvatide_db"[,)]|the game cannot go on' trace |
            sed 's/.*quorvatide_db.*/saved/' | uniq | tr '\n' ' ')
        [[ $order == *'missing picture \"title/sky.jpg saved the game cannot go on '* ]] ||
            { echo "in this order: $order"; exit 1; } )sh"),
              0);
}

// With few descriptors left the start stops where a file cannot be opened, and says so: the file is not to
// blame. Whatever the limit, a start either plays or gives the system's reason.
TEST_F(MissingResourcesTest, AResourceThatTheSystemCannotReadIsToldWithTheSystemsReason) {
    EXPECT_EQ(shell("", R"sh(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        atResource=0 blind=0
        for descriptors in $(seq 4 12); do
            rm -rf saves
            if echo state | prlimit --nofile=$descriptors drive --saves saves >out 2>log; then
                grep -q '"layers"' out || { echo "no state with $descriptors descriptors"; cat log; exit 1; }
                continue
            fi
            # Too few for the program to be loaded at all, or for the sanitizers, which need descriptors of their
            # own to look at memory, to tell a fault from their own blindness.
            grep -q 'error while loading shared libraries' log && continue
            grep -q '<memory cannot be printed>' log && { blind=1; continue; }
            tail -n 1 log | grep -q 'Too many open files' || { echo "with $descriptors descriptors:"; cat log; exit 1; }
            ! grep -q 'malformed' log || { echo "with $descriptors descriptors:"; cat log; exit 1; }
            grep -q 'cannot go on: .*: it cannot be read: Too many open files' log && atResource=1
        done
        ((atResource || blind)) || { echo "no limit stopped the start at a resource"; exit 1; } )sh"),
              0);
}

}  // namespace
