#include "core/Random.h"
#include "stage/HudLayer.h"
#include "support/GameTest.h"

namespace {

class LiveObjects : public GameTest {
protected:
    /// A short fight and back to the menus. Gives the count once the home map has come to rest.
    int playRound() {
        EXPECT_TRUE(game.open("HudLayer"));
        game.down(1, HudLayer::kMoveStickCentre + eng::Vec2(40, 0));
        game.down(2, HudLayer::kFireStickCentre);
        game.step(240);
        game.up(1);
        game.up(2);
        eng::random::seed(1);  // the loader's tip, whose picture outlasts it, is drawn by lot
        EXPECT_TRUE(game.enterHome());
        game.step(90);
        return game.takeStats().liveObjects;
    }
};

TEST_F(LiveObjects, AreAsManyAfterFiftyRoundsAsAfterTwo) {
    playRound();
    const int afterTwo = playRound();
    for (int round = 3; round < 50; ++round) playRound();
    EXPECT_EQ(playRound(), afterTwo);
}

}  // namespace
