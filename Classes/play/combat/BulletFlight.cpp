// A bullet's step from frame to frame and what it runs into.
#include <algorithm>
#include <climits>

#include "combat/Battle.h"
#include "combat/Bullet.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "extension/utils/Tools.h"
#include "level/QTMXTiledMap.h"
#include "level/RayAlgorithm.h"

namespace {

constexpr float kRange = 200;  // of all but sniper bullets and rockets
constexpr float kScreenMargin = 50;
constexpr float kLongestStreak = 350;
// Together with the speed this fixes the turning circle: at 10 a step a rocket goes round in about
// 33 steps, on a radius of about 52.
constexpr float kTurnDegreesPerFrame = 11;
// A target inside a rocket's turning circle would keep it circling for ever.
constexpr int kRocketFuseFrames = 240;

bool isHittableAt(const Enemy& enemy, eng::Vec2 point) {
    return enemy.getm_rGreenRect().contains(point) && !enemy.bCanNotHurt();
}

}  // namespace

void Bullet::update() {
    // A delayed bullet neither moves nor hits. With 3 it stays hidden for two updates, appears in
    // the third, and takes its first step in the fourth.
    if (m_nSleeptime > 0) {
        setVisible(--m_nSleeptime == 0);
        return;
    }

    switch (type()) {
        case BulletType::Pistol:
        case BulletType::Sniper:
        case BulletType::Pellet:
        case BulletType::MachineGun: aiBullet_normal(); break;
        case BulletType::Rocket: aiBullet_huojianTong(); break;
        case BulletType::TurretShot:
        case BulletType::BossMachineGun: aiBullet_paota(); break;
        case BulletType::BossRocket: aiBullet_bosshuojian(); break;
        default: break;
    }
}

void Bullet::whileFlying(void (Bullet::*step)()) {
    if (m_eCurActionState == State::Flying) (this->*step)();
}

bool Bullet::isHitWall() const {
    return live::map().isPointInCollides_Bullet(position(), true);
}

bool Bullet::isGoOut() const {
    // The screen grown by 50 on each side: the origin moves back by one margin and the size grows
    // by two.
    constexpr eng::Rect kInPlay{-kScreenMargin, -kScreenMargin, battle::kScreen.width + 2 * kScreenMargin,
                                battle::kScreen.height + 2 * kScreenMargin};
    return !kInPlay.contains(live::map().getScreenPosFromMapPos(position()));
}

void Bullet::addChangePos() {
    setPosition(position() + eng::Vec2{m_fRadiansCos, m_fRadiansSin} * m_fSpeed);
}

// Sniper streaks grow without limit; those of other kinds that grow stop once the length has
// reached 350. The length is tested before the step is added, so it can end up to one step longer.
bool Bullet::isStreakGrowing() const {
    if (type() == BulletType::Sniper) return true;
    if (m_fHasMoveLengthToUseStreak >= kLongestStreak) return false;
    if (type() != BulletType::MachineGun)
        return type() == BulletType::Pellet || type() == BulletType::BossMachineGun;
    const GunType gun = live::weapons().getCurGunType();
    return gun != GunType::MachineGun1 && gun != GunType::MachineGun2;
}

void Bullet::doStreak() {
    if (isStreakGrowing()) m_fHasMoveLengthToUseStreak += m_fSpeed;
    // Scaling by length over width makes the streak as long as the counted distance: 120 on a
    // sprite 60 wide gives a scale of 2.
    if (m_pStreakSprite)
        m_pStreakSprite->setScaleX(m_fHasMoveLengthToUseStreak / m_pStreakSprite->size().width);
}

// One straight step; false when the bullet has left the screen instead.
bool Bullet::flyOn() {
    if (isGoOut()) {
        do_Die();
        return false;
    }
    addChangePos();
    doStreak();
    return true;
}

void Bullet::doBullet_normal() {
    // Range is the straight distance from the start, tested before the step. At 195 with speed 15
    // the bullet still flies to 210 and can hit there; the next frame ends it.
    if (type() != BulletType::Sniper && position().distanceTo(m_pInitPos) >= kRange) {
        live::stage().doZhengPingNormal();
        changeState(State::OutOfRange);
        return;
    }
    if (!flyOn()) return;
    if (isHitWall()) {
        live::stage().doZhengPingNormal();
        changeState(State::Stopped);
        return;
    }

    // A piercing bullet gets false from hit, so one step can hurt several overlapping enemies and
    // then turrets; any other bullet ends at its first target.
    for (const auto& enemy : live::enemies().getm_pEnemys()) {
        if (isHittableAt(*enemy, position()) && hit(*enemy)) return;
    }
    for (const auto& [name, turret] : live::enemies().getm_pPTEnemys()) {
        if (!turret->bCanNotHurtPT() && turret->getm_rGreenRect().contains(position()) && hit(*turret))
            return;
    }
}

