/*
 * Drives the dialogs that come after a defeat or a pause by pressing their named buttons, then
 * checks the diamonds, coins and stage that result. Every test enters a level with play(); fall()
 * then brings up the revive dialog, from which the hero either pays to get up or gives up and
 * reaches the results. Balances and progress live in `world` and `menus`, so a test sets the
 * amounts it needs before it presses anything.
 */
#include "audio/Audio.h"
#include "ingame/uiFuhuoLaye.h"
#include "state/uiRecord.h"
#include "tests/play/ingame/PopupTest.h"

using DefeatTest = PopupTest;

TEST_F(DefeatTest, RevivesGetDearerWithinALevelAndCostTwoAgainInTheNext) {
    play(Mode::Story, 1);
    // The first revive is free, then each costs two more, up to a limit of ten. At price 4 the
    // player has 3, is refused, gets one more, pays and is left with 0.
    for (const int price : {0, 2, 4, 6, 8, 10, 10}) {
        SCOPED_TRACE(price);
        world.setZuanValue(std::max(price - 1, 0));
        fall();
        EXPECT_EQ(sees("xueliang0"), price == 0);
        if (price > 0) {
            EXPECT_EQ(textOf("AtlasLabel_baoshinum0"), std::to_string(price));
            press("Button_3");
            ASSERT_TRUE(game.shows("uiFuhuoLaye")) << "one diamond short";
            world.alterZuanShiNum(1);
        }
        press("Button_3");
        ASSERT_FALSE(game.shows("uiFuhuoLaye"));
        EXPECT_EQ(diamonds(), 0);
        EXPECT_FALSE(live::stage().isPaused());
        EXPECT_EQ(live::hero().getm_fHP(), live::hero().getm_fMaxHP());
        EXPECT_TRUE(live::hero().isHeroHasAHeroState(Hero::kInvincible));
    }

    play(Mode::Story, 1);
    fall();
    // Not 0: a new level resets the price, but the free revive does not come back.
    EXPECT_EQ(textOf("AtlasLabel_baoshinum0"), "2");
}

TEST_F(DefeatTest, TheFreeSignsHoldTheirOwnTimelineAndStandStill) {
    play(Mode::Story, 1);
    // Inspected before it joins the HUD, so the actions counted are those it was created with.
    const auto dialog = uiFuhuoLaye::create();
    std::vector<const eng::Node*> signs;
    for (const char* name : {"xueliang0", "xueliang1"}) {
        const eng::Node* sign = uiTools::seekNodeByName(dialog.get(), name);
        ASSERT_TRUE(sign) << name;
        EXPECT_EQ(sign->actionCount(), 1) << name;
        signs.push_back(sign->childByName("Free"));
        ASSERT_TRUE(signs.back()) << name;
    }
    live::hud().addChild(dialog, 9999);
    // Checked in every frame, since a sign that pulses and returns to its size would pass a single
    // check at the end.
    for (int frame = 0; frame < 80; ++frame) {
        game.step(1);
        for (const eng::Node* sign : signs) ASSERT_EQ(sign->scaleX(), 1) << "frame " << frame;
    }
}

TEST_F(DefeatTest, TheSuperReviveIsFreeOnceAndThenEighteenDiamonds) {
    play(Mode::Story, 1);
    // One short of the price of 18. The first super revive must leave all 17, and the second must
    // be refused until one is added.
    world.setZuanValue(17);
    fall();
    press("Button_4");
    EXPECT_EQ(diamonds(), 17);
    EXPECT_TRUE(live::stage().m_bGodMode);
    EXPECT_TRUE(live::stage().m_bMaxSpeed);

    fall();
    EXPECT_EQ(textOf("AtlasLabel_baoshinum1"), "18");
    press("Button_4");
    ASSERT_TRUE(game.shows("uiFuhuoLaye"));
    world.alterZuanShiNum(1);
    press("Button_4");
    EXPECT_FALSE(game.shows("uiFuhuoLaye"));
    EXPECT_EQ(diamonds(), 0);
    // Super revives do not count towards the rising price of the ordinary ones.
    EXPECT_EQ(menus.m_nReviveCount, 0);
}

