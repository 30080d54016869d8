// The life of every kind of enemy, and the moves of the special ones.
#include <gmock/gmock.h>

#include "level/PropManager.h"
#include "tests/play/combat/CombatTest.h"

using eng::Vec2;
using testing::IsSupersetOf;

namespace {

// Enemies here are real pooled objects: one that has died and left the scene can still be read,
// and can be handed out again. Several tests rely on that to compare a second life with the first.
class Enemies : public CombatTest {
protected:
    static int coins() { return GameWorld::shared()->getCoinsValue(); }
    // With equal minimum and maximum and a probability of 100, the drop no longer depends on
    // chance. Tests expect exactly 10 more coins from it, so a death that paid out twice would
    // show as 20.
    static void carryTwoCoins(Enemy& enemy) {
        enemy.m_nCoinsProbability = 100;
        enemy.m_nCoinsMin = enemy.m_nCoinsMax = 2;
        enemy.m_nSunshineProbability = 0;
        enemy.m_fDropProbability = 0;
    }
    /// Hits and blasts it until it has left the live list; false if it never does.
    bool destroy(Enemy& enemy) {
        carryTwoCoins(enemy);
        // Three matches the number of doublings that boss03_1 goes through in its own test below,
        // so here it dies instead of multiplying.
        enemy.setm_nVariationCount(3);
        // The condition does the work: each poll strikes the enemy again, and blasts it too once
        // it is dying. Going on after death is deliberate, as the callers then check that the
        // extra blows bring no second reward. The parent is tested first so that an enemy already
        // out of the scene is not struck.
        return runUntil(
            [&] {
                if (!enemy.parent()) return true;
                enemy.changeToHurt(BulletType::Skill);
                if (enemy.isDying()) live::stage().do_strongBoom(around(enemy.position(), 2), false);
                return false;
            },
            20);
    }
};

TEST_F(Enemies, EveryKindEntersHurtsTheHeroDiesOnceAndIsReusedClean) {
    enterArena();
    for (const char* name : {"chef",
                             "dama",
                             "boy",
                             "normal_girl",
                             "boy_max",
                             "police",
                             "police_max",
                             "worker",
                             "zombie_max",
                             "worker_max",
                             "boss01_1",
                             "boss2_1",
                             "zhizhu_1",
                             "boss03_1",
                             "highspeed_boom",
                             "fire_zombie",
                             "commander_zombie",
                             "normal_zombie",
                             "fenlie_zombie",
                             "dog_zombie",
                             "bullet_zombie",
                             "highspeed_zombie",
                             "shield_zombie",
                             "slowspeed_zombie",
                             "boss_1",
                             "boss_2",
                             "boss_3",
                             "boss_4",
                             "boss_5",
                             "boss_6"}) {
        SCOPED_TRACE(name);
        Enemy& enemy = spawnEntered(name, {-260, 60});
        // The pool's index has already moved past this enemy, so its own place is one less.
        const int turn = live::enemies().poolOf(enemy.type()).getm_nGetCount() - 1;
        const int hits = heroHits();
        EXPECT_TRUE(runUntil([&] { return heroHits() > hits; }, 12));
        ASSERT_TRUE(destroy(enemy));
        EXPECT_EQ(alive(enemy.type()), 0);
        clearField();

        // Winding the index back makes the pool hand out the same object, which the address
        // comparison confirms. What follows therefore tests how well a used enemy is reset: full
        // HP, a shown body, and no child left visible from its first life.
        live::enemies().poolOf(enemy.type()).setm_nGetCount(turn);
        ASSERT_EQ(live::enemies().createAEnemy(0, name, 0, kMiddle + Vec2(350, 0), 0, 1), &enemy);
        ASSERT_TRUE(runUntil([&] { return !enemy.bCanNotHurt(); }, 5));
        EXPECT_EQ(lostHP(enemy), 0);
        EXPECT_TRUE(enemy.getm_pAnim()->isShown());
        EXPECT_EQ(std::ranges::count_if(enemy.children(), &eng::Node::isVisible), 2)
            << "its body and its HP bar";

        const int coinsBefore = coins();
        const int killsBefore = GameWorld::shared()->getDailyTaskNum(DAILYTASK::KillZombies);
        ASSERT_TRUE(destroy(enemy));
        // Besides clearing the field this runs 2 seconds, so the dropped coins are credited before
        // they are counted.
        clearField();
        EXPECT_EQ(coins(), coinsBefore + 10);
        EXPECT_EQ(GameWorld::shared()->getDailyTaskNum(DAILYTASK::KillZombies), killsBefore + 1);
        GameWorld::shared()->resetDailyTaskNum();
    }
    EXPECT_EQ(eng::missingCount(), 0);
}

// Each object is bound to a rectangle that is also added to the map's collisions. Breaking the
// object must free the wall's centre, whether it is shot or first caught in a blast.
TEST_F(Enemies, EveryObjectBreaksOnceAndOpensItsWall) {
    enterArena();
    const eng::Rect wall = around(kMiddle + Vec2(300, 0), 40);
    for (const char* name : {"mbox", "tong", "door_canbroken", "door_ce", "biochemistry"}) {
        for (const bool blasted : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (blasted ? ", blasted" : ", shot"));
            Enemy& object = spawnEntered(name, wall.center() - kMiddle);
            object.setbindingRect(wall);
            live::map().addThisRect(wall, false);
            // Has to come before the blast, which may already break the object and settle its
            // drop.
            carryTwoCoins(object);
            const int before = coins();
            if (blasted) live::stage().do_strongBoom(wall, false);
            ASSERT_TRUE(destroy(object));
            run(2);
            EXPECT_FALSE(live::map().isPointInCollides_People(wall.center(), true));
            EXPECT_EQ(coins(), before + 10);
        }
    }
    // The total covers all ten rounds: no object, the exploding one included, may hurt the hero
    // 300 away.
    EXPECT_EQ(heroHits(), 0);
}

