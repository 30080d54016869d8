/*
 * Plays the home map's panels by pressing their buttons and reads the outcome back from labels,
 * layers, menus and world. Each test sets up its cleared levels and mode before goHome(), and the
 * ticket test its purse too. Later presses depend on what the earlier ones left on screen, so
 * their order is part of each test.
 */
#include "tests/support/HomeTest.h"
#include "ui/common/MenuKit.h"

using PanelsTest = HomeTest;

// The same level is opened twice with a change of mode between: first 2 and 100 with Reward2 and
// no star, then 500 and 5 with stars and no Reward2.
TEST_F(PanelsTest, LevelPanelShowsTheModeOfTheMap) {
    clearLevels(4);
    menus.m_nCurLevelIndex = 0;
    goHome();
    press("Button_level1");
    EXPECT_EQ(textOf("AtlasLabel_kaishi1") + " " + textOf("AtlasLabel_2_kaishi3"), "2 100");
    EXPECT_TRUE(sees("Reward2"));
    EXPECT_FALSE(sees("Sprite_star1"));
    press("Button_6_0");
    // The cover must be hidden again, or it would still lie over the map for the next presses.
    EXPECT_FALSE(map()->childByTag(menu::kTagCover)->isVisible());

    press("Button_mode000");
    press("Button_level1");
    EXPECT_EQ(textOf("AtlasLabel_kaishi1") + " " + textOf("AtlasLabel_2_kaishi3"), "500 5");
    EXPECT_FALSE(sees("Reward2"));
    EXPECT_TRUE(sees("Sprite_star3"));
    press("Button_saodang0");
    EXPECT_EQ(menus.getSaodangquanNum(), 1) << "swept a level that is not cleared in this mode";
}

TEST_F(PanelsTest, SweepWithoutATicketOffersSomeOnlyToThoseWhoCanPay) {
    clearLevels(1);
    menus.m_nCurLevelIndex = 0;
    menus.m_nSaodangquan = 0;
    // One diamond short of the price. With 188 the purchase leaves exactly 0, so the two steps
    // together pin the price.
    world.setZuanValue(187);
    goHome();
    press("Button_level1");
    press("Button_saodang0");
    EXPECT_FALSE(game.shows("uiDialogLayer"));

    world.setZuanValue(188);
    press("Button_saodang0");
    press("Button_yesAd");
    EXPECT_EQ(world.getZuanValue(), 0);
    EXPECT_EQ(textOf("saodangnum"), "40");

    // With tickets in hand the same button sweeps: the panel closes and the map's cover goes,
    // before any results show.
    press("Button_saodang0");
    EXPECT_FALSE(game.shows("uiGuankaLaye"));
    EXPECT_TRUE(map()->childByTag(menu::kTagCover) && !map()->childByTag(menu::kTagCover)->isVisible());
    // The ticket goes, and the sweep counts, as the results pay.
    EXPECT_EQ(menus.getSaodangquanNum(), 40);
    ASSERT_TRUE(stepUntilShown("uiWinLaye"));
    EXPECT_EQ(menus.getSaodangquanNum(), 39);
    EXPECT_EQ(world.getDailyTaskNum(DAILYTASK::SweepLevels), 1);
}

TEST_F(PanelsTest, ALookAtTheModePanelLeavesDoufuLevelsInDoufuMode) {
    clearLevels(4);
    goHome();
    press("Button_mode000");
    // The endless mode is only looked at here; closing the panel without a start must leave the
    // mode as it was.
    press("Button_home3");
    EXPECT_TRUE(sees("Node_wujinmoshi"));
    press("Button_6_0");

    press("Button_level4");
    press("Button_kaishi0");
    EXPECT_TRUE(game.shows("uiLodingLaye"));
    EXPECT_TRUE(world.m_bDoufuMode);
    EXPECT_FALSE(world.getEndlessMode());
}

TEST_F(PanelsTest, AnAwardRunTakesAnEntryAndStartsTheWait) {
    clearLevels(4);
    menus.m_bDoufuMode = true;
    goHome();
    press("Button_home2");
    EXPECT_TRUE(sees("Node_jiangflimoshi"));
    press("Button_kaishi0");
    EXPECT_TRUE(world.m_bAwardMode);
    EXPECT_FALSE(world.m_bDoufuMode);

    // Entries are left, so it is the wait alone that keeps the panel shut.
    goHome();
    EXPECT_EQ(textOf("wenzi3"), "2");
    press("Button_home2");
    EXPECT_FALSE(game.shows("uiwujingLayer"));

    // The wait is over after 600 seconds, so now the entries decide alone: 0 keeps the panel shut
    // and 1 opens it.
    game.wait(600);
    menus.m_nAwardEntries = 0;
    press("Button_home2");
    EXPECT_FALSE(game.shows("uiwujingLayer"));
    menus.m_nAwardEntries = 1;
    press("Button_home2");
    EXPECT_TRUE(game.shows("uiwujingLayer"));
}
