// The six bosses' skill cycles.
#include "combat/Battle.h"
#include "combat/Enemy.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "combat/bullet_boss.h"

namespace {

constexpr float kShotDamage = 10;
constexpr float kBulletSpeed = 20;
constexpr float kRocketSpeed = 10;

float wholeSecondsBetween(int shortest, int longest) {
    return static_cast<float>(shortest + eng::random::below(longest - shortest + 1));
}

// One area attack on the hero and `extra` more, `stagger` seconds apart, all in one quadrant around him.
void placeAreaAttacks(BossAreaKind kind, int extra, float stagger) {
    const auto offset = [](float sign) { return sign * static_cast<float>(eng::random::below(120)); };
    const eng::Vec2 hero = live::hero().position();
    bullet_boss::create(kind, hero, 0);

    const float signX = battle::oneIn(3) ? -1 : 1;
    const float signY = eng::random::below(5) < 3 ? 1 : -1;
    for (int i = 1; i <= extra; ++i) {
        bullet_boss::create(kind, hero + eng::Vec2{offset(signX), offset(signY)},
                            stagger * static_cast<float>(i));
    }
}

void placeAreaAttackRing(BossAreaKind kind) {
    placeAreaAttacks(kind, 4, 0.2F);
}

}  // namespace

// What follows when a boss skill's animation has played.
void Enemy::finishBossSkill() {
    switch (m_eCurActionState) {
        case State::Boss1Prepare:
        case State::Boss1Charge: force(State::Boss1Charge); break;
        case State::Boss2Skill:
            do_Boss2Skill();
            attackOrWalk();
            break;
        case State::Boss3Skill2:
            if (!repeatSkill(4)) force(State::Walk);
            break;
        case State::Boss4Skill1:
        case State::Boss4Skill2: restBoss4(); break;
        case State::Boss4Skill3:
            if (!repeatSkill(5)) restBoss4();
            break;
        case State::Boss6FirstDeath: force(State::Boss6Transform); break;
        case State::Boss6Skill1: do_Boss6_Skill1(); [[fallthrough]];
        case State::Boss6Skill2:
        case State::Boss6Skill3:
            m_fSkillTimer = 0;
            force(walkState());
            break;
        default: break;
    }
}

// Starts the current skill again unless it has now played `plays` times.
bool Enemy::repeatSkill(int plays) {
    m_nSkillRepeat = (m_nSkillRepeat + 1) % plays;
    if (m_nSkillRepeat > 0) force(m_eCurActionState);
    return m_nSkillRepeat > 0;
}

// Boss 1 charges at the spot where the hero stood, through any wall, after five seconds without a blow.
void Enemy::aiBoss_1(float dt) {
    constexpr float kChargeAfterSeconds = 5;
    constexpr float kShortestCharge = 80;

    if (m_eCurActionState == State::Boss1Charge) {
        chargeBoss1(dt);
    } else if (m_fSkillTimer >= kChargeAfterSeconds && m_eCurActionState != State::Boss1Prepare &&
               distanceToHero() >= kShortestCharge) {
        initBoss1SkillData();
        request(State::Boss1Prepare);
    } else {
        m_fSkillTimer += dt;
        ai_normal(dt);
    }
}

void Enemy::initBoss1SkillData() {
    m_vSkillTarget = live::hero().position();
    changeActionToNext(m_vSkillTarget);
}

void Enemy::chargeBoss1(float dt) {
    constexpr float kSpeed = 500;
    constexpr float kBrakingSpeed = 100;
    constexpr float kBrakingRange = 50;
    constexpr float kArrivalRange = 5;

    const eng::Vec2 ahead = m_vSkillTarget - position();
    const bool passed = ahead.x * m_fRadiansCos + ahead.y * m_fRadiansSin <= 0;
    if (passed || battle::isWithin(position(), m_vSkillTarget, kArrivalRange)) {
        if (passed) setPosition(m_vSkillTarget);  // beside the target there may be a wall, or no map
        m_fSkillTimer = 0;
        force(State::Walk);
        return;
    }
    setPosition(pointAhead(
        (battle::isWithin(position(), m_vSkillTarget, kBrakingRange) ? kBrakingSpeed : kSpeed) * dt));
}

// Boss 2 rains acid on a hero who has kept out of its reach for five seconds.
void Enemy::aiBoss_2(float dt) {
    constexpr float kSkillAfterSeconds = 5;
    constexpr float kShortestThrow = 50;

    if (m_fSkillTimer >= kSkillAfterSeconds && m_eCurActionState != State::Boss2Skill &&
        distanceToHero() >= kShortestThrow) {
        request(State::Boss2Skill);
    } else {
        m_fSkillTimer += dt;
        ai_normal(dt);
    }
}

void Enemy::do_Boss2Skill() {
    m_fSkillTimer = 0;
    placeAreaAttackRing(BossAreaKind::Acid);
}

// Boss 3 keeps its distance and alternates machine gun and rockets.
void Enemy::aiBoss_3(float dt) {
    constexpr int kTooClose = 200;
    constexpr int kTooFar = 300;

    if (isIn({State::Boss3Skill1, State::Boss3Skill2})) return;
    m_fSkillTimer -= dt;
    m_fSkillTimer2 -= dt;
    if (m_fSkillTimer2 <= 0) {
        m_fSkillTimer2 = wholeSecondsBetween(2, 5);
        force(State::Boss3Skill2);
        return;
    }
    if (m_fSkillTimer <= 0) {
        m_fSkillTimer = wholeSecondsBetween(3, 4);
        force(State::Boss3Skill1);
        return;
    }

    m_nDisToHero = static_cast<int>(distanceToHero());
    State wanted = m_eCurActionState;
    if (m_nDisToHero < kTooClose) wanted = State::Boss3WalkBack;
    if (m_nDisToHero > kTooClose && m_nDisToHero < kTooFar) wanted = State::Boss3Skill1;
    if (m_nDisToHero > kTooFar) wanted = State::Walk;
    if (wanted != m_eCurActionState) force(wanted);

    if (wanted == State::Walk) do_walk(dt);
    if (wanted == State::Boss3WalkBack) moveBackToNext(dt);
}

