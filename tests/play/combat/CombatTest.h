#pragma once

#include <set>
#include <string>

#include "combat/Bullet.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "tests/support/LevelTest.h"

/// A fight on an empty field, through the real stage. The hero stands in the middle, never dodges, never
/// lands a critical hit and is hard to kill.
class CombatTest : public LevelTest {
protected:
    using State = ActionState_Enemy;
    static constexpr eng::Vec2 kMiddle{800, 480};
    static constexpr int kMoveFinger = 1;
    static constexpr int kFireFinger = 2;

    void enterArena(const FixtureMap& map = FixtureMap());

    void steer(float radians);
    void pullTrigger() { game.down(kFireFinger, HudLayer::kFireStickCentre); }
    void releaseTrigger() { game.up(kFireFinger); }
    /// Fires once and stops in the frame of the shot.
    void fireOnce();
    static void holdGun(GunType gun);
    static float damageOf(GunType gun) {
        return GameWorld::shared()->getValueOfGunAttribute(gun, GunAttribute::Hurt);
    }
    static float& rounds() {
        return GameWorld::shared()->m_gunShootAttribute[live::weapons().getm_nCurGun()].rounds;
    }

    /// A new enemy at an offset from the hero, yet to enter.
    static Enemy& spawn(const std::string& name, eng::Vec2 offset);
    /// The same, once it can be hurt.
    Enemy& spawnEntered(const std::string& name, eng::Vec2 offset);
    /// A zombie that stands where it is put and outlasts any test.
    Enemy& spawnDummy(eng::Vec2 offset);
    /// One skill hit that leaves the enemy with this share of its HP.
    static void woundTo(Enemy& enemy, float share);
    /// Takes every enemy and bullet out of play and waits for the effects to end.
    void clearField();

    static int lostHP(const Enemy& enemy) { return enemy.m_nHPMAX - enemy.getm_nHP(); }
    static int heroHits() { return live::hero().getm_nHasGetHurtNum(); }
    static int alive(EnemyType kind);
    static int bullets(BulletType kind);
    static int areaAttacks();
    [[nodiscard]] bool reaches(const Enemy& enemy, State state, float seconds);
    /// Every state that the enemy is in during those seconds.
    std::set<State> statesOver(const Enemy& enemy, float seconds);
};
