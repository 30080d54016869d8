/*
 * Checks what a finished level pays and where its results lead, first as plain sums on LevelPayout
 * and then through the popup over shipped levels. showResults() opens the popup with an award and
 * grade chosen by the test, while win() takes the running level's own path to it. sweep() gets to
 * the same popup from the level panel, without a level being played. The outcome is read back from
 * the shared world and menus, which carry coins, grades and the selected level from one step to
 * the next, so tests that check exact sums set the purse first.
 */
#include <gmock/gmock.h>

#include "ingame/LevelPayout.h"
#include "ingame/uiWinLaye.h"
#include "level/QTMXTiledMap.h"
#include "state/uiData.h"
#include "tests/play/ingame/PopupTest.h"

using testing::ElementsAre;

TEST(LevelPayoutTest, FollowsTheGradeAndTheModeAndReadsMissingKeysAsNothing) {
    // The amounts come out as coins, diamonds and then the materials. Material 16 is paid with its
    // 2, while the 9 of name 17 goes to no slot.
    const eng::ValueMap award{{"coin", "200"}, {"diamond", "3"}, {"name1", "16"},
                              {"num1", "2"},   {"name2", "17"},  {"num2", "9"}};
    // The grade multiplies the coins alone: 200 become 600 at grade 3, while 3 diamonds and 2
    // pieces of material stay as they are.
    EXPECT_THAT(LevelPayout::ofAward(award, 3, false).amounts, ElementsAre(600, 3, 2, 0));
    // Coins and diamonds are five times the award here, 200 to 1000 and 3 to 15, and the material
    // stays at 2.
    EXPECT_THAT(LevelPayout::ofAward(award, 1, true).amounts, ElementsAre(1000, 15, 2, 0));
    // The bonus is what comes on top of the first payment, so it is four times that: at grade 5
    // the payment is 200, 3 and 2, and the bonus 800, 12 and 8.
    EXPECT_THAT(LevelPayout::ofAward(award, 5, false).fiveFoldBonus().amounts, ElementsAre(800, 12, 8, 0));

    // A number without its name pays nothing, so the 4 of num1 is dropped.
    const LevelPayout nothing = LevelPayout::ofAward({{"num1", "4"}, {"name2", ""}, {"num2", "4"}}, 1, false);
    EXPECT_THAT(nothing.amounts, ElementsAre(0, 0, 0, 0));
    // An award without diamonds still gives 5 of them as the bonus, where four times nothing would
    // be 0.
    EXPECT_THAT(nothing.fiveFoldBonus().amounts, ElementsAre(0, 5, 0, 0));
}

class ResultsTest : public PopupTest {
protected:
    // Skips the win itself: the level is paused and the popup laid over it, so the award and grade
    // are the caller's and not the map's.
    uiWinLaye& showResults(const eng::ValueMap& award, int grade) {
        live::stage().pauseLevel();
        return *live::hud().add(uiWinLaye::create(award, grade, false, 0, 0), 99);
    }
    // Searches depth first and starts with the node itself. Visibility isn't looked at, so a
    // hidden node is found too, and null means that no node below has the name.
    static eng::Node* findIn(eng::Node& node, std::string_view name) {
        if (node.name() == name) return &node;
        for (const auto& child : node.children()) {
            if (eng::Node* found = findIn(*child, name)) return found;
        }
        return nullptr;
    }
    /// From the level panel of the selected level.
    void sweep(const std::string& levelButton) {
        press(levelButton);
        press("Button_saodang0");
        // The popup comes up only after a loading layer, so it is waited for rather than expected
        // at once.
        ASSERT_TRUE(stepUntilShown("uiWinLaye"));
        game.step(30);
    }
};

