/*
 * Sets up a predictable fight and gives the combat tests their means to act on it and observe it.
 * A test calls enterArena first, since the other helpers work on the running level, then spawns
 * enemies relative to the hero. The observers poll the live enemy list, the bullet list and the
 * map's children, so they see what stands at the end of a frame.
 */
#include "tests/play/combat/CombatTest.h"

#include <algorithm>

#include "combat/bullet_boss.h"

// The negative values keep chance out of hits and damage, so tests can compare exact counts.
void CombatTest::enterArena(const FixtureMap& map) {
    play(map);
    live::hud().TouchEnable(true);  // as the end of a level's opening scene would
    standAt(kMiddle);
    Hero& hero = live::hero();
    hero.setBaoji(-100);
    hero.setDoge(-100);
    hero.addHpMax(100'000);
    GameWorld::shared()->setCoinsValue(100'000);
}

void CombatTest::steer(float radians) {
    game.up(kMoveFinger);
    game.down(kMoveFinger, HudLayer::kMoveStickCentre + eng::Vec2::fromAngle(radians) * 50);
}

void CombatTest::fireOnce() {
    pullTrigger();
    ASSERT_TRUE(runUntil([] { return live::weapons().getm_nCurHasShootNum() == 1; }, 2));
    releaseTrigger();
}

void CombatTest::holdGun(GunType gun) {
    GameWorld::shared()->equipGun(GunSlot::kFirst, gun);
    GameWorld::shared()->paddingGunAttribute();
    live::hud().changeGun(GunSlot::kFirst);
}

// The pool hands out enemies by a running index. Setting it to the pool's size before adding one
// makes the next enemy handed out the new one, not one used before.
Enemy& CombatTest::spawn(const std::string& name, eng::Vec2 offset) {
    const EnemyType kind = enemyTypeOfName(name).value();
    EnemyPool& pool = live::enemies().poolOf(kind);
    pool.setm_nGetCount(static_cast<int>(pool.getm_pEnemys().size()));
    live::enemies().addAEnemyToPool(kind);
    Enemy* enemy = live::enemies().createAEnemy(0, name, 0, live::hero().position() + offset, 0, 1);
    ENG_REQUIRE(enemy, name.c_str());
    return *enemy;
}

Enemy& CombatTest::spawnEntered(const std::string& name, eng::Vec2 offset) {
    Enemy& enemy = spawn(name, offset);
    // ASSERT cannot be used in a function that returns a value, so after a timeout the test
    // carries on with this enemy.
    EXPECT_TRUE(runUntil([&] { return !enemy.bCanNotHurt(); }, 5)) << name << " never finishes its entry";
    return enemy;
}

Enemy& CombatTest::spawnDummy(eng::Vec2 offset) {
    Enemy& dummy = spawnEntered("normal_zombie", offset);
    dummy.setm_bPauseUpdate(true);
    dummy.setm_nHP(dummy.m_nHPMAX = 1'000'000);
    dummy.updateTwoBoundingBox();
    return dummy;
}

// Sets the HP one hit above the target and lets a real blow remove it. With a hit of 100 and a
// share of 0.65, the maximum becomes 1000 and the HP 750, and the blow leaves 650. A shield halves
// the blow, so the hit is halved here as well.
void CombatTest::woundTo(Enemy& enemy, float share) {
    const float hit =
        GameWorld::shared()->getCurSkillUpdateValue(SkillValue::kBombDamage) / (enemy.isShielded() ? 2 : 1);
    enemy.m_nHPMAX = static_cast<int>(hit * 10);
    enemy.setm_nHP(static_cast<int>(hit * 10 * share + hit));
    enemy.changeToHurt(BulletType::Skill);
}

void CombatTest::clearField() {
    live::enemies().rebirth();
    live::weapons().rebirth();
    run(2);
}

int CombatTest::alive(EnemyType kind) {
    return std::ranges::count(live::enemies().getm_pEnemys(), kind, &Enemy::type);
}

int CombatTest::bullets(BulletType kind) {
    return std::ranges::count(live::weapons().getm_pBullets(), kind, &Bullet::type);
}

int CombatTest::areaAttacks() {
    return std::ranges::count_if(live::map().children(), [](const auto& child) {
        return dynamic_cast<bullet_boss*>(child.get()) != nullptr;
    });
}

bool CombatTest::reaches(const Enemy& enemy, State state, float seconds) {
    return runUntil([&] { return enemy.getm_eCurActionState() == state; }, seconds);
}

std::set<ActionState_Enemy> CombatTest::statesOver(const Enemy& enemy, float seconds) {
    std::set<State> seen;
    // Four seconds make 240 steps. The state at the time of the call is not recorded, only those
    // after each step.
    for (int frame = 0; frame < seconds * 60; ++frame) {
        game.step();
        seen.insert(enemy.getm_eCurActionState());
    }
    return seen;
}