// The gun points from the middle of the body box to the middle of the attack box.
void Enemy::do_Boss3Skill1() {
    const eng::Vec2 muzzle = attackBox().center();
    const float aim = (muzzle - bodyBox().center()).angle();
    live::weapons().createBossJiqiang(muzzle, aim, &live::map(), kBulletSpeed, kShotDamage);
}

void Enemy::do_Boss3Skill2() {
    live::weapons().createBossHuoJian(attackBox().center(), this, &live::map(), kRocketSpeed, kShotDamage);
}

// Boss 4 never moves: it lashes out at a hero in reach and sends spikes after one who is not.
void Enemy::aiBoss_4(float dt) {
    constexpr float kEnragingShare = 0.2F;

    if (isIn({State::Boss4Skill1, State::Boss4Skill2, State::Boss4Skill3})) return;
    if (m_fHurtSinceReaction / static_cast<float>(m_nHPMAX) >= kEnragingShare) {
        m_fHurtSinceReaction = 0;
        force(State::Boss4Skill3);
    }
    if (bHurtHero()) {
        force(State::Boss4Skill1);
        return;
    }
    m_fSkillTimer -= dt;
    if (m_fSkillTimer <= 0) force(State::Boss4Skill2);
}

void Enemy::restBoss4() {
    if (bHurtHero()) {
        force(State::Boss4Skill1);
    } else {
        force(State::Boss4Stand);
        m_fSkillTimer = wholeSecondsBetween(2, 3);
    }
}

void Enemy::do_Boss4Skill2() {
    placeAreaAttacks(BossAreaKind::Spikes, 0, 0);
}

void Enemy::do_Boss4Skill3() {
    placeAreaAttacks(BossAreaKind::Spikes, 2 + eng::random::below(3), 0);
}

// Boss 5 breaks into a run every seven seconds and ends it with a blow or, once wounded, a whirl.
void Enemy::aiBoss_5(float dt) {
    constexpr float kRunAfterSeconds = 7;

    m_fSkillTimer += dt;
    if (m_fSkillTimer >= kRunAfterSeconds && m_nHP > 0 && m_eCurActionState != State::Boss5Run) {
        m_fSkillTimer = 0;
        force(State::Boss5Run);
    }

    if (m_eCurActionState == State::Attack) {
        do_attack();
    } else if (isIn({State::Walk, State::Boss5Run, State::Boss5Skill2})) {
        if (m_eCurActionState == State::Boss5Run) Boss5_runLogic();
        do_walk(dt);
    }
    if (m_eCurActionState == State::Boss5Skill2) Boss5_skill2Logic(dt);
}

void Enemy::Boss5_runLogic() {
    constexpr float kStrikeRange = 50;
    constexpr State kBlows[] = {State::Attack, State::Boss5Skill1, State::Boss5Skill2};

    if (!battle::isWithin(position(), live::hero().position(), kStrikeRange)) return;
    const float health = hpFraction();
    if (health >= 0.4F && health <= 0.5F) {
        force(State::Boss5Skill2);
    } else {
        force(kBlows[eng::random::below(health > 0.5F ? 2 : 3)]);
    }
}

// The whirl uses the timer up twice as fast.
void Enemy::Boss5_skill2Logic(float dt) {
    constexpr float kWhirlUntil = 5;
    m_fSkillTimer += dt;
    if (m_fSkillTimer >= kWhirlUntil) force(State::Walk);
}

// Boss 6 fights its first life with grenades and a machine gun, its second hand to hand.
void Enemy::aiBoss_6(float dt) {
    constexpr int kGrenadeRange = 100;
    constexpr float kMachineGunAfterSeconds = 7;
    constexpr float kSkill3Until = 10;

    if (isTransforming() || isIn({State::Boss6Skill1, State::Boss6Skill2})) return;
    m_nDisToHero = static_cast<int>(distanceToHero());
    const bool armed = m_eCurActionState == State::Boss6Walk;
    if (armed && m_nDisToHero < kGrenadeRange) {
        force(State::Boss6Skill2);
    } else if (armed && m_fSkillTimer > kMachineGunAfterSeconds) {
        force(State::Boss6Skill1);
    } else {
        m_fSkillTimer += dt;
    }

    if (isIn({State::Boss6Walk, State::Walk, State::Boss6Skill3})) {
        do_Boss6_walk(dt);
    } else if (m_eCurActionState == State::Boss6WalkBack) {
        moveBackToNext(dt);
    }

    if (m_eCurActionState != State::Boss6Skill3) return;
    m_fSkillTimer += dt;
    if (m_fSkillTimer >= kSkill3Until) {
        m_fSkillTimer = 0;
        force(State::Walk);
    }
}

void Enemy::do_Boss6_walk(float dt) {
    if (bHurtHero()) {
        force(battle::coinFlip() ? State::Attack : State::Boss6Skill3);
    } else {
        moveToNext(dt);
    }
}

void Enemy::do_Boss6_Skill1() {
    m_fSkillTimer = 0;
    placeAreaAttackRing(BossAreaKind::Spikes);
}

void Enemy::do_Boss6_skill2() {
    live::weapons().createBossShoulei(attackBox().center(), this, &live::map(), kRocketSpeed, kShotDamage);
}