TEST_F(ResultsTest, PaysAtOnceCountsUpAndGrantsTheFiveFoldRewardOnce) {
    play(Mode::Story, 2);
    world.setCoinsValue(0);
    world.setZuanValue(0);
    showResults({{"coin", 205}, {"name1", 4}, {"num1", 2}}, 3);
    // 205 times 3 is 615, and the purse has it before a single frame is stepped. Only the label
    // counts up.
    EXPECT_EQ(coins(), 615);
    EXPECT_EQ(world.getStufNum(4), 2);
    EXPECT_TRUE(uiData::weaponIsUnLock(2));

    // The label trails the payment: it passes 600 and two frames later shows 611, still short of
    // the 615 already paid.
    ASSERT_TRUE(stepUntil([&] { return textOf("jiashuzi0") == "600"; }, 80));
    game.step(2);
    EXPECT_EQ(textOf("jiashuzi0"), "611");
    EXPECT_TRUE(sees("Medal2"));
    EXPECT_FALSE(sees("Button_saodang0"));

    press("Button_Wubeijingali0");
    // The second press must add nothing. One bonus brings 615 to 3075, the diamonds from 0 to 5
    // and the material from 2 to 10.
    press("Button_Wubeijingali0");
    EXPECT_EQ(coins(), 3075);
    EXPECT_EQ(diamonds(), 5);
    EXPECT_EQ(world.getStufNum(4), 10);
    // After the tap the label shows the whole sum, whatever the count had reached.
    game.tap({400, 330});
    EXPECT_EQ(textOf("jiashuzi0"), "3075");
    EXPECT_EQ(timesCalled("showFullAd(passlevel)"), 1);
}

TEST_F(ResultsTest, TheFiveFoldPressPlaysTheButtonsTimelineAgain) {
    play(Mode::Story, 2);
    const eng::Node* glow = findIn(showResults({{"coin", 10}}, 1), "FiveFoldGlow");
    ASSERT_TRUE(glow);
    // Waits until the glow is well up, so that the low value after the press can only come from a
    // timeline that began again.
    ASSERT_TRUE(stepUntil([&] { return glow->opacity() > 160; }, 120));
    ASSERT_TRUE(game.press("Button_Wubeijingali0"));
    EXPECT_LT(glow->opacity(), 60) << "back at the start of its pulse";
}

TEST_F(ResultsTest, KeepsTheBestGradeAndOpensTheNextLevelWhenItCloses) {
    // The order matters, because the world keeps the grade between rounds. A smaller number is the
    // better grade: 2 replaces 4, and 5 then leaves the 2 alone.
    for (const auto& [grade, best] : {std::pair{4, 4}, {2, 2}, {5, 2}}) {
        play(Mode::Story, 0);
        showResults({}, grade);
        game.step(30);
        press("Button_xiayiguan0");
        ASSERT_TRUE(arrivesAt("uiHome"));
        EXPECT_EQ(world.m_nLevelWinGrade[0], best);
        // Still 2 in the second and third round: winning the first level again opens nothing more.
        // The daily task below does count all three.
        EXPECT_EQ(menus.unlockedLevelCount(), 2);
    }
    EXPECT_EQ(world.getDailyTaskNum(DAILYTASK::FinishLevels), 3);
}

TEST_F(ResultsTest, ALevelAskedForFromTheResultsIsTheOneThatLoads) {
    play(Mode::Story, 0);
    win();
    ASSERT_TRUE(game.shows("uiWinLaye"));
    // The new level is asked for while the results are still up, and both the world and the menus
    // must end on it.
    play(Mode::Story, 3);
    EXPECT_EQ(world.curStoryLevelIndex(), 3);
    EXPECT_EQ(menus.m_nCurLevelIndex, 3);
}

TEST_F(ResultsTest, ARewardRunIsNotPaidTwiceAndOpensNoLevel) {
    play(Mode::Reward);
    world.setCoinsValue(70);
    // Sets up a run whose 70 coins are already in the purse. The win must not pay them again, and
    // the bonus adds 280 to reach five times 70.
    live::hud().m_nLevelCoinsGot = 70;
    win();
    EXPECT_EQ(coins(), 70);
    press("Button_Wubeijingali0");
    EXPECT_EQ(coins(), 350);
    press("Button_xiayiguan0");
    ASSERT_TRUE(arrivesAt("uiHome"));
    EXPECT_EQ(menus.unlockedLevelCount(), 1);
    EXPECT_EQ(world.getDailyTaskNum(DAILYTASK::WinAwardRun), 1);
}

