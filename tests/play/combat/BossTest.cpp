// Each boss's own moves.
#include <gmock/gmock.h>

#include "tests/play/combat/CombatTest.h"

using eng::Vec2;
using testing::IsSupersetOf;

namespace {

// Each test puts one boss at a time into the arena, then samples its states and counts bullets,
// area attacks and hits on the hero. Game time advances inside the waiting helpers, so what a test
// sets between two waits happens at one instant of the game.
class Bosses : public CombatTest {
protected:
    bool fires(BulletType kind, float seconds) {
        return runUntil([kind] { return bullets(kind) > 0; }, seconds);
    }
    // The hero must be beside the boss before the mode starts, and he is still there when this
    // returns. A failed ASSERT leaves only this helper; the calling test goes on.
    void pushWithGodMode(const Enemy& boss) {
        standAt(boss.position() + Vec2(60, 0));
        live::stage().doGodMode(0.1F);
        ASSERT_EQ(boss.getm_eCurActionState(), State::HitBack);
    }
};

TEST_F(Bosses, TheFirstChargesThroughWallsAndStopsWhereTheHeroStood) {
    // The wall covers x 1000 to 1040, between the boss at x 1500 and the hero at x 800.
    enterArena(FixtureMap().wall({1000, 0, 40, 960}));
    Enemy& boss = spawn("boss_1", {700, 100});
    ASSERT_TRUE(reaches(boss, State::Boss1Charge, 9));
    // The hero leaves only after the charge has begun. The boss must still end within 8 of
    // kMiddle, so its target has to be fixed at the start.
    standAt({400, 800});
    boss.initSleepWalking(2, 0.2F);  // jostled off its line
    ASSERT_TRUE(reaches(boss, State::Walk, 4));
    EXPECT_LT(boss.position().distanceTo(kMiddle), 8);
}

TEST_F(Bosses, TheSecondMarksFiveSpotsThatHurtOnlyAHeroWhoStays) {
    enterArena();
    Enemy& boss = spawn("boss_2", {700, 0});
    boss.m_fMoveSpeed = 0;
    // heroHits() is a running total, so the round that expects no hit has to come first.
    for (const bool stays : {false, true}) {
        ASSERT_TRUE(runUntil([] { return areaAttacks() > 0; }, 9));
        EXPECT_EQ(areaAttacks(), 5);
        if (!stays) standAt({400, 480});
        run(2.5F);
        EXPECT_EQ(areaAttacks(), 0);
        EXPECT_EQ(heroHits() > 0, stays);
    }
}

TEST_F(Bosses, TheThirdShootsAndBacksAwayFromTheHero) {
    enterArena();
    const Enemy& boss = spawn("boss_3", {100, 30});
    EXPECT_TRUE(fires(BulletType::BossRocket, 1));
    EXPECT_TRUE(fires(BulletType::BossMachineGun, 8));
    ASSERT_TRUE(reaches(boss, State::Boss3WalkBack, 8));
    const float before = boss.position().distanceTo(kMiddle);
    run(0.5F);
    EXPECT_GT(boss.position().distanceTo(kMiddle), before + 20);
}

TEST_F(Bosses, TheFourthStandsItsGroundAndAnswersWounds) {
    enterArena();
    Enemy& boss = spawn("boss_4", {320, 0});
    EXPECT_THAT(statesOver(boss, 4), IsSupersetOf({State::Boss4Skill2, State::Boss4Stand}));
    EXPECT_GT(heroHits(), 0);

    // Each call lands one hit, so the boss takes three separate wounds on its way down to 70
    // percent.
    for (const float share : {0.9F, 0.8F, 0.7F}) woundTo(boss, share);
    ASSERT_TRUE(reaches(boss, State::Boss4Skill3, 3));
    EXPECT_GE(areaAttacks(), 3);

    standAt(boss.position() - Vec2(200, 0));
    ASSERT_TRUE(reaches(boss, State::Boss4Skill1, 10));
    run(2);
    const int hits = heroHits();
    run(3);
    EXPECT_GT(heroHits(), hits);
    // Exact equality: in all this time neither wounds nor skills may shift the boss from its spawn
    // point at (1120, 480).
    EXPECT_EQ(boss.position(), kMiddle + Vec2(320, 0));

    boss.kill();
    // The set is sorted by enum value, so this says nothing about order in time, but it does prove
    // that no other state appears after kill().
    EXPECT_THAT(statesOver(boss, 3), testing::ElementsAre(State::Die, State::Disappear));
}

TEST_F(Bosses, TheFifthRunsAndIsNeverLeftFast) {
    enterArena();
    Enemy& boss = spawnEntered("boss_5", {750, 0});
    const float pace = boss.m_fMoveSpeed;
    woundTo(boss, 0.45F);
    ASSERT_TRUE(reaches(boss, State::Boss5Run, 8));
    EXPECT_FLOAT_EQ(boss.m_fMoveSpeed, pace * 3);
    ASSERT_TRUE(reaches(boss, State::Boss5Skill2, 5)) << "at 40 to 50 percent a run ends in the whirl";
    EXPECT_EQ(boss.m_fMoveSpeed, pace);

    standAt({100, 480});
    ASSERT_TRUE(reaches(boss, State::Boss5Run, 12));
    // The push cuts the run short, so the tripled speed must be undone on this path too, not just
    // when the run ends in its skill.
    pushWithGodMode(boss);
    EXPECT_EQ(boss.m_fMoveSpeed, pace);
}

TEST_F(Bosses, TheSixthHasTwoLivesUnderFire) {
    enterArena();
    Enemy& boss = spawnEntered("boss_6", {750, 0});
    EXPECT_TRUE(fires(BulletType::BossMachineGun, 9));
    EXPECT_TRUE(runUntil([] { return areaAttacks() == 5; }, 4));
    EXPECT_TRUE(fires(BulletType::BossGrenade, 9));

    pushWithGodMode(boss);
    EXPECT_THAT(statesOver(boss, 5),
                testing::Not(testing::Contains(testing::AnyOf(State::Walk, State::Attack))));
    woundTo(boss, 0);
    // This blow lands on a boss already at zero HP and must not make it skip the first death or
    // the change.
    boss.changeToHurt(BulletType::Skill);
    EXPECT_THAT(statesOver(boss, 8),
                IsSupersetOf({State::Boss6FirstDeath, State::Boss6Transform, State::Walk}));
    EXPECT_EQ(lostHP(boss), 0);

    std::set<State> blows;
    // Twelve approaches of 4 seconds from alternating sides give 48 seconds in which both blows
    // must turn up at least once.
    for (int approach = 0; approach < 12; ++approach) {
        standAt(boss.position() + Vec2(approach % 2 == 0 ? -120 : 120, 0));
        blows.merge(statesOver(boss, 4));
    }
    EXPECT_THAT(blows, IsSupersetOf({State::Attack, State::Boss6Skill3}));

    pushWithGodMode(boss);
    woundTo(boss, 0);
    EXPECT_EQ(boss.getm_eCurActionState(), State::Die);
}

TEST_F(Bosses, ABigBlastKillsTheSixthInEitherFormAndWhileItChanges) {
    enterArena();
    for (const bool changing : {false, true}) {
        SCOPED_TRACE(changing ? "changing" : "first form");
        // The push in the round before left the hero beside the old boss, and spawn offsets count
        // from the hero.
        standAt(kMiddle);
        Enemy& boss = spawnEntered("boss_6", {750, 0});
        pushWithGodMode(boss);
        if (changing) {
            woundTo(boss, 0);
            ASSERT_EQ(boss.getm_eCurActionState(), State::Boss6FirstDeath);
        }
        live::stage().do_strongBoom(around(boss.position()), false);
        EXPECT_EQ(boss.getm_eCurActionState(), State::Die);
        // Waiting until the boss has left the scene keeps it out of the next round.
        EXPECT_TRUE(runUntil([&] { return !boss.parent(); }, 5));
    }
}

}  // namespace
