// The mission chain. The C4 and rescue missions are played with their areas, in TriggerAreaTest.cpp.
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/Turret.h"
#include "level/MissionManager.h"
#include "state/GameWorld.h"
#include "tests/support/LevelTest.h"

using eng::Vec2;

namespace {

constexpr Vec2 kExit{1400, 800};
constexpr Vec2 kSpot{600, 400};

using Missions = LevelTest;

MissionType current() {
    return live::missions().gettargetType();
}
// The mission flag alone isn't enough: the stage must also be running still, which rules out a
// level that has failed.
bool isWon() {
    return live::missions().getm_bMissionOver() && live::stage().getm_nGameState() == StageState::Running;
}

TEST_F(Missions, EachMissionOfAChainStartsTheNextAndTheLastWins) {
    // Missions follow one another in the order in which they are added here. The waves supply what
    // each needs: two boys, a boss and then the turret.
    play(FixtureMap()
             .mission("kill", {{"type", "boy"}, {"num", 2}})
             .mission("killboss", {{"num", 1}})
             .mission("destroy", {{"num", 1}})
             .mission("get", {{"num", 1}})
             .mission("escape", {{"time", 0}}, around(kExit))
             .waveArea(around(FixtureMap::kHeroStart), "zone")
             .spawn("zone1", "boy", {1500, 900}, {{"num", 2}})
             .spawn("zone2", "boss_1", {1500, 900})
             .spawn("zone3", "pt_1", {1, 1})
             .add("paota_point", {1500, 100, 0, 0}, {{"name", "pt_1"}, {"plist", "paota_1"}})
             .add("drops", around(kSpot), {{"dropname", "task_collect"}}));
    // The exit is visited while the kill mission is running, which must not count towards the
    // escape later. Going back to the start then sets off the waves.
    standAt(kExit);
    standAt(FixtureMap::kHeroStart);
    for (const MissionType next : {MissionType::KillBoss, MissionType::Destroy}) {
        ASSERT_TRUE(runUntil(
            [&] {
                // Killing is repeated at each check, because the enemies don't all have to be on
                // the map at the same time.
                killEnemies();
                return current() == next;
            },
            20));
    }
    ASSERT_TRUE(runUntil(
        [] {
            Turret& turret = *live::enemies().getm_pPTEnemys().at("pt_1");
            // The turret can't be hurt at first, so the hit is held back until it can.
            if (!turret.bCanNotHurtPT()) turret.changeToHurt(BulletType::Skill);
            return current() == MissionType::Collect;
        },
        20));

    standAt(kSpot);
    ASSERT_TRUE(runUntil([] { return current() == MissionType::Escape; }, 1));
    // A time of 0 means no limit: the wait neither wins nor fails the escape.
    run(5);
    EXPECT_FALSE(live::missions().getm_bMissionOver());
    standAt(kExit);
    EXPECT_TRUE(isWon());
}

TEST_F(Missions, OnlyReportsForTheCurrentMissionCount) {
    play(FixtureMap().mission("kill", {{"type", "all"}, {"num", 3}}).mission("save", {{"num", 1}}));
    MissionManager& missions = live::missions();
    // Neither a barrel nor a boss counts for "all", and a rescue doesn't count for a kill mission.
    // The rescue still goes to the daily task.
    missions.sendKillEnemy(EnemyType::Barrel, 1);
    missions.sendKillEnemy(EnemyType::Boss3, 1);
    missions.sendSave(1);
    EXPECT_EQ(missions.getm_nCurNum(), 0);
    EXPECT_EQ(GameWorld::shared()->getDailyTaskNum(DAILYTASK::RescueHostages), 1);

    missions.sendKillEnemy(EnemyType::Chef, 1);
    // 1 + 5 passes the goal of 3, and the surplus must not be carried over into the rescue
    // mission, which starts at 0.
    missions.sendKillEnemy(EnemyType::Shield, 5);
    EXPECT_EQ(current(), MissionType::Rescue);
    EXPECT_EQ(missions.getm_nCurNum(), 0);
}

TEST_F(Missions, ATimedEscapeIsWonInTime) {
    play(FixtureMap().mission("escape", {{"time", 5}}, around(kExit)));
    run(3);
    standAt(kExit);
    EXPECT_TRUE(isWon());
}

TEST_F(Missions, ATimedEscapeRunsOutEvenFromExactlyZero) {
    play(FixtureMap().mission("escape", {{"time", 90}}, around(kExit)));
    // 0.5 has an exact binary form, so taking 0.5 from it leaves exactly zero and not a small
    // remainder.
    live::missions().setm_fTimeCotrol(0.5f);
    live::missions().update(0.5f);
    EXPECT_EQ(live::stage().getm_nGameState(), StageState::Running);
    // Reaching the exit comes too late now: the level fails instead of being won.
    standAt(kExit);
    EXPECT_EQ(live::stage().getm_nGameState(), StageState::Failed);
}

}  // namespace