TEST_F(ResultsTest, TheIconsAreThoseOfTheMaterialsThatEachShippedLevelPays) {
    clearLevels(kStoryLevelCount);
    for (const Mode mode : {Mode::Story, Mode::Doufu}) {
        for (int level = 0; level < kStoryLevelCount; ++level) {
            play(mode, level);
            win();
            // Reckons the payout from the same award that the popup is given. Grade 1 will do,
            // since only the materials are compared.
            const auto payout =
                LevelPayout::ofAward(live::map().getAwardValueMap(mode == Mode::Doufu), 1, false);
            for (int i = 0; i < LevelPayout::kMaterialCount; ++i) {
                // A slot that pays nothing has no icon to check.
                if (payout.amounts[LevelPayout::kFirstMaterial + i] == 0) continue;
                eng::Node* icon = game.findShown("cailiao" + std::to_string(i));
                // The picture's number is the material's plus 2, so an entry of 3 in materials has
                // to show "Reward5".
                EXPECT_TRUE(icon->find("Reward" + std::to_string(2 + payout.materials[i]))->isVisible())
                    << "level " << level << ", material " << i;
            }
        }
    }
}

TEST_F(ResultsTest, AMissedCupOffersTheSameLevelAgainAndAFoundOneOnlyTheWayOn) {
    clearLevels(5);
    play(Mode::Story, 5);
    win();
    press("Button_xiayiguan0");
    // The selection has already moved on to the next level, so a replay that went by it would load
    // 6 instead of 5.
    EXPECT_EQ(menus.m_nCurLevelIndex, 6);
    EXPECT_FALSE(sees("restart")) << "before the stamp";
    game.step(70);
    press("restart");
    ASSERT_TRUE(arrivesAt("StageScene"));
    EXPECT_EQ(world.curStoryLevelIndex(), 5);

    // The flag goes by the level's index, so this is the cup of the level now running.
    world.m_bJinBeiGot[5] = true;
    win();
    press("Button_xiayiguan0");
    game.step(400);
    EXPECT_FALSE(sees("restart"));
    press("continue");
    EXPECT_TRUE(arrivesAt("uiHome"));
}

TEST_F(ResultsTest, SweepingTheLastLevelAgainSweepsTheSameLevelForATicketEachTime) {
    clearLevels(kStoryLevelCount);
    menus.m_nSaodangquan = 2;
    world.setCoinsValue(0);
    goHome();
    // Buttons count from 1 and levels from 0, so "Button_level18" is index 17, the last story
    // level.
    sweep("Button_level18");
    const int pay = coins();
    EXPECT_GT(pay, 0);
    EXPECT_EQ(world.m_nLevelWinGrade[17], kBestGrade);
    EXPECT_FALSE(sees("Button_xiayiguan0"));
    EXPECT_FALSE(sees("Button_Wubeijingali0"));

    press("Button_saodang0");
    // This tap falls while the sweep is loading, and the list of layers shows that it opened
    // nothing.
    game.tap({249, 67});
    EXPECT_THAT(game.layers(), ElementsAre("uiHome", "uiLoadingToWin"));
    ASSERT_TRUE(stepUntilShown("uiWinLaye"));
    game.step(30);
    EXPECT_EQ(world.curStoryLevelIndex(), 17);
    // The first sweep's pay is the measure, so the second has to bring exactly as much, whatever
    // the level's award is.
    EXPECT_EQ(coins(), 2 * pay);
    EXPECT_EQ(textOf("saodangnum"), "0");
    EXPECT_EQ(achieved(CHENGJIUTASK::Sweeps), 2);

    // Tickets cost 188 diamonds. With one short the press opens nothing, and with the full price a
    // confirmed purchase brings the count from 0 to 40.
    world.setZuanValue(187);
    press("Button_saodang0");
    EXPECT_THAT(game.layers(), ElementsAre("uiHome", "uiWinLaye"));
    world.setZuanValue(188);
    press("Button_saodang0");
    press("Button_yesAd");
    EXPECT_EQ(textOf("saodangnum"), "40");
    press("Button_6_0");
    EXPECT_THAT(game.layers(), ElementsAre("uiHome"));
}

TEST_F(ResultsTest, ASweepAfterAnEndlessRunSweepsTheSelectedLevel) {
    clearLevels(8);
    // The endless run leaves its own mode and index behind, and the sweep must go by the level
    // picked on the panel instead.
    play(Mode::Endless, 7);
    goHome();
    sweep("Button_level8");
    EXPECT_EQ(world.m_nLevelWinGrade[7], kBestGrade);
    EXPECT_EQ(textOf("jiashuzi2"), "5");
}
