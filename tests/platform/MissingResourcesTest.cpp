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

}  // namespace