// True when the hit has stopped the bullet. Sniper bullets and pellets hurt each target once and fly on.
bool Bullet::hit(Enemy& target) {
    if (type() == BulletType::Sniper || type() == BulletType::Pellet) {
        // Targets are remembered by address, since the bullet can stay inside a box for several
        // frames and would hurt it in each. The list must be empty when a flight begins, or old
        // targets would be passed over.
        if (std::ranges::find(m_pJuJiHasHurtEnemy, &target) != m_pJuJiHasHurtEnemy.end()) return false;
        m_pJuJiHasHurtEnemy.push_back(&target);
        target.changeToHurt(type());
        if (type() == BulletType::Pellet) target.initMoveBackFromGun(m_fRotate, 1, m_fSpeed);
        return false;
    }

    // The target gets the hit before its shield is looked at; the shield decides only how the
    // bullet ends.
    target.changeToHurt(type());
    if (target.isShielded()) {
        changeState(State::Stopped);
    } else {
        live::stage().doZhengPingLittle();
        changeState(State::Hit);
    }
    return true;
}

void Bullet::doPtBullet_normal() {
    constexpr float kTopSpeed = 8;
    constexpr float kAcceleration = 0.1F;
    if (m_fSpeed < kTopSpeed) m_fSpeed += kAcceleration;
    if (!flyOn()) return;

    Hero& hero = live::hero();
    if (isHitWall()) {
        changeState(State::Stopped);
    } else if (hero.getm_rBodyGreenRect().contains(position())) {
        hero.do_Hurt(m_fHurtToHero);
        changeState(State::Hit);
    }
}

// One step of a rocket toward its target; false when that has ended its flight.
bool Bullet::homeIn() {
    const float wanted = battle::toRotation((m_pWillGoToPos - position()).angle());
    setRotation(Tools::getNextTendDegreesCurToWill_180(rotation(), wanted, kTurnDegreesPerFrame));
    setPosition(position() + heading() * m_fSpeed);

    // The order decides the end: off the screen the rocket dies without an exploding state, and a
    // wall wins over the fuse. Counted from 0, the fuse blows in the 241st step.
    if (isGoOut()) {
        do_Die();
    } else if (isHitWall()) {
        changeState(State::Exploding);
    } else if (++m_nLifeLength > kRocketFuseFrames) {
        changeState(type() == BulletType::BossRocket ? State::BossExploding : State::Exploding);
    } else {
        return true;
    }
    return false;
}

eng::Vec2 Bullet::heading() const {
    return eng::Vec2::fromAngle(-eng::toRadians(rotation()));
}

void Bullet::doBullet_huojiantong2() {
    constexpr float kRetargetRange = 30;
    if (!homeIn()) return;
    if (isInsideAnEnemy()) {
        changeState(State::Exploding);
    } else if (battle::isWithin(position(), m_pWillGoToPos, kRetargetRange) || battle::oneIn(30)) {
        // A new search on arrival, and by chance about once in 30 frames otherwise, lets the
        // rocket follow a target that has moved.
        findEnemy();
    }
}

void Bullet::doBullet_bosshuojian() {
    constexpr float kArrivalRange = 10;
    if (homeIn() && battle::isWithin(position(), m_pWillGoToPos, kArrivalRange))
        changeState(State::BossExploding);
}

// Moves nothing itself: the rocket turns along the displacement since the last call, so m_pPrePos
// may be overwritten only after the angle is taken.
void Bullet::doBullet_huojiantong() {
    setRotation(battle::toRotation((position() - m_pPrePos).angle()));
    if (eng::Node* exhaust = childByTag(kTagExhaust)) exhaust->setRotation(rotation());
    m_pPrePos = position();
    if (isHitWall() || isInsideAnEnemy()) changeState(State::Exploding);
}

bool Bullet::isInsideAnEnemy() const {
    EnemyManager& enemies = live::enemies();
    return std::ranges::any_of(enemies.getm_pEnemys(),
                               [&](const auto& enemy) { return isHittableAt(*enemy, position()); }) ||
           std::ranges::any_of(enemies.getm_pPTEnemys(),
                               [&](const auto& named) { return isHittableAt(*named.second, position()); });
}

// Rockets do not home on turrets; without a target they fly straight on.
void Bullet::findEnemy() {
    constexpr float kSightRange = 600;
    constexpr int kCornerClearance = 60;
    EnemyManager& enemies = live::enemies();
    eng::Vec2 target;
    bool isTurret = false;
    if (enemies.getNearestEnemyOfPoint(position(), target, kSightRange, isTurret) && !isTurret) {
        enemies.getm_pRayAlgorithm()->findPath(position(), target, m_pWillGoToPos, RayAlgorithm::kShot,
                                               kCornerClearance);
    } else {
        // So distant a goal keeps the wanted angle at the present heading and does not count as
        // reached, which leaves the random retry to find a target later.
        m_pWillGoToPos = position() + heading() * static_cast<float>(INT_MAX);
    }
}
