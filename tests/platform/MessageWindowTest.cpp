// The game's own message window, which shows where the desktop's box cannot open: these X servers have no
// fonts to lend it.
#include "tests/platform/ShellTest.h"

namespace {

using MessageWindowTest = ShellTest;

// A window that shows on a busy machine may read the player's click on its button only together with the
// focus that it was given before, as if that click had brought the focus: it closes the box all the same.
// Here the game is held while the focus comes back to the box and the button is clicked, and let go after.
TEST_F(MessageWindowTest, AClickReadTogetherWithTheFocusClosesIt) {
    EXPECT_EQ(shell(xServer(), R"sh(
        export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
        # The script holds the folder's lock, as another game would, and the game is refused.
        mkdir saves
        exec 9<saves
        flock -n 9
        xev -geometry 200x100+0+0 -name other >/dev/null 9<&- &
        other=$!
        trap 'kill -KILL $other ${game:-} 2>/dev/null || true' EXIT
        elsewhere=$(find_window '^other$')
        quorvatide --saves saves 2>log 9<&- &
        game=$!
        window=$(find_box)
        grep -q 'saves: another game is playing on this save folder' log
        xdotool windowfocus --sync $elsewhere
        kill -STOP $game
        on_window windowfocus --sync $window
        # The button's centre lies 43 points above the lower edge of a window 400 points wide.
        window_geometry
        on_window mousemove --window $window $((WIDTH / 2)) $((HEIGHT - 43 * WIDTH / 400)) click 1
        kill -CONT $game
        status=0
        game_ends "the box outlives the click" || status=$?
        ((status == 1)) || { echo "the click ended the game with $status"; cat log; exit 1; } )sh"),
              0);
}

}  // namespace
