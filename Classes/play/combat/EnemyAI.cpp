// What the ordinary and the big kinds do each frame.
#include <algorithm>

#include "combat/Battle.h"
#include "combat/Enemy.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "core/Log.h"
#include "extension/utils/Tools.h"
#include "level/QTMXTiledMap.h"

namespace {

// The first point of `draw` that a walker can stand on, or `fallback` when there seems to be none.
template <class Draw>
eng::Vec2 findFreePoint(eng::Vec2 fallback, bool withGates, Draw draw) {
    // The limit keeps a walled-in spot from looping forever.
    constexpr int kTries = 500;
    const QTMXTiledMap& map = live::map();
    for (int i = 0; i < kTries; ++i) {
        const eng::Vec2 point = draw();
        // The map test comes first, so the collision test is asked only about points inside the
        // map.
        if (map.isPointInMap(point) && !map.isPointInCollides_People(point, withGates)) return point;
    }
    // The fallback is returned untested. Both callers pass their own position, so at worst the
    // point is the spot where the enemy stands.
    return fallback;
}

// Summoned enemies bring their own pool object.
void summon(EnemyType kind, const char* name, eng::Vec2 point, float tag) {
    live::enemies().addAEnemyToPool(kind);
    live::enemies().createAEnemy(0, name, 0, point, tag, 1);
}

}  // namespace

// Hands the frame to the handler of this kind. Dying bosses stop here; other dying kinds still
// reach their handler, where ai_normal() does nothing in the Die state.
void Enemy::runAI(float dt) {
    if (isBoss(type()) && isDying()) return;
    if (isBreakable(type())) return;

    switch (type()) {
        case EnemyType::Guard: ai_big_guard(dt); break;
        case EnemyType::Teacher: ai_big_teacher(dt); break;
        case EnemyType::SpTeacher: ai_big_spTeacher(dt); break;
        case EnemyType::HighSpeedBoom:
        case EnemyType::SlowSpeed: ai_boom_zombie(dt); break;
        case EnemyType::Commander: ai_commander_zombie(dt); break;
        case EnemyType::BulletZombie: ai_bullet_zombie(dt); break;
        case EnemyType::StoryBoss: aiBoss_juqing(dt); break;
        case EnemyType::Boss1: aiBoss_1(dt); break;
        case EnemyType::Boss2: aiBoss_2(dt); break;
        case EnemyType::Boss3: aiBoss_3(dt); break;
        case EnemyType::Boss4: aiBoss_4(dt); break;
        case EnemyType::Boss5: aiBoss_5(dt); break;
        case EnemyType::Boss6: aiBoss_6(dt); break;
        case EnemyType::DogZombie:
            checkMoveBack(dt);
            ai_dogzombie(dt);
            break;
        default:
            checkMoveBack(dt);
            ai_normal(dt);
            break;
    }
}

// Acts in Walk and Attack alone. Handlers such as aiBoss_1() rely on that: they call it in other
// states too, and a running skill is then left undisturbed.
void Enemy::ai_normal(float dt) {
    if (m_eCurActionState == State::Walk) {
        do_walk(dt);
    } else if (m_eCurActionState == State::Attack) {
        do_attack();
    }
}

void Enemy::ai_dogzombie(float dt) {
    constexpr int kShortestLeap = 150;
    constexpr int kLongestLeap = 250;
    constexpr float kLeapSeconds = 0.7F;

    m_nDisToHero = static_cast<int>(distanceToHero());
    // The distance was cut to a whole number, so 250.9 still counts as 250 and is in range.
    const bool inLeapRange = m_nDisToHero >= kShortestLeap && m_nDisToHero <= kLongestLeap;
    if (m_eCurActionState == State::Walk && m_fSkillTimer <= 0 && inLeapRange) {
        // The heading is taken here, before the crouch, and this method does not take it again
        // during the leap.
        getDirToHero();
        force(State::DogCrouch);
        // The leap is paced to cover the present distance in 0.7 seconds: 210 points give a speed
        // of 300 a second.
        m_fJumpSpeed = static_cast<float>(m_nDisToHero) / kLeapSeconds;
    } else if (m_eCurActionState == State::DogLeap) {
        tryMoveTo(pointAhead(m_fJumpSpeed * dt));
    } else {
        // The wait for the next leap runs down in every state but the leap itself.
        m_fSkillTimer -= dt;
        ai_normal(dt);
    }
}

void Enemy::ai_boom_zombie(float dt) {
    ai_normal(dt);
    // Without the isDying() test the exploding body would hurt the hero again on each frame of its
    // death.
    if (isDying() || !bHurtHero()) return;
    live::hero().do_Hurt(m_fHurtHPToHero);
    force(State::Die);
}

void Enemy::ai_commander_zombie(float dt) {
    constexpr float kCallSeconds = 5;

    ai_normal(dt);
    m_fCallTimer += dt;
    if (m_fCallTimer < kCallSeconds) return;
    // The timer restarts even when the troop is full, so a fallen soldier is replaced at the next
    // five-second mark and not at once.
    m_fCallTimer = 0;
    if (commandCountChild() < kCommanderTroops)
        summon(EnemyType::Shield, "shield_zombie", position(), m_fCommanderTag);
}

// Counts by tag, compared exactly: summon() gets the commander's own tag, while splitter children
// and spiders are created with 0.
int Enemy::commandCountChild() const {
    return static_cast<int>(std::ranges::count_if(live::enemies().getm_pEnemys(), [&](const auto& enemy) {
        return enemy->m_fFloatTag == m_fCommanderTag;
    }));
}