TEST_F(Enemies, ABarrelKillsItsNeighboursAndNobodyRestartsItsBreak) {
    enterArena();
    // The dummy stands 30 from the barrel with 1,000,000 HP, so only a blast that outweighs all of
    // that leaves it dying.
    Enemy& zombie = spawnDummy({330, 0});
    Enemy& barrel = spawnEntered("tong", {300, 0});
    run(0.1F);
    barrel.changeToHurt(BulletType::Skill);
    float heading = 0;
    EXPECT_TRUE(runUntil(
        [&] {
            // Turning the barrel on every poll must not restart its breaking, or it would never
            // leave the scene within the 3 seconds.
            barrel.changeDir(heading += 1);
            return !barrel.parent();
        },
        3));
    EXPECT_TRUE(zombie.isDying());
}

TEST_F(Enemies, BlowsLandFromEverySideAndEnd) {
    enterArena();
    // Eight sides, 45 degrees apart, each at a distance of 40.
    for (int degrees = 0; degrees < 360; degrees += 45) {
        SCOPED_TRACE(degrees);
        const Vec2 side = degrees == 0 ? Vec2(40, 0) : Vec2::fromAngle(eng::toRadians(degrees)) * 40;
        const int hits = heroHits();
        const Enemy& zombie = spawn("normal_zombie", side);
        EXPECT_TRUE(runUntil([&] { return heroHits() > hits; }, 4));
        // With the hero 200 away the zombie must drop its attack and walk again, which shows that
        // the blow ends.
        standAt(kMiddle + Vec2(0, 200));
        EXPECT_TRUE(reaches(zombie, State::Walk, 2));
        clearField();
        // Spawn offsets count from the hero, so he must be back in the middle before the next side
        // is tried.
        standAt(kMiddle);
    }
}

TEST_F(Enemies, EveryWalkerRecoversFromAPush) {
    enterArena();
    for (const char* name :
         {"normal_zombie", "dog_zombie", "bullet_zombie", "zhizhu_1", "boss01_1", "boss2_1", "boss03_1",
          "boss_1", "boss_2", "boss_3", "boss_4", "boss_5", "boss_6"}) {
        SCOPED_TRACE(name);
        Enemy& enemy = spawnEntered(name, {300, 0});
        standAt(enemy.position() - Vec2(60, 0));
        // Forces the push directly instead of through a skill, with the hero 60 away. A later hit
        // on him proves that the enemy got out of HitBack and fights again.
        enemy.changeAction(State::HitBack, enemy.getm_eDirection(), true);
        const int hits = heroHits();
        EXPECT_TRUE(runUntil([&] { return heroHits() > hits; }, 10));
        clearField();
        standAt(kMiddle);
    }
    EXPECT_EQ(eng::missingCount(), 0);
}

TEST_F(Enemies, AZombieKilledInItsWindUpLandsNoBlow) {
    enterArena();
    Enemy& zombie = spawn("normal_zombie", {40, 0});
    ASSERT_TRUE(reaches(zombie, State::Attack, 4));
    // Long enough to be inside the attack, but before its blow lands. The zombie was spawned
    // without waiting for its entry, so this is its first attack and the total must stay at 0.
    run(0.15F);
    zombie.kill();
    run(2);
    EXPECT_EQ(heroHits(), 0);
}

