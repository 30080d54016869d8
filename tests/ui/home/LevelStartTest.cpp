#include <algorithm>

#include "level/LiveLevel.h"
#include "tests/support/HomeTest.h"

namespace {

constexpr eng::Vec2 kFirstLevelButton{243, 297};
constexpr int kTipFrames = 25;  // from the start of the home map's entrance

class LevelStartTest : public HomeTest {
protected:
    int countShown(std::string_view screen) const {
        return static_cast<int>(std::ranges::count(game.layers(), screen));
    }
    [[nodiscard]] bool stepUntilPlaying() {
        return stepUntil([] { return StageScene::stageScene && StageScene::stageScene->isRunning(); });
    }
};

// The home map's entrance ends with its tutorial tip, on top of all that the map holds: also on top of a
// level panel and the loading screen that it opened.
TEST_F(LevelStartTest, NothingStartsASecondBuildWhileALevelIsBeingBuilt) {
    goHome(TeachStep::kMove);
    press("Button_level1");
    press("Button_kaishi0");
    ASSERT_TRUE(game.shows("uiLodingLaye"));

    map()->uiEfect();
    game.step(kTipFrames);
    ASSERT_EQ(countShown("uiTeachForceTouch"), 1);
    game.tap(kFirstLevelButton);
    game.back();
    game.step(2);
    EXPECT_EQ(countShown("uiGuankaLaye"), 1);
    EXPECT_EQ(countShown("uiLodingLaye"), 1);
    // Only the loading screen heard the back key, and it asked to quit once.
    EXPECT_EQ(timesCalled("onQuit()"), 1);

    ASSERT_TRUE(stepUntilPlaying());
    game.step(60);
    EXPECT_NE(live::stage().getm_pHud(), nullptr);
}

// The first level's tip points at the start button, and the rewards that it speaks of stay in sight.
TEST_F(LevelStartTest, TheTutorialsArrowLeavesTheRewardsCountsInSight) {
    goHome(TeachStep::kMove);
    press("Button_level1");
    const auto onScreen = [](const eng::Node& node) {
        const eng::Vec2 corner = node.toWorld({});
        const eng::Vec2 far = node.toWorld(node.size().center() * 2);
        return eng::Rect(corner, eng::Size(far.x - corner.x, far.y - corner.y));
    };
    // Across one bob of the arrow.
    for (int frame = 0; frame < 50; ++frame, game.step()) {
        const eng::Node* arrow = game.findShown("Arrow");
        ASSERT_NE(arrow, nullptr);
        for (const char* count : {"AtlasLabel_kaishi1", "AtlasLabel_2_kaishi3"}) {
            ASSERT_TRUE(sees(count)) << count;
            EXPECT_FALSE(onScreen(*arrow).intersects(onScreen(*game.findShown(count))))
                << count << ", frame " << frame;
        }
    }
}

}  // namespace