void Enemy::do_fenlie() {
    // Up to 150 points either way, mostly much less.
    const auto offset = [] {
        battle::reseedFromClock();
        const float reach = eng::random::fraction() * 30;
        // The second factor runs from 5 down to -5 and gives the sign. Fractions of 0.5 and 0.2
        // make 15 * 3 = 45 points.
        return reach * (5 - 10 * eng::random::fraction());
    };
    for (int i = 0; i < kSplitterChildren; ++i) {
        const eng::Vec2 point = findFreePoint(position(), false, [&] {
            const eng::Vec2 delta{offset(), offset()};
            eng::log("DELTAX = %f, deltaY = %f", delta.x, delta.y);
            return position() + delta;
        });
        summon(EnemyType::HighSpeed, "highspeed_zombie", point, 0);
    }
}

void Enemy::ai_big_guard(float dt) {
    // The armour's time, set in reactToHit(), runs only while the guard walks or attacks in it,
    // not while it is put on or taken off.
    if (isIn({State::GuardEquipWalk, State::GuardEquipAttack})) m_fPhaseTimer -= dt;

    switch (m_eCurActionState) {
        case State::Walk:
            if (bHurtHero()) {
                guardAttackOrWalk();
            } else {
                moveToNext(dt);
            }
            break;
        case State::GuardEquipWalk:
            // Time is tested before reach, so spent armour comes off even next to the hero. An
            // armoured attack is not cut short, as only this walking state looks at the timer.
            if (m_fPhaseTimer <= 0) {
                request(State::GuardUnload);
            } else if (bHurtHero()) {
                request(State::GuardEquipAttack);
            } else {
                moveToNext(dt);
            }
            break;
        case State::GuardAttack1:
        case State::GuardAttack2:
        case State::GuardEquipAttack: do_attack(); break;
        default: break;
    }
}

// Tests the reach itself, so a caller need not know whether the hero is still there.
void Enemy::guardAttackOrWalk() {
    if (bHurtHero()) {
        force(battle::coinFlip() ? State::GuardAttack1 : State::GuardAttack2);
    } else {
        force(State::Walk);
    }
}

void Enemy::ai_big_teacher(float dt) {
    constexpr float kContactDamage = 0.5F;  // each frame
    constexpr float kSpiderSeconds = 1;

    ai_normal(dt);
    if (!isIn({State::TeacherTroops, State::TeacherWait})) return;
    // Dealt on every frame of contact in both states, so 60 frames cost the hero 30. The call also
    // refreshes m_rRedRect, which callSpider() reads below.
    strike(kContactDamage);

    if (m_eCurActionState == State::TeacherWait) {
        // Asks for the kind, not for this teacher's own spiders, so any spider left on the stage
        // prolongs the wait.
        if (live::enemies().isEnemyStillInStage(EnemyType::Spider)) return;
        m_ePreActionState = m_eCurActionState;
        request(State::TeacherResume);
        return;
    }

    m_fCallInterval += dt;
    if (m_fCallInterval < kSpiderSeconds) return;
    m_fCallInterval = 0;
    // For the teacher this timer counts calls, not seconds. Starting from 3 it goes to 2 and 1
    // with a spider each, then to 0, which begins the wait.
    if (--m_fPhaseTimer > 0) {
        callSpider();
    } else {
        m_ePreActionState = m_eCurActionState;
        m_eCurActionState = State::TeacherWait;  // the look stays as it is
    }
}

void Enemy::callSpider() {
    // Takes the left or, when flipped, the right end of the attack box as strike() last stored it.
    eng::Vec2 point{m_rRedRect.x + (m_pAnim->getFlipX() ? m_rRedRect.width : 0), m_rRedRect.y};
    if (live::map().isPointInCollides_People(point, true)) point = position();
    live::enemies().createAEnemy(0, "zhizhu_" + std::to_string(m_nIDInEnemyInfo), -1, point, 0, 1);
}

void Enemy::ai_big_spTeacher(float dt) {
    ai_normal(dt);
    if (m_eCurActionState != State::Egg) return;
    // Only the resting egg counts down; ToEgg and ExitEgg pass through here without using up time.
    m_fPhaseTimer -= dt;
    if (m_fPhaseTimer <= 0) force(State::ExitEgg);
}

// The sp teacher leaves its egg whole again, beside a twin that has as many lives left as itself.
void Enemy::hatch() {
    const std::string name = "boss03_" + std::to_string(m_nIDInEnemyInfo);
    // The twin is made first, from the position and count held before rebirth(). After the first
    // egg the count is 1 of 3, which leaves two more.
    live::enemies().createAEnemy_SPTeacherChild(0, name, getARandomPointArroundEnemyNotInCollides(10),
                                                m_nVariationCount);
    rebirth(0, name, 1);
    scatterAfterHatching();
}

void Enemy::scatterAfterHatching() {
    initSleepWalking(20, eng::kPi / 2);
}

eng::Vec2 Enemy::getARandomPointArroundEnemyNotInCollides(int range) const {
    return findFreePoint(position(), true, [&] {
        return Tools::createARandomPointInCircle(position(), static_cast<float>(range), range);
    });
}

void Enemy::aiBoss_juqing(float dt) {
    constexpr float kLeaveSeconds = 2;
    if (!m_bStoryBossActive) return;
    m_fSkillTimer += dt;
    // Setting the flag also makes isDying() true, so the enemy can no longer be hurt.
    if (m_fSkillTimer >= kLeaveSeconds) m_bRemove = true;
}