TEST_F(Enemies, AZombieFindsItsWayRoundAWallAndRagesAsItChases) {
    // The wall covers x 920 to 960 and y 420 to 540, right across the straight line from the
    // zombie at (1060, 480) to the hero at (800, 480).
    enterArena(FixtureMap().wall({920, 420, 40, 120}));
    const Enemy& zombie = spawn("normal_zombie", {260, 0});
    EXPECT_TRUE(runUntil(
        [&] {
            // Checked on every poll, so cutting through the wall fails the test even if the zombie
            // reaches the hero.
            EXPECT_FALSE(live::map().isPointInCollides_People(zombie.position(), true));
            return heroHits() > 0;
        },
        90));
    run(18);
    EXPECT_NEAR(zombie.m_fMoveSpeed, 160, 1);
}

// Both zombies get rage times that would raise their step, but one has no mark yet when it dies.
// The same 8.5 that takes the living zombie to step 2 must leave the dying one at step 1, while
// the one already marked still goes on to step 3.
TEST_F(Enemies, ADyingZombieNeverGrowsARageMarkButOneAlreadyShownGoesOnRaging) {
    enterArena();
    Enemy& fresh = spawnEntered("normal_zombie", {300, 0});
    Enemy& raging = spawnEntered("normal_zombie", {-300, 0});
    raging.setm_fRageTime(8.5F);
    game.step(1);
    ASSERT_EQ(raging.getm_nRageStep(), 2);
    ASSERT_TRUE(raging.getm_pRageMark()->isVisible());

    fresh.setm_fRageTime(8.5F);
    raging.setm_fRageTime(13.5F);
    // Both die before the next step, so the new rage times are first looked at when the zombies
    // are already dying.
    fresh.kill();
    raging.kill();
    ASSERT_EQ(fresh.getm_eCurActionState(), State::Die);
    ASSERT_EQ(raging.getm_eCurActionState(), State::Die);
    game.step(1);
    EXPECT_EQ(fresh.getm_nRageStep(), 1);
    EXPECT_EQ(raging.getm_nRageStep(), 3);
    EXPECT_FALSE(fresh.getm_pRageMark()->isVisible());
    EXPECT_FALSE(raging.getm_pRageMark()->isVisible()) << "death hides the mark for good";
}

TEST_F(Enemies, TheFreezeHoldsTheLivingAndLetsTheDyingGo) {
    enterArena();
    Enemy& dying = spawnEntered("chef", {-390, 0});
    const Enemy& frozen = spawnEntered("normal_zombie", {300, 0});
    const Vec2 spot = frozen.position();
    live::enemies().initPauseEnemy();
    // Killed after the freeze has begun, so its whole death has to play out during it.
    dying.kill();
    // Stops 0.1 seconds short of the end of the freeze, whose length is read from the current
    // skill value. The 0.5 seconds run later then end 0.4 seconds after it, when the zombie must
    // have moved and lost its tint.
    run(GameWorld::shared()->getCurSkillUpdateValue(SkillValue::kFreezeSeconds) - 0.1F);
    EXPECT_EQ(frozen.position(), spot);
    EXPECT_TRUE(dying.getm_bRemove());
    run(0.5F);
    EXPECT_NE(frozen.position(), spot);
    EXPECT_EQ(frozen.getm_pAnim()->color(), eng::kWhite);
}

TEST_F(Enemies, TheGuardFightsInArmourForAWhileAfterEachThreshold) {
    enterArena();
    Enemy& guard = spawnEntered("boss01_1", {70, 0});
    EXPECT_THAT(statesOver(guard, 10), IsSupersetOf({State::GuardAttack1, State::GuardAttack2}));

    woundTo(guard, 0.65F);
    EXPECT_EQ(guard.getm_eCurActionState(), State::GuardEquip);
    holdGun(GunType::Pistol1);
    const int before = guard.getm_nHP();
    guard.changeToHurt(BulletType::Pistol);
    // Armour halves the damage; the tolerance of 1 allows for HP being whole numbers.
    EXPECT_NEAR(before - guard.getm_nHP(), damageOf(GunType::Pistol1) / 2, 1);

    const int hits = heroHits();
    // The two waits bracket the time in armour: no unloading in the first 14 seconds, then
    // unloading within the next 5.
    EXPECT_THAT(statesOver(guard, 14), testing::AllOf(testing::Contains(State::GuardEquipAttack),
                                                      testing::Not(testing::Contains(State::GuardUnload))));
    EXPECT_GT(heroHits(), hits);
    EXPECT_TRUE(reaches(guard, State::GuardUnload, 5));
    EXPECT_TRUE(runUntil([&] { return !guard.isShielded(); }, 3));
}

