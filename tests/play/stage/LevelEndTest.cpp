/*
 * Checks how a level ends: a win with its slow motion, a failure and revive, and the timed reward
 * mode. Most tests play an escape mission, move the hero to the exit or strike him down, and then
 * count the popups on the screen. The time scale belongs to the shared Director, so it must return
 * to 1 whichever way a level ends.
 */
#include <algorithm>

#include "scene/Director.h"
#include "tests/play/stage/StageTest.h"

class LevelEnd : public StageTest {
protected:
    static constexpr eng::Vec2 kExit{900, 200};

    void playEscape(int seconds) {
        playWithSticks(FixtureMap().mission("escape", {{"time", seconds}}, around(kExit)));
    }
    static void fall() { live::hero().do_Hurt(live::hero().getm_fMaxHP()); }
    static float timeScale() { return eng::Director::get().scheduler().timeScale(); }
    int countShown(const std::string& popup) const { return std::ranges::count(game.layers(), popup); }
    void revive() {
        run(1);
        ASSERT_TRUE(game.press("Button_3"));
        ASSERT_FALSE(game.shows("uiFuhuoLaye"));
    }
};

TEST_F(LevelEnd, AWinKillsTheEnemiesButNotTheBarrelsAndOpensTheResultsOnce) {
    playEscape(0);
    // The references keep both enemies alive, so they can still be asked after the win has removed
    // them from play.
    const eng::RefPtr zombie = spawn("normal_zombie", {1400, 800});
    const eng::RefPtr barrel = spawn("tong", {1400, 200});
    standAt(kExit);
    EXPECT_TRUE(zombie->isDying());
    EXPECT_FALSE(barrel->isDying());
    EXPECT_LT(timeScale(), 1);
    ASSERT_TRUE(game.press("pause"));
    EXPECT_FALSE(game.shows("uiPauseLayer"));

    ASSERT_TRUE(stepUntilShown("uiWinLaye"));
    EXPECT_EQ(timeScale(), 1);
    // The results are already open, so neither a second win nor a late failure may add a popup.
    live::hud().showGamewinDialog();
    live::stage().do_GameFailed();
    EXPECT_EQ(countShown("uiWinLaye"), 1);
    EXPECT_FALSE(game.shows("uiFuhuoLaye"));
}

TEST_F(LevelEnd, TheExitStillWinsAfterATimedOutEscapeAndARevive) {
    playEscape(2);
    ASSERT_TRUE(stepUntilShown("uiFuhuoLaye"));
    revive();
    run(1);
    standAt(kExit);
    EXPECT_TRUE(stepUntilShown("uiWinLaye"));
}

TEST_F(LevelEnd, AReviveAfterADeathDoesNotWindTheEscapeClockBack) {
    playEscape(20);
    run(5);
    // The time left is read before the death, so a revive that restarted the clock at 20 would
    // show.
    const float timeLeft = live::missions().getm_fTimeCotrol();
    fall();
    live::stage().do_GameFailed();
    EXPECT_EQ(countShown("uiFuhuoLaye"), 1);
    revive();
    EXPECT_EQ(live::hero().getm_fHP(), live::hero().getm_fMaxHP());
    EXPECT_NEAR(live::missions().getm_fTimeCotrol(), timeLeft, 0.1);
}

TEST_F(LevelEnd, TheSlowMotionOfAWinOutlastsNeitherADeathNorTheLevel) {
    playEscape(0);
    standAt(kExit);
    fall();
    EXPECT_EQ(timeScale(), 1);
    revive();
    EXPECT_TRUE(stepUntilShown("uiWinLaye"));

    playEscape(0);
    standAt(kExit);
    // The slow motion is cut off here by leaving the level. The step lets the scene change take
    // place before the scale is read.
    eng::Director::get().replaceScene(eng::Scene::create());
    step(2);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(LevelEnd, TheRewardModeWaitsForGoAndEndsThirtySecondsLater) {
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Reward));
    live::hero().addOneHeroState(Hero::kInvincible, 60);
    EXPECT_FALSE(live::hud().acceptsSticks());
    ASSERT_TRUE(runUntil([] { return live::hud().acceptsSticks(); }, 2));
    holdFire();
    EXPECT_TRUE(HudLayer::m_bIsShooting);
    // The thirty seconds count from the moment the sticks open: nothing shows at 29.9, and the
    // results are up at 30.1.
    run(29.9f);
    EXPECT_FALSE(game.shows("uiWinLaye"));
    run(0.2f);
    EXPECT_EQ(countShown("uiWinLaye"), 1);
}
