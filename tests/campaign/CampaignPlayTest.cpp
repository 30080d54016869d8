// The campaign as the bot finds it.
#include "combat/Hero.h"
#include "drive/Report.h"
#include "drive/bot/Bot.h"
#include "drive/bot/Career.h"
#include "level/LiveLevel.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "tests/support/GameTest.h"
#include "ui/armoury/Arsenal.h"

namespace {

using Outcome = drive::Bot::Outcome;
using shortcuts::Mode;

// A minute of play counted in frames, 60 to the second.
constexpr int kMinute = 60 * 60;

struct CampaignPlayTest : GameTest {
    using GameTest::GameTest;

    // Grants the gun at that upgrade level and then equips it; gun items are numbered from
    // kFirstGun in the order of GunType.
    void carry(GunType gun, int level) {
        arsenal::grant(toInt(gun), level);
        uiTools::getInstance()->checkHeroInfo(EquipItem::kFirstGun + toInt(gun));
    }
    /// What a player who never replays can have by that story level; see docs/balance.md.
    void equipFor(int level) {
        constexpr int kVest = 4;
        // The comparison turns into the upgrade level: 0 on level 0, and 1 on levels 1 to 4.
        if (level < 5) return carry(GunType::MachineGun1, level > 0);
        // Levels 5 to 7 get the second machine gun without upgrades, 8 to 10 with one, and later
        // ones with two.
        carry(GunType::MachineGun2, level < 8 ? 0 : level < 11 ? 1 : 2);
        if (level >= kLevelsPerChapter) uiTools::getInstance()->checkHeroInfo(kVest);
    }
    // Each call enters the level anew with a fresh bot. A run that exceeds the frames, 28,800 by
    // default, ends as OutOfFrames, which is neither a win nor a loss.
    Outcome play(Mode mode, int level, int frames = 8 * kMinute, bool fires = true) {
        shortcuts::skipTutorial();
        EXPECT_TRUE(game.enterLevel(mode, level));
        drive::Bot bot(game);
        if (!fires) bot.holdFire();
        return bot.play(frames);
    }
    /// The bot never revives or heals, so like a careful player it gets three tries.
    bool wins(Mode mode, int level) {
        // Running out of frames uses up a try just as a loss does.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (play(mode, level) == Outcome::Won) return true;
        }
        return false;
    }

    // Fails any test of this fixture, or of one derived from it, that leaves the engine's count of
    // missing things above zero.
    void TearDown() override { EXPECT_EQ(eng::missingCount(), 0); }
};

TEST_F(CampaignPlayTest, AFreshSaveLeadsToTheWinOfTheLastLevel) {
    drive::Career career(game);
    ASSERT_TRUE(career.playThrough(kStoryLevelCount)) << career.failure() << '\n'
                                                      << drive::balanceTable(career.reports());
    EXPECT_GT(GameWorld::shared()->m_nLevelWinGrade[kStoryLevelCount - 1], 0);
}

TEST_F(CampaignPlayTest, DoufuModeIsWonInEachChapter) {
    // It is meant for those who have finished the story and can pay for the gatling's bullets.
    carry(GunType::Gatling, uiData::kTopLevel);
    GameWorld::shared()->setCoinsValue(100'000);
    for (const int level : {1, 6, 14}) {
        EXPECT_TRUE(wins(Mode::Doufu, level)) << drive::stateJson(game);
    }
}

TEST_F(CampaignPlayTest, TheRewardModeRunsToItsResults) {
    equipFor(2);
    EXPECT_EQ(play(Mode::Reward, 0, kMinute), Outcome::Won);
    EXPECT_GT(GameWorld::shared()->getCoinsValue(), 500);
}

TEST_F(CampaignPlayTest, TheEndlessModeStillSendsEnemiesAfterTenMinutes) {
    equipFor(kStoryLevelCount);
    ASSERT_TRUE(game.enterLevel(Mode::Endless));
    // Every run is meant to end in the hero's fall; this one is about the spawner.
    live::hero().addHpMax(1e7F);
    drive::Bot bot(game);
    // Nine minutes and then one more in the same run, so the comparison below covers the kills of
    // the tenth minute alone.
    ASSERT_EQ(bot.play(9 * kMinute), Outcome::OutOfFrames);
    const int kills = live::hud().m_nEndlessKillNum;
    ASSERT_EQ(bot.play(kMinute), Outcome::OutOfFrames);
    EXPECT_GT(live::hud().m_nEndlessKillNum, kills);
}

TEST_F(CampaignPlayTest, AHeroWhoNeverFiresLosesFromTheThirdLevelOn) {
    // Levels count from 0, so 2 is the third. The hero gets the usual gear, and a run that merely
    // times out fails the test, as only Lost will do.
    for (int level = 2; level < kStoryLevelCount; ++level) {
        equipFor(level);
        EXPECT_EQ(play(Mode::Story, level, 8 * kMinute, false), Outcome::Lost) << level;
    }
}

TEST_F(CampaignPlayTest, TheFirstGunWithoutUpgradesDoesNotCarryTheLastChapter) {
    carry(GunType::MachineGun1, 0);
    int won = 0;
    for (int level = 2 * kLevelsPerChapter; level < kStoryLevelCount; ++level)
        won += play(Mode::Story, level) == Outcome::Won;
    // Each level gets a single try here, and one lucky win is tolerated.
    EXPECT_LE(won, 1);
}

struct EveryMapTest : CampaignPlayTest, testing::WithParamInterface<int> {
    // The test parameter is the game's random seed, so the whole story is played once for each of
    // the seeds listed below.
    EveryMapTest()
        : CampaignPlayTest({.saves = {}, .resources = {}, .seed = static_cast<std::uint32_t>(GetParam())}) {}
};

TEST_P(EveryMapTest, IsWon) {
    for (int level = 0; level < kStoryLevelCount; ++level) {
        equipFor(level);
        EXPECT_TRUE(wins(Mode::Story, level)) << drive::stateJson(game);
    }
}
INSTANTIATE_TEST_SUITE_P(OnSeveralSeeds, EveryMapTest, testing::Values(2, 3, 4));

}  // namespace
