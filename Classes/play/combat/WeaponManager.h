#pragma once

#include <sys/time.h>

#include <vector>

#include "combat/BulletType.h"
#include "core/Geometry.h"
#include "core/Ref.h"
#include "extension/utils/GunType.h"

class Bullet;
class Enemy;
class Hero;
class QTMXTiledMap;
namespace eng {
class Node;
}

/// A gun's family. The big shotgun is among the others.
enum class GunClass : int {
    Gatling = 0,
    RocketLauncher = 5,
    Pistol = 19,
    MachineGun,
    Shotgun,
    Sniper,
    Other
};

/// Fires the hero's guns, makes the enemies' shots and steps every live bullet of a level.
/// Nothing in the game calls getAttributeOfCurGunByID, getCurGunBulletNum, getGunCLass, setm_pBulletPool and
/// setm_pBullets. Only StageScene::rebirth calls rebirth.
class WeaponManager {
public:
    using BulletList = std::vector<eng::RefPtr<Bullet>>;

    WeaponManager();
    ~WeaponManager();
    WeaponManager(const WeaponManager&) = delete;
    WeaponManager& operator=(const WeaponManager&) = delete;

    void update(float dt);
    /// Takes every bullet out of play.
    void rebirth();

    // The gun in hand.
    GunType getCurGunType() const;
    float getAttributeOfCurGunByID(int slot, int index) const;
    int getCurGunBulletNum() const;
    bool isCurIdBulletIsNULL() const;
    void minusCurGunBulletOnce();
    void topUpCurGunBullet();
    void changeCurGunShootAttribute();
    static GunClass getGunCLass(GunType gun);

    // Shots (WeaponManagerShots.cpp). Angles are radians, speeds points per frame.
    void createABullet(GunType gun, Hero* hero, QTMXTiledMap* map);
    /// The end of a muzzle flash.
    static void juJiDanDaoCallBack(eng::Node* flash);
    /// A turret's or bullet zombie's shot.
    void createAPaoTaB(eng::Vec2 from, QTMXTiledMap* map, float hurtToHero, float radians, float speed);
    /// A boss's machine-gun bullet, rocket and grenade.
    void createBossJiqiang(eng::Vec2 from, float radians, QTMXTiledMap* map, float speed, float hurtToHero);
    void createBossHuoJian(eng::Vec2 from, Enemy* boss, QTMXTiledMap* map, float speed, float hurtToHero);
    void createBossShoulei(eng::Vec2 from, Enemy* boss, QTMXTiledMap* map, float speed, float hurtToHero);

    BulletList& getm_pBullets() { return m_pBullets; }
    void setm_pBullets(BulletList value);
    int getm_nPreGun() const { return m_nPreGun; }
    void setm_nPreGun(int value) { m_nPreGun = value; }
    int getm_nCurGun() const { return m_nCurGun; }
    void setm_nCurGun(int value) { m_nCurGun = value; }
    int getm_nCurHasShootNum() const { return m_nCurHasShootNum; }
    void setm_nCurHasShootNum(int value) { m_nCurHasShootNum = value; }
    float getm_fTimeBulletInterval() const { return m_fTimeBulletInterval; }
    void setm_fTimeBulletInterval(float value) { m_fTimeBulletInterval = value; }
    BulletList& getm_pBulletPool() { return m_pBulletPool; }
    void setm_pBulletPool(BulletList value);
    int getm_nGetIndex() const { return m_nGetIndex; }
    void setm_nGetIndex(int value) { m_nGetIndex = value; }

private:
    static void createBulletPool();
    void bulletLogic(float dt);
    void updateBullets();
    GunShootAttribute& gunInHand() const;
    static Bullet* getABulletFromBulletPool();

    Bullet* launch(BulletType kind, eng::Vec2 from, float radians, float speed, float hurtToHero,
                   QTMXTiledMap* map);
    void launchHeroBullet(BulletType kind, eng::Vec2 from, float radians, QTMXTiledMap* map);
    void launchAtHero(BulletType kind, eng::Vec2 from, QTMXTiledMap* map, float speed, float hurtToHero);
    void firePellets(eng::Vec2 muzzle, float radians, int count, float fanStep, QTMXTiledMap* map);
    void fireSweeping(eng::Vec2 muzzle, float radians, int lanes, int spacing, QTMXTiledMap* map);

    // Pistol, sniper rifle, shotgun, big shotgun, gatling, rocket launcher and machine gun.
    void createAShouQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map);
    void createAJuJiQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map);
    void createASanDanQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map);
    void createABigSanDanQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map);
    void createAJiaTeLingB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map);
    void createAHuoJianB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map);
    void createAJiQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map);

    BulletList m_pBullets;
    int m_nPreGun = 0;          ///< The slot to return to when a trial gun runs out.
    int m_nCurGun = 0;          ///< The slot in hand.
    int m_nCurHasShootNum = 0;  ///< Shots since the fire stick was pressed.
    // The hero's rapid guns and the boss's each sweep their bullets over several lanes.
    int m_nSweepShotCount = 0;
    int m_nSweepLane = 0;
    int m_nBossSweepShotCount = 0;
    int m_nBossSweepLane = 0;
    float m_fShootTimeSum = 0;
    float m_fTimeBulletInterval = 0.05F;
    timeval m_tLastShootTime{};
    timeval m_tCheckTime{};
    // Stay empty: bullets come from the shared BulletPool.
    BulletList m_pBulletPool;
    int m_nGetIndex = -1;
};
