// Every way out of a level drops the level's pictures before the fade: nothing of the level may run after
// that, or it looks for pictures that are gone.
#include <functional>

#include "combat/Hero.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "tests/support/LevelTest.h"

namespace {

// The charge area is laid around this point, and the hero is put on it before each way out.
constexpr eng::Vec2 kCharge{600, 400};

class LevelExitTest : public LevelTest {
protected:
    // An ASSERT in a helper only leaves the helper, so a button that can't be pressed is recorded
    // as a failure and the table goes on to its next way.
    void press(std::string_view name) {
        ASSERT_TRUE(game.press(name)) << name;
        step(20);
    }
    // The name alone doesn't prove an arrival: after a replay the awaited "StageScene" has the
    // same name as the scene being left. The loading layer must be gone and the director done with
    // its change as well.
    [[nodiscard]] bool arrivesAt(std::string_view screen) {
        return stepUntil([&] {
            return game.shows(screen) && !game.shows("uiLodingLaye") &&
                   !eng::Director::get().isChangingScene();
        });
    }

    // Shared by every level that the loop plays, so what one way out sets here is still set when
    // the next one starts.
    GameWorld& world = *GameWorld::shared();
};

TEST_F(LevelExitTest, NothingOfTheLevelRunsOnceItsPicturesAreDropped) {
    // Empties the health before reporting the defeat, then gives the popup 20 frames to come up
    // for the presses that follow.
    const auto fall = [&] {
        live::hero().setm_fHP(0);
        live::stage().do_GameFailed();
        step(20);
    };
    const auto win = [] { live::hud().showGamewinDialog(); };
    const struct {
        const char* way;
        std::function<void()> leave;
        const char* arrival;
    } ways[] = {
        {"the pause screen's way home",
         [&] {
             press("pause");
             press("Button_more");
         },
         "uiHome"},
        {"giving up, then a replay",
         [&] {
             fall();
             press("Button_39");
             press("Button_replay0");
         },
         "StageScene"},
        {"giving up, then the way home",
         [&] {
             fall();
             press("Button_39");
             press("Button_back0");
         },
         "uiHome"},
        {"the results, then the cup tip's replay",
         [&] {
             win();
             press("Button_xiayiguan0");
             step(70);
             press("restart");
         },
         "StageScene"},
        {"the results, then the cup tip's way on",
         [&] {
             // With the cup of the first level marked as found, the tip offers "continue" instead
             // of "restart". It gets 400 steps before the press, against the 70 of the way above.
             world.m_bJinBeiGot[0] = true;
             win();
             press("Button_xiayiguan0");
             step(400);
             press("continue");
         },
         "uiHome"},
        {"the results with every cup found",
         [&] {
             // A cup count of 99 takes the tip out of the path: the press on the results leads
             // home with nothing further to press.
             world.m_nJinBeiNum = 99;
             win();
             press("Button_xiayiguan0");
         },
         "uiHome"},
        {"the cup tip over a running level with every cup found",
         [&] {
             world.m_nJinBeiNum = 99;
             live::hud().showJinBeiTip();
         },
         "uiHome"},
        // The older menus' dialogs over a level, which only --open reaches.
        {"the older defeat's replay",
         [] {
             // The handler is called directly, with no dialog opened first, so the level is paused
             // by hand.
             live::stage().pauseLevel();
             live::hud().onGameFailedDialogChongShiPressed(&live::hud());
         },
         "StageScene"},
        {"the older defeat's way on",
         [] {
             live::stage().pauseLevel();
             live::hud().onGameFailedDialogNextLevelPressed();
         },
         "uiHome"},
        {"the older win's way to the store",
         [&] {
             // The loop doesn't clear this flag again. The entry is the last of the table, so no
             // later way sees it.
             world.m_bStoreTeachOver = true;
             live::stage().pauseLevel();
             live::hud().onGameWinDialogNextLevelPressed();
         },
         "UIStoreLayer"},
    };
    for (const auto& [way, leave, arrival] : ways) {
        play(FixtureMap()
                 .mission("c4", {{"num", 1}})
                 .add("boomarea", around(kCharge), {{"myname", "charge"}}));
        // Both values are reset after the level starts and before leave() runs, because some of
        // the ways set them. Without this a count of 99 would carry over and the ways after it
        // would skip the cup tip.
        world.m_nJinBeiNum = 0;
        world.m_bJinBeiGot[0] = false;
        // As the level is left, the charge is all but planted and the skill's bombs are on their way down:
        // each would blast after the fade has begun.
        standAt(kCharge);
        run(5);
        live::stage().doFullScreenBomb();
        step(2);
        leave();
        // EXPECT rather than ASSERT, so one way that fails doesn't hide the results of those after
        // it.
        EXPECT_TRUE(arrivesAt(arrival)) << way;
        EXPECT_EQ(eng::missingCount(), 0) << way;
        // Clears the count, so that a picture missed on one way isn't charged to the next.
        eng::forgetMissing();
    }
}

}  // namespace
