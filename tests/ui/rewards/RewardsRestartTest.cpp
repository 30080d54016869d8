/*
 * Checks that rewards and claims survive a restart, by playing three launches on one folder of
 * saves: a morning, the same evening and the next morning. Each launch runs in a child process, so
 * nothing but the saves passes from one to the next. Expectations fail inside the child, and
 * launch() turns its exit status into a failure of the test in the parent.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "desktop/Folders.h"
#include "tests/ui/rewards/RewardsTest.h"

namespace {

/// One launch of the game on those saves, from the title screen to a clean quit, in a process of its own.
void launch(const std::string& saves, const char* time, void (*play)(drive::Session&)) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        {
            // Lives in a block of its own so that the session is destroyed, and the game quits,
            // before _exit(), which runs no destructors.
            drive::Session game({.saves = saves, .resources = {}, .time = time});
            shortcuts::skipTutorial();
            game.step(240);  // until the login reward has had its time to come up
            play(game);
        }
        std::fflush(stdout);
        // Leaves without the exit handlers copied from the parent, and does not flush, hence the
        // line above. Any failed expectation makes the status 1.
        _exit(testing::Test::HasFailure());
    }
    // Stays nonzero if waitpid() fails, so that is reported too; a child that crashes also gives a
    // nonzero status.
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the launch at " << time << " failed";
}

/// Earns one reward of each of the tasks screen's tabs and tries to claim it.
std::vector<Purse> earnAndClaim(drive::Session& game) {
    EXPECT_TRUE(game.enterHome());
    game.wait(600);
    // Row 1 is the one whose button, lingqu1, is tapped below.
    const DAILYTASK task = uiTools::getInstance()->m_nTodayDailyTask[1];
    GameWorld::shared()->setDailyTaskNum(task, 1000);
    uiTools::getInstance()->setChengjiuTaskNum(CHENGJIUTASK::ClearChapter1, 1);
    game.step(90);
    EXPECT_TRUE(game.press("Button_home9"));
    game.step(20);

    std::vector<Purse> gains;
    // The order fixes the indexes that the callers use: 0 is the online reward, 1 the achievement
    // and 2 the daily task.
    for (const auto& [tab, claim] :
         {std::pair("Button_102", "lingqu000"), std::pair("Button_103", "lingqu01"),
          std::pair("Button_101", "lingqu1")}) {
        EXPECT_TRUE(game.press(tab));
        gains.push_back(gainFromTapOn(game, claim));
    }
    return gains;
}

// Returns the price only, as a change of 0 or less; the prize comes when the spin ends.
Purse gainFromStartingASpin(drive::Session& game) {
    EXPECT_TRUE(game.open("uizhanpan"));
    game.step(20);
    return gainFromTapOn(game, "Button_zhuanpan");
}

TEST(RewardsRestart, EachRewardPaysOnceAndTheDailyOnesAgainTomorrow) {
    const desktop::TemporaryFolder saves;
    launch(saves.path(), "2026-01-15T10:00:00", [](drive::Session& game) {
        EXPECT_EQ(gainFromTapOn(game, "denglubutton0"), Purse{.coins = 1888});
        game.step(40);
        EXPECT_FALSE(game.shows("uidenglu"));
        const std::vector<Purse> gains = earnAndClaim(game);
        EXPECT_EQ(gains[0], Purse{.coins = 5000});
        EXPECT_EQ(gains[1], Purse{.coins = 1000});
        EXPECT_GE(gains[2].coins, 100);

        EXPECT_EQ(gainFromStartingASpin(game), Purse{});
        // Lets the spin finish and pay before the launch ends.
        game.step(420);
    });
    launch(saves.path(), "2026-01-15T18:00:00", [](drive::Session& game) {
        EXPECT_FALSE(game.shows("uidenglu"));
        // A lower bound, since the daily task's reward and the wheel's prize differ from run to
        // run.
        EXPECT_GE(Purse::now().coins, 1888 + 5000 + 1000 + 100);
        // Everything is earned again on the same day, yet the three claims must give nothing.
        EXPECT_EQ(earnAndClaim(game), std::vector<Purse>(3));

        // The price of a second spin shows that the saves kept the day's count.
        EXPECT_EQ(gainFromStartingASpin(game), Purse{.diamonds = -2});
    });
    launch(saves.path(), "2026-01-16T09:00:00", [](drive::Session& game) {
        EXPECT_NE(game.findShown("jinbi2"), nullptr);
        // The next day belongs to another card, so the first one pays nothing.
        EXPECT_EQ(gainFromTapOn(game, "denglubutton0"), Purse{});
        const std::vector<Purse> gains = earnAndClaim(game);
        EXPECT_EQ(gains[0], Purse{.coins = 5000});
        // An achievement is claimed once for good, while the daily and online rewards on either
        // side pay again.
        EXPECT_EQ(gains[1], Purse{});
        EXPECT_GE(gains[2].coins, 100);
    });
}

}  // namespace
