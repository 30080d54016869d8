// When the hero's gun fires, what that costs, and the frame of every live bullet.
#include "combat/WeaponManager.h"

#include <algorithm>

#include "combat/Battle.h"
#include "combat/BulletPool.h"
#include "combat/Hero.h"
#include "extension/utils/Depth.h"
#include "extension/utils/TimeHelper.h"
#include "extension/utils/Tools.h"
#include "input/Touch.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

constexpr float kUnlimitedRefillPerFrame = 0.8F;

// Acts as if the player had let go of the reload button, so an automatic reload takes the same
// path as a tapped one.
void pressReload() {
    live::hud().onAndBulletBtnPressed(nullptr, eng::TouchPhase::Ended);
}

// Sparks and rocket blasts cover everything on the map; a flying bullet sorts a little in front of its
// height.
int depthOf(const Bullet& bullet) {
    using enum ActionState_Bullet;
    const auto state = bullet.getm_eCurActionState();
    return state == Stopped || state == Hit || state == Exploding ? depth::kOverlay - 1
                                                                  : depth::at(bullet.y() - 10);
}

}  // namespace

WeaponManager::WeaponManager()
    : m_nCurGun(std::max(HudLayer::getDefaultGunID(GameWorld::shared()->m_gunSlots), 0)) {
    m_nPreGun = m_nCurGun;
    createBulletPool();
}

WeaponManager::~WeaponManager() {
    // The bullets are stripped and taken off their parents while the pool still exists; purgeData
    // has to come second.
    BulletPool::shared()->clear();
    BulletPool::purgeData();
}

void WeaponManager::createBulletPool() {
    BulletPool::shared();
}

void WeaponManager::setm_pBullets(BulletList value) {
    m_pBullets = std::move(value);
}

void WeaponManager::setm_pBulletPool(BulletList value) {
    m_pBulletPool = std::move(value);
}

void WeaponManager::update(float dt) {
    if (!HudLayer::m_bIsShooting) {
        GunShootAttribute& gun = gunInHand();
        // The test comes before the addition, so rounds can end up to 0.8 above capacity: 30 of 30
        // becomes 30.8 and then stops. getCurGunBulletNum cuts that back to 30.
        if (live::stage().m_bBleachMode && gun.rounds <= gun.capacity) gun.rounds += kUnlimitedRefillPerFrame;
    } else if (!live::hud().m_pReloadState.at(m_nCurGun)) {
        if (isCurIdBulletIsNULL()) {
            pressReload();
        } else {
            bulletLogic(dt);
        }
    }
    // Runs whether or not the gun fires, and last, so a new bullet takes its first step in the
    // frame it was fired.
    updateBullets();
}

// A held stick is paced by frame time. A new press fires at once if the interval has passed on the clock,
// so tapping cannot beat the interval either.
void WeaponManager::bulletLogic(float dt) {
    m_fShootTimeSum += dt;
    m_tCheckTime = TimeHelper::now();
    const bool rested =
        m_nCurHasShootNum == 0 &&
        TimeHelper::timersubMillis(&m_tLastShootTime, &m_tCheckTime) > m_fTimeBulletInterval * 1000;
    if (m_fShootTimeSum <= m_fTimeBulletInterval && !rested) return;

    // The surplus is dropped, so the gap is rounded up to whole frames: at 60 frames a second, an
    // interval of 0.04 seconds fires every third frame, 0.05 seconds apart.
    m_fShootTimeSum = 0;
    Hero& hero = live::hero();
    hero.changeAction(HudLayer::m_bIsHeld ? ActionState_Hero::WalkFire : ActionState_Hero::StandFire,
                      Hero::getDir_From_To_Point(hero.getm_fRadians()), false);
    createABullet(getCurGunType(), &hero, &live::map());
    ++m_nCurHasShootNum;
    m_tLastShootTime = TimeHelper::now();
}

void WeaponManager::updateBullets() {
    for (std::size_t i = 0; i < m_pBullets.size();) {
        Bullet* bullet = m_pBullets[i];
        bullet->update();
        bullet->setDepth(depthOf(*bullet));
        if (bullet->getm_bRemove()) {
            // The index stays put because the removal is expected to take the bullet out of
            // m_pBullets, which moves the next one into place i. The raw pointer must not be used
            // after this call.
            live::stage().removeABullet(bullet);
        } else {
            ++i;
        }
    }
}

