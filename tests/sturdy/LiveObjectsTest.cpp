#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/SpriteFrame.h"
#include "stage/HudLayer.h"
#include "tests/support/GameTest.h"

namespace {

class LiveObjects : public GameTest {
protected:
    /// A short fight and back to the menus.
    void playRound() {
        EXPECT_TRUE(game.open("HudLayer"));
        game.down(1, HudLayer::kMoveStickCentre + eng::Vec2(40, 0));
        game.down(2, HudLayer::kFireStickCentre);
        game.step(240);
        game.up(1);
        game.up(2);
        EXPECT_TRUE(game.enterHome());
        game.step(90);
    }

    /// What outlives the scenes. The home map's own count varies with its clocks, and the picture cache's
    /// with the tips that the loading screens drew by lot.
    int survivors() {
        eng::Director::get().replaceScene(eng::Scene::create());
        game.step(2);
        eng::frames::removeUnused();
        eng::Texture::removeUnused();
        return game.takeStats().liveObjects;
    }
};

TEST_F(LiveObjects, AreAsManyAfterFiftyRoundsAsAfterTwo) {
    for (int round = 1; round <= 2; ++round) playRound();
    const int afterTwo = survivors();
    for (int round = 3; round <= 50; ++round) playRound();
    EXPECT_EQ(survivors(), afterTwo);
}

}  // namespace
