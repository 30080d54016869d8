// One shot of each gun, the hero's and the enemies'.
#include "actions/Actions.h"
#include "combat/Battle.h"
#include "combat/Bullet.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "extension/utils/Depth.h"
#include "extension/utils/Tools.h"
#include "level/QTMXTiledMap.h"

namespace {

constexpr float kPelletJitter = eng::toRadians(2);
// The launch angle of both boss rockets and grenades; their target is handed over separately in
// launchAtHero.
constexpr float kBossLaunchRadians = -2.3F;

struct Report {
    const char* sound;  // null: silent
    const char* flash;
    float flashBoost = 0;
};

Report reportOf(GunType gun) {
    // Single models are tested before the families, or Sniper1 would be open to the general sniper
    // sound and flash. What passes every test, the big shotgun included, gets the shotgun's
    // report.
    if (gun == GunType::Sniper1) return {"gun_juji", "kaihuo3.png"};
    if (gun == GunType::MachineGun1) return {"gun_ak", "kaihuo8.png"};
    if (gun == GunType::RocketLauncher1) return {"gun_liudan", "kaihuo5.png", 0.1F};
    if (Tools::isShouQiang(gun)) return {nullptr, "kaihuo2.png"};
    if (Tools::isJujiQiang(gun)) return {"gun_laser", "kaihuo7.png"};
    if (Tools::isJiQiang(gun)) return {"gun_ak", "kaihuo2.png"};
    if (Tools::isJiaTeLing(gun)) return {"gun_jiatelin", "kaihuo4.png"};
    if (Tools::isHuojian(gun)) return {"gun_daodan", "kaihuo6.png", 0.1F};
    return {"gun_sandan", "kaihuo1.png"};
}

void showMuzzleFlash(const Report& report, eng::Vec2 muzzle, float radians, QTMXTiledMap& map) {
    using namespace eng::act;
    constexpr float kStartScale = 0.3F;
    eng::Sprite* flash = map.add(eng::Sprite::create(report.flash), depth::at(muzzle.y - 60));
    // The anchor sits near the left end of the picture, so the flash grows forward out of the
    // muzzle instead of around its own middle.
    flash->setAnchor({8.0F / 177, 0.5F});
    flash->setPosition(muzzle);
    flash->setRotation(battle::toRotation(radians));
    flash->setBlend(eng::kBlendAdd);
    flash->setScale(kStartScale);

    // Length and width are drawn separately so that flashes differ. Without a boost the length is
    // 0.3, 0.4 or 0.5 and the width 0.3 to 0.36.
    const float length = kStartScale + report.flashBoost + 0.1F * static_cast<float>(eng::random::below(3));
    const float width = kStartScale + report.flashBoost + 0.03F * static_cast<float>(eng::random::below(3));
    flash->runAction(sequence(scaleTo(0.04F, length, width), delay(0.01F), fadeOut(0.03F),
                              call([flash] { WeaponManager::juJiDanDaoCallBack(flash); })));
}

// Moves a sweep on by one shot. Gives that shot's lane, counted from the middle one toward the left of the
// line of fire.
int advanceSweep(int& shotCount, int& lane, int lanes) {
    ++shotCount;
    // The test is >= because the hero's guns share one lane counter: a lane of 4 left by a
    // five-lane gun must also wrap to 0 for a three-lane one.
    if (++lane >= lanes) lane = 0;
    // `lanes` must be odd to have a true middle. From a fresh start three lanes give 0, 1, 1, 0,
    // -1, -1 and then repeat; the sign flip on odd shots makes the sweep swing back and forth.
    const int fromMiddle = lane - lanes / 2;
    return shotCount % 2 == 0 ? fromMiddle : -fromMiddle;
}

}  // namespace

void WeaponManager::juJiDanDaoCallBack(eng::Node* flash) {
    flash->removeFromParent();
}

void WeaponManager::createABullet(GunType gun, Hero* hero, QTMXTiledMap* map) {
    // Anything that is not a gun leaves before the flash, the sound and the cost of a round.
    if (!isGun(gun)) return;
    // The muzzle is read from this box, so it has to be brought up to date with the hero's pose
    // first.
    hero->updateGunBoundingBox();
    const eng::Vec2 muzzle = battle::topLeft(hero->getm_rGunRedRect());
    const Report report = reportOf(gun);
    showMuzzleFlash(report, muzzle, hero->getm_fRadians(), *map);
    if (report.sound) battle::playSound(report.sound);

    if (Tools::isShouQiang(gun)) {
        createAShouQiangB(muzzle, hero, map);
    } else if (Tools::isJujiQiang(gun)) {
        createAJuJiQiangB(muzzle, hero, map);
    } else if (Tools::isBigSandanQiang(gun)) {
        // The big shotgun needs its own test, as whatever matches nothing here fires as an
        // ordinary shotgun.
        createABigSanDanQiangB(muzzle, hero, map);
    } else if (Tools::isJiaTeLing(gun)) {
        createAJiaTeLingB(muzzle, hero, map);
    } else if (Tools::isHuojian(gun)) {
        createAHuoJianB(muzzle, hero, map);
    } else if (Tools::isJiQiang(gun)) {
        createAJiQiangB(muzzle, hero, map);
    } else {
        createASanDanQiangB(muzzle, hero, map);
    }
    // One round per call, however many pellets flew. It comes last because it may switch guns, and
    // launchHeroBullet takes its speed from the gun in hand.
    minusCurGunBulletOnce();
}

void WeaponManager::createAShouQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map) {
    launchHeroBullet(BulletType::Pistol, muzzle, hero->getm_fRadians(), map);
}