// The loop ends only because removeABullet shortens m_pBullets each time.
void WeaponManager::rebirth() {
    while (!m_pBullets.empty()) live::stage().removeABullet(m_pBullets.back());
}

Bullet* WeaponManager::getABulletFromBulletPool() {
    Bullet* bullet = BulletPool::shared()->getBullet();
    bullet->initData();
    return bullet;
}

GunShootAttribute& WeaponManager::gunInHand() const {
    // A reference into GameWorld, so rounds spent or refilled through it are kept there and not in
    // this class.
    return GameWorld::shared()->m_gunShootAttribute[m_nCurGun];
}

GunType WeaponManager::getCurGunType() const {
    return GameWorld::shared()->getGunTypeOfID(m_nCurGun);
}

float WeaponManager::getAttributeOfCurGunByID(int slot, int index) const {
    const GunShootAttribute& gun = GameWorld::shared()->m_gunShootAttribute[slot];
    // Reads the gun in `slot`, not the one in hand. Index 0 is hurt, 3 is shootSpeed and 7 is
    // rounds; at() throws for an index outside 0 to 8.
    return std::array{gun.hurt,           gun.capacity,        gun.reloadRate, gun.shootSpeed,  gun.shootNum,
                      gun.bulletInterval, gun.shuttleInterval, gun.rounds,     gun.reloadTarget}
        .at(index);
}

int WeaponManager::getCurGunBulletNum() const {
    return static_cast<int>(gunInHand().rounds);
}

bool WeaponManager::isCurIdBulletIsNULL() const {
    // Rounds can hold a fraction after a refill: 0.8 still allows one shot, which leaves -0.2 and
    // counts as empty.
    return gunInHand().rounds <= 0;
}

void WeaponManager::minusCurGunBulletOnce() {
    if (!live::stage().m_bBleachMode) --gunInHand().rounds;
    if (!isCurIdBulletIsNULL()) return;

    HudLayer& hud = live::hud();
    int& spareMagazines = GameWorld::shared()->m_nTryGunClips;
    // Slots below kButtonCount hold the regular guns, which reload. Higher slots hold a trial gun,
    // which lives on its spare magazines: with 2 spares that can be paid for, it is emptied three
    // times before it goes.
    if (m_nCurGun < GunSlot::kButtonCount) {
        pressReload();
        return;
    }
    if (spareMagazines > 0) {
        hud.addTryGunBullet();
        // A magazine that the purse cannot pay for ends the trial as the last one does, or the hero would be
        // left holding an empty gun.
        if (hud.m_pReloadState.at(m_nCurGun)) {
            --spareMagazines;
            return;
        }
    }
    // Must come before changeGun, while getCurGunType still names the trial gun.
    hud.gunTryEnd(getCurGunType());
    hud.changeGun(m_nPreGun);
    // The gun returned to starts its interval from zero.
    m_fShootTimeSum = 0;
}

void WeaponManager::topUpCurGunBullet() {
    gunInHand().rounds = gunInHand().capacity;
    live::hud().updateGunCapacityValue(m_nCurGun);
}

void WeaponManager::changeCurGunShootAttribute() {
    const float interval = gunInHand().bulletInterval;
    const float cutPercent = GameWorld::shared()->getCurSkillUpdateValue(SkillValue::kFireIntervalCutPercent);
    // An interval of 0.2 seconds with a 25 percent cut becomes 0.15. The result is stored, so this
    // has to run again whenever the gun or the skill value changes.
    m_fTimeBulletInterval = interval - interval * cutPercent / 100;
    m_fShootTimeSum = 0;
}

GunClass WeaponManager::getGunCLass(GunType gun) {
    if (Tools::isShouQiang(gun)) return GunClass::Pistol;
    if (Tools::isJujiQiang(gun)) return GunClass::Sniper;
    if (Tools::isSanDanQiang(gun)) return GunClass::Shotgun;
    if (Tools::isJiaTeLing(gun)) return GunClass::Gatling;
    if (Tools::isHuojian(gun)) return GunClass::RocketLauncher;
    return Tools::isJiQiang(gun) ? GunClass::MachineGun : GunClass::Other;
}