TEST_F(DefeatTest, GivingUpLeadsToAReplayOfTheSameLevelOrBackToTheMap) {
    clearLevels(8);
    play(Mode::Doufu, 7);
    // Leaves a twentieth of his HP, so that the heartbeat is sounding by the time he falls.
    live::hero().do_Hurt(0.95f * live::hero().getm_fMaxHP());
    game.step(20);
    fall();
    press("Button_39");
    EXPECT_TRUE(live::stage().isPaused());
    EXPECT_TRUE(eng::audio::loopingEffects().empty()) << "the heartbeat goes on";
    press("Button_replay0");
    ASSERT_TRUE(arrivesAt("StageScene"));
    game.step(300);
    EXPECT_EQ(world.curStoryLevelIndex(), 7);
    EXPECT_TRUE(world.m_bDoufuMode);

    for (const char* wayBack : {"Button_back0", "Button_6_0"}) {
        play(Mode::Story, 0);
        // Puts the tutorial in the middle, so that both ways back to the map can be seen to return
        // it to its first step.
        world.m_nTeachingStep = TeachStep::kGate;
        fall();
        press("Button_39");
        press(wayBack);
        ASSERT_TRUE(arrivesAt("uiHome"));
        EXPECT_EQ(world.m_nTeachingStep, TeachStep::kMove);
    }
}

TEST_F(DefeatTest, GivingUpAnEndlessRunPaysAHundredCoinsAndGradesTheKills) {
    const struct {
        int kills;
        const char* medal;
    } runs[] = {{100, "Medal4"}, {101, "Medal3"}, {500, "Medal2"}, {1999, "Medal1"}, {2000, "Medal0"}};
    // The kills stand on the edges of the grades: 100 is the last of Medal4 and 101 the first of
    // Medal3, 1999 still gives Medal1 and 2000 gives Medal0. They also rise, so each run is a new
    // best.
    for (const auto& [kills, medal] : runs) {
        play(Mode::Endless);
        live::hud().addEndlessModeKillNum(kills);
        fall();
        const int before = coins();
        press("Button_39");
        EXPECT_TRUE(sees(medal)) << kills;
        press("Button_Wubeijingali0");
        EXPECT_EQ(coins(), before + 100);
        press("Button_xiayiguan0");
        ASSERT_TRUE(arrivesAt("uiHome"));
        EXPECT_EQ(menus.m_nEndlessBest, kills);
    }
    EXPECT_EQ(achieved(CHENGJIUTASK::EndlessRuns), 5);
    // Endless runs count for the achievement but open no story level.
    EXPECT_EQ(menus.unlockedLevelCount(), 1);
}

TEST_F(DefeatTest, ThePauseScreenSavesAndThenResumesOrLeaves) {
    play(Mode::Endless);
    menus.setsaodangquanNum(6);
    press("pause");
    EXPECT_EQ(timesCalled("showFullAd(pause)"), 1);
    // Wiping the value in memory first shows that the number read back comes from what pausing has
    // saved.
    menus.m_nSaodangquan = 0;
    uiRecord::readRMS();
    EXPECT_EQ(menus.getSaodangquanNum(), 7);

    // The fire stick lies under the pause screen, and a touch there must neither shoot nor resume
    // the game.
    game.down(1, HudLayer::kFireStickCentre);
    EXPECT_FALSE(HudLayer::m_bIsShooting);
    game.up(1);
    EXPECT_TRUE(live::stage().isPaused());
    press("Button_6_0");
    EXPECT_FALSE(game.shows("uiPauseLayer"));
    EXPECT_FALSE(live::stage().isPaused());

    press("pause");
    world.m_nTeachingStep = TeachStep::kResults;
    press("Button_more");
    ASSERT_TRUE(arrivesAt("uiHome"));
    EXPECT_EQ(world.m_nTeachingStep, TeachStep::kMove);
}
