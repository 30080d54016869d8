/*
 * Checks the title screen's timing, its back key and its daily reset. The frame counts follow one
 * timeline: the start button is hidden at frame 30 and usable by 180, and the login reward comes
 * up between 200 and 220. Opening uiMain again restarts that timeline and runs the check for a new
 * day.
 */
#include "tests/support/HomeTest.h"

using TitleTest = HomeTest;

namespace {
constexpr int kDay = 24 * 60 * 60;
}

TEST_F(TitleTest, OffersTheLoginRewardUntilItIsClaimed) {
    game.step(200);
    EXPECT_FALSE(game.shows("uidenglu"));
    EXPECT_TRUE(stepUntilShown("uidenglu", 20));

    // Today's claim alone must keep the popup away, so the 300 frames go well past the 220 by
    // which it came before.
    menus.m_nLoginClaimed[0] = 1;
    ASSERT_TRUE(game.open("uiMain"));
    EXPECT_FALSE(stepUntilShown("uidenglu", 300));
}

TEST_F(TitleTest, StartLeadsHomeAndHoldsBackTheLoginReward) {
    game.step(30);
    EXPECT_FALSE(sees("Button_kaishi00"));
    game.step(150);
    press("Button_kaishi00");
    // 180 + 60 frames passes the popup's usual time, so the press has to have held it back.
    EXPECT_FALSE(stepUntilShown("uidenglu", 60));
    EXPECT_TRUE(stepUntilShown("uiHome"));
}

TEST_F(TitleTest, TheBackKeyQuitsAlsoWhileTheMenusAreBuilt) {
    game.step(180);
    press("Button_kaishi00");
    ASSERT_TRUE(game.shows("uiLodingLaye"));
    game.back();
    EXPECT_EQ(timesCalled("onQuit()"), 1);
    // The host goes on here, and so does the build.
    EXPECT_TRUE(stepUntilShown("uiHome"));

    // A loading screen that is a scene of its own stands over nothing that quits.
    ASSERT_TRUE(game.open("uiLodingLaye"));
    // The count covers the whole test, so still 1 means that this key press added nothing.
    game.back();
    EXPECT_EQ(timesCalled("onQuit()"), 1);
}

TEST_F(TitleTest, ResetsTheDailyCountersOnANewDayOnly) {
    // Each counter starts at a value that differs from its reset value, so a reset that is left
    // out shows.
    menus.m_nLoginDay = 5;
    menus.m_nLoginClaimed[5] = 1;
    menus.m_nAwardEntries = 0;
    menus.m_nWheelSpins = menus.m_nReviveCount = 4;
    menus.m_nDailyTaskClaimed[3] = 1;
    menus.m_bTasksNewDay = menus.m_bDailyReviveFlag = menus.m_bDailyLevelFlag = false;
    world.setDailyTaskNum(DAILYTASK::KillZombies, 3);
    ClockState clocks = menus.clocks().snapshot();
    clocks.m_nOnlineClaims[1] = 3;
    menus.clocks().restore(clocks);

    // Opened again on the same day, the title screen must not refill the entries.
    ASSERT_TRUE(game.open("uiMain"));
    EXPECT_EQ(menus.m_nAwardEntries, 0);

    game.wait(kDay);
    ASSERT_TRUE(game.open("uiMain"));
    EXPECT_EQ(menus.m_nLastResetDay, 16);
    EXPECT_EQ(menus.m_nAwardEntries, 3);
    // After a claim on index 5 the next day starts again at index 0, with the old claims cleared.
    EXPECT_EQ(menus.m_nLoginDay, 0);
    EXPECT_EQ(menus.m_nLoginClaimed[5], 0);
    EXPECT_EQ(menus.m_nWheelSpins, 0);
    EXPECT_EQ(menus.m_nReviveCount, 0);
    EXPECT_EQ(menus.m_nDailyTaskClaimed[3], 0);
    EXPECT_EQ(world.getDailyTaskNum(DAILYTASK::KillZombies), 0);
    EXPECT_EQ(menus.clocks().snapshot().m_nOnlineClaims[1], 0);
    EXPECT_TRUE(menus.m_bTasksNewDay && menus.m_bDailyReviveFlag && menus.m_bDailyLevelFlag);
}