TEST_F(Enemies, TheTeacherCallsNineteenSpidersAndWaitsForTheLast) {
    enterArena();
    Enemy& teacher = spawnEntered("boss2_1", {300, 0});
    woundTo(teacher, 0.65F);
    ASSERT_TRUE(reaches(teacher, State::TeacherWait, 24));
    // The extra 3 seconds show that the number of spiders has settled at 19 and that the teacher
    // goes on waiting while they live.
    run(3);
    EXPECT_EQ(alive(EnemyType::Spider), 19);
    EXPECT_EQ(teacher.getm_eCurActionState(), State::TeacherWait);

    for (const auto& enemy : live::enemies().getm_pEnemys()) {
        if (enemy->type() == EnemyType::Spider) enemy->kill();
    }
    EXPECT_TRUE(reaches(teacher, State::TeacherResume, 3));
    EXPECT_TRUE(reaches(teacher, State::Walk, 3));
}

TEST_F(Enemies, TheSpTeacherDoublesThreeTimesBeforeItDies) {
    enterArena();
    spawn("boss03_1", {300, 0});
    // Each round wounds every teacher to zero HP, and the 8 seconds of the next give the copies
    // time to appear: 1, 2, 4, 8. The fourth wounding brings no more copies, so none are left at
    // the end.
    for (const int expected : {1, 2, 4, 8}) {
        run(8);
        ASSERT_EQ(alive(EnemyType::SpTeacher), expected);
        for (const auto& teacher : live::enemies().getm_pEnemys()) woundTo(*teacher, 0);
    }
    run(3);
    EXPECT_EQ(alive(EnemyType::SpTeacher), 0);
}

TEST_F(Enemies, TheDogLeapsFromAfar) {
    enterArena();
    const Enemy& dog = spawn("dog_zombie", {330, 0});
    ASSERT_TRUE(reaches(dog, State::DogCrouch, 4));
    // The dog starts 330 away, so it has to walk up to its leaping distance of about 250 before it
    // crouches.
    EXPECT_NEAR(dog.position().distanceTo(kMiddle), 250, 4);
    ASSERT_TRUE(reaches(dog, State::DogLeap, 2));
    EXPECT_TRUE(reaches(dog, State::Attack, 1)) << "it lands beside the hero";
}

TEST_F(Enemies, TheSplitterLeavesThreeRunnersEvenInsideAWall) {
    enterArena(FixtureMap().wall({1000, 200, 560, 560}));
    // The first offset puts the splitter in the open at (500, 480), the second at (1280, 480), the
    // very centre of the wall and 280 from each edge. All three runners must appear in both
    // places.
    for (const Vec2 offset : {Vec2(-300, 0), Vec2(480, 0)}) {
        spawnEntered("fenlie_zombie", offset).kill();
        run(2);
        EXPECT_EQ(alive(EnemyType::HighSpeed), 3);
        clearField();
    }
}

TEST_F(Enemies, TheCommanderKeepsTenShieldZombies) {
    enterArena();
    spawn("commander_zombie", {300, 0});
    run(11);
    EXPECT_EQ(alive(EnemyType::Shield), 2);
    // At 2 in 11 seconds, the full 66 seconds would bring 12, so a count of 10 shows that the
    // commander stops at a limit.
    run(55);
    EXPECT_EQ(alive(EnemyType::Shield), 10);
}

TEST_F(Enemies, ATurretFiresInRangeAndCountsOnceWhenDestroyed) {
    enterArena(FixtureMap().add("paota_point", {1500, 480, 0, 0}, {{"name", "pt_1"}, {"plist", "paota_1"}}));
    Turret& turret = *live::enemies().getm_pPTEnemys().at("pt_1");
    // Exactly at the attack distance the turret must still hold its fire; 150 away it must hit.
    standAt(turret.position() - Vec2(turret.m_nAttackDis, 0));
    run(4);
    EXPECT_EQ(turret.getm_nTurretState(), TurretState::Ready);

    standAt(turret.position() - Vec2(150, 0));
    EXPECT_TRUE(runUntil([] { return heroHits() > 0; }, 4));

    // Called for its effect on the hero, who has to face the turret before the trigger is pulled;
    // the result is not used.
    live::hero().getDir_From_To_Point(live::hero().position(), turret.position());
    pullTrigger();
    ASSERT_TRUE(runUntil([&] { return turret.getm_nTurretState() == TurretState::Dead; }, 30));
    // Lets shots still in flight land before the hits are read, so that a later rise could come
    // only from the dead turret.
    run(2);
    const int hits = heroHits();
    // A blast on the destroyed turret must neither wake it nor count it a second time, so the
    // daily count stays at 1.
    live::enemies().hurtEnemy_from_rpg(turret.position(), 150);
    run(3);
    EXPECT_EQ(heroHits(), hits);
    EXPECT_EQ(GameWorld::shared()->getDailyTaskNum(DAILYTASK::DestroyTargets), 1);
}

}  // namespace