void WeaponManager::createAJuJiQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map) {
    launchHeroBullet(BulletType::Sniper, muzzle, hero->getm_fRadians(), map);
}

void WeaponManager::createAHuoJianB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map) {
    launchHeroBullet(BulletType::Rocket, muzzle, hero->getm_fRadians(), map);
}

void WeaponManager::createASanDanQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map) {
    // Seven pellets reach three steps, or 0.51 radians, to either side before jitter.
    firePellets(muzzle, hero->getm_fRadians(), 7, 0.17F, map);
}

void WeaponManager::createABigSanDanQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map) {
    // Seventeen pellets reach eight steps of 5 degrees, 40 degrees to either side.
    firePellets(muzzle, hero->getm_fRadians(), 17, eng::toRadians(5), map);
}

void WeaponManager::createAJiaTeLingB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map) {
    fireSweeping(muzzle, hero->getm_fRadians(), 5, 8, map);
}

void WeaponManager::createAJiQiangB(eng::Vec2 muzzle, Hero* hero, QTMXTiledMap* map) {
    fireSweeping(muzzle, hero->getm_fRadians(), 3, 5, map);
}

// A fan from right to left; the start points are listed from left to right.
void WeaponManager::firePellets(eng::Vec2 muzzle, float radians, int count, float fanStep,
                                QTMXTiledMap* map) {
    const auto starts = Tools::createOrderPointFromStartPos(muzzle, radians, count, 2);
    // `count` must be odd: 7 gives -3 to 3, seven pellets, while 6 would give the same seven and
    // index past the six start points.
    const int middle = count / 2;
    for (int toLeft = -middle; toLeft <= middle; ++toLeft) {
        const float jitter = eng::random::between(-kPelletJitter, kPelletJitter);
        // The index is mirrored because the points run from the left: with 7 pellets, toLeft -3
        // takes point 6, the rightmost.
        launchHeroBullet(BulletType::Pellet, starts[middle - toLeft],
                         radians + static_cast<float>(toLeft) * fanStep + jitter, map);
    }
}

void WeaponManager::fireSweeping(eng::Vec2 muzzle, float radians, int lanes, int spacing, QTMXTiledMap* map) {
    const int toLeft = advanceSweep(m_nSweepShotCount, m_nSweepLane, lanes);
    const eng::Vec2 start =
        Tools::createOrderPointFromStartPos(muzzle, radians, lanes, spacing)[lanes / 2 - toLeft];
    // A bullet tilts outward in proportion to its lane; in the middle lane the factor is 0 and it
    // flies straight along the aim.
    launchHeroBullet(BulletType::MachineGun, start,
                     radians + static_cast<float>(toLeft) * Tools::getRandomDEGREEN1_2(), map);
}

void WeaponManager::createAPaoTaB(eng::Vec2 from, QTMXTiledMap* map, float hurtToHero, float radians,
                                  float speed) {
    launch(BulletType::TurretShot, from, radians, speed, hurtToHero, map);
}

// The boss sweeps the left three of five lanes.
void WeaponManager::createBossJiqiang(eng::Vec2 from, float radians, QTMXTiledMap* map, float speed,
                                      float hurtToHero) {
    // The boss has counters of its own, so the hero's fire does not disturb its sweep.
    const int toLeft = advanceSweep(m_nBossSweepShotCount, m_nBossSweepLane, 3);
    // toLeft runs from -1 to 1, which gives points 0 to 2 of the five. Lane 0 thus starts one lane
    // left of the middle but still flies parallel to the aim.
    const eng::Vec2 start = Tools::createOrderPointFromStartPos(from, radians, 5, 8)[1 - toLeft];
    launch(BulletType::BossMachineGun, start,
           radians + static_cast<float>(toLeft) * Tools::getRandomDEGREEN1_2(), speed, hurtToHero, map);
}

void WeaponManager::createBossHuoJian(eng::Vec2 from, Enemy*, QTMXTiledMap* map, float speed,
                                      float hurtToHero) {
    launchAtHero(BulletType::BossRocket, from, map, speed, hurtToHero);
}

void WeaponManager::createBossShoulei(eng::Vec2 from, Enemy*, QTMXTiledMap* map, float speed,
                                      float hurtToHero) {
    launchAtHero(BulletType::BossGrenade, from, map, speed, hurtToHero);
}

void WeaponManager::launchAtHero(BulletType kind, eng::Vec2 from, QTMXTiledMap* map, float speed,
                                 float hurtToHero) {
    // The target is the hero's position at launch, so the hero can walk away from it.
    launch(kind, from, kBossLaunchRadians, speed, hurtToHero, map)
        ->setm_pWillGoToPos(live::hero().position());
}

void WeaponManager::launchHeroBullet(BulletType kind, eng::Vec2 from, float radians, QTMXTiledMap* map) {
    // The speed comes from the gun in hand, not from `kind`. Hurt to the hero is 0, as these are
    // the hero's own shots.
    launch(kind, from, radians, gunInHand().shootSpeed, 0, map);
}

Bullet* WeaponManager::launch(BulletType kind, eng::Vec2 from, float radians, float speed, float hurtToHero,
                              QTMXTiledMap* map) {
    Bullet* bullet = getABulletFromBulletPool();
    bullet->init(kind, from, radians, 0, speed, hurtToHero);
    // In NodePool a node counts as busy only while it has a parent, so a bullet has to be on the
    // map before the next one is taken. This depth holds until updateBullets sets it anew.
    map->addChild(bullet, depth::at(from.y));
    // Only bullets listed here are stepped and removed by updateBullets.
    m_pBullets.emplace_back(bullet);
    return bullet;
}
