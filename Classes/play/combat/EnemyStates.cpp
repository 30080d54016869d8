// The enemies' state machine: which requests it takes, and what follows when an animation has played.
#include <algorithm>

#include "combat/Battle.h"
#include "combat/Enemy.h"

// These states refuse unforced requests alone. That keeps a change of heading during a swing from
// restarting the animation; forced changes still get through.
bool Enemy::isUninterruptible() const {
    return isDying() ||
           isIn({State::Attack, State::GuardAttack1, State::GuardAttack2, State::GuardEquipAttack,
                 State::Boss3Skill1, State::Boss5Skill2, State::Boss6Skill3});
}

bool Enemy::isIn(std::initializer_list<State> states) const {
    return std::ranges::find(states, m_eCurActionState) != states.end();
}

// The order matters: the speed rule needs the old state, so it runs before the new one is stored,
// and the facing must be settled before enterState, because the animations are picked by it.
void Enemy::changeAction(State state, EightDirection direction, bool force) {
    // The same state with another direction passes, which lets a walker turn. A forced request
    // passes both tests, so it can also restart the state the enemy is already in.
    if (!force && (isUninterruptible() || (state == m_eCurActionState && direction == m_eDirection))) return;

    // However boss 5's run ends, its speed ends with it.
    constexpr float kRunSpeedFactor = 3;
    if (state == State::Boss5Run) {
        // Worked out from the base speed, not the current one, so entering the run twice gives
        // three times the base and not nine. A base of 40 becomes 120 and returns to 40 on
        // leaving.
        m_fMoveSpeed = m_fBaseSpeed * kRunSpeedFactor;
    } else if (m_eCurActionState == State::Boss5Run) {
        m_fMoveSpeed = m_fBaseSpeed;
    }
    m_eCurActionState = state;

    const bool shoots =
        type() == EnemyType::BulletZombie || type() == EnemyType::Boss3 || type() == EnemyType::Boss6;
    // Shooters ignore the requested direction and face the hero, except in State::Walk, where they
    // look along their route. Boss6Walk and the walk-back states are not State::Walk, so there too
    // the facing follows the hero. getDirToHero also resets the heading.
    if (shoots && state != State::Walk) {
        getDirToHero();
    } else {
        m_eDirection = direction;
    }
    enterState();
}

// Dispatches on the stored state, so changeAction must have written it already. A new state needs
// a case here to show anything.
void Enemy::enterState() {
    switch (m_eCurActionState) {
        case State::Enter: changeTo_out(); break;
        case State::Walk: changeTo_walk(); break;
        case State::Attack: changeTo_atack(); break;
        case State::Hurt: changeTo_Hurt(); break;
        case State::HitBack: changeTo_HitBack(); break;
        case State::Die: changeTo_Die(); break;
        case State::Disappear: changeTo_disappear(); break;
        case State::ObjectStand: changeTo_nomove_stand(); break;
        case State::ObjectHit: changeTo_nomove_hurt(); break;
        case State::ObjectBreak: changeTo_nomove_die(); break;
        case State::DogCrouch: changeTo_dogprepare(); break;
        case State::DogLeap: changeTo_dogjump(); break;
        case State::GuardAttack1: changeTo_B_GUARD_attack1(); break;
        case State::GuardAttack2: changeTo_B_GUARD_attack2(); break;
        case State::GuardEquip: changeTo_B_GUARD_EQUIP(); break;
        case State::GuardEquipWalk: changeTo_B_GUARD_EQUIPWALK(); break;
        case State::GuardEquipAttack: changeTo_B_GUARD_EQUIPATTACK(); break;
        case State::GuardUnload: changeTo_B_GUARD_UNLOAD(); break;
        case State::TeacherChange: changeTo_B_Teacher_Change(); break;
        case State::TeacherTroops: changeTo_B_Teacher_Troops(); break;
        case State::TeacherResume: changeTo_B_Teacher_Resume(); break;
        case State::ToEgg: changeTo_B_Teacher_ToEgg(); break;
        case State::Egg: changeTo_B_Teacher_Egg(); break;
        case State::ExitEgg: changeTo_B_Teacher_ExitEgg(); break;
        case State::Split: changeTo_B_Teacher_FenLie(); break;
        case State::Boss1Prepare: changeTo_BOSS1_prepare(); break;
        case State::Boss1Charge: changeTo_BOSS1_skill(); break;
        case State::Boss2Skill: changeTo_BOSS2_skill(); break;
        case State::Boss3Skill1: changeTo_Boss3_skill1(); break;
        case State::Boss3Skill2: changeTo_Boss3_skill2(); break;
        case State::Boss3WalkBack: changeTo_Boss3_walkback(); break;
        case State::Boss4Stand: changeTo_Boss4_stand(); break;
        case State::Boss4Skill1: changeTo_Boss4_skill1(); break;
        case State::Boss4Skill2: changeTo_Boss4_skill2(); break;
        case State::Boss4Skill3: changeTo_Boss4_skill3(); break;
        case State::Boss5Run: changeTo_Boss5_Run(); break;
        case State::Boss5Skill1: changeTo_Boss5_skill1(); break;
        case State::Boss5Skill2: changeTo_Boss5_Skill2(); break;
        case State::Boss6Walk: changeTo_Boss6_walk1(); break;
        case State::Boss6WalkBack: changeTo_Boss6_walkback(); break;
        case State::Boss6FirstDeath: changeTo_Boss6_die1(); break;
        case State::Boss6Transform: changeTo_Boss6_bianshen(); break;
        case State::Boss6Skill1: changeTo_Boss6_skill1(); break;
        case State::Boss6Skill2: changeTo_Boss6_skill2(); break;
        case State::Boss6Skill3: changeTo_Boss6_skill3(); break;
        // These states start no animation of their own.
        case State::Waiting:
        case State::TeacherWait:
        case State::Constructed: break;
    }
}

// What follows depends on the current state alone; the node that finished is ignored. The
// transitions are forced because several of these states, such as Attack, would refuse an ordinary
// request.
void Enemy::animationDone(const QelSpriteNode*) {
    switch (m_eCurActionState) {
        case State::Enter: finishEntry(); break;
        case State::Attack:
            // A boss's plain attack restarts its skill timer. HitBack and Boss5Skill1 share the
            // next step but leave the timer as it is.
            if (isBoss(type())) m_fSkillTimer = 0;
            attackOrWalk();
            break;
        case State::HitBack:
        case State::Boss5Skill1: attackOrWalk(); break;
        case State::Hurt:
        case State::Boss3Skill1:
        case State::Boss6Transform:
        case State::GuardUnload:
        case State::TeacherResume: force(State::Walk); break;
        case State::Die:
            // The enemy leaves Die before a Splitter runs do_fenlie. m_bRemove is a mark; the
            // object is not destroyed inside its own callback.
            force(State::Disappear);
            if (type() == EnemyType::Splitter) do_fenlie();
            m_bRemove = true;
            break;

        case State::ObjectHit: force(State::ObjectStand); break;
        case State::ObjectBreak: m_bRemove = true; break;

        case State::DogCrouch: force(State::DogLeap); break;
        case State::DogLeap:
            // Set before the next state is chosen, so the rest counts from the landing, whether
            // the dog then attacks or walks.
            m_fSkillTimer = kDogRestSeconds;
            attackOrWalk();
            break;

        case State::GuardAttack1:
        case State::GuardAttack2: guardAttackOrWalk(); break;
        case State::GuardEquip:
        case State::GuardEquipAttack: force(State::GuardEquipWalk); break;

        case State::TeacherChange:
            // Both timers are loaded before the state is entered, so the phase does not begin with
            // values left over from an earlier one. ToEgg does the same for the egg.
            m_fPhaseTimer = kTeacherSpiders;
            m_fCallInterval = 0;
            force(State::TeacherTroops);
            break;
        case State::ToEgg:
            m_fPhaseTimer = kEggSeconds;
            force(State::Egg);
            break;
        case State::ExitEgg: hatch(); break;
        case State::Split:
            // Turns the enemy to the hero before it walks; scattering comes last, when it is
            // already in Walk.
            findHero(false);
            force(State::Walk);
            scatterAfterHatching();
            break;

        // Takes whatever is not listed above, including the remaining boss skills, so a new state
        // that needs its own follow-up must get a case.
        default: finishBossSkill(); break;
    }
}

void Enemy::finishEntry() {
    force(walkState());
    using enum EnemyType;
    // Bosses 2, 3, 4 and 6 are not in this list and enter without the stage effect.
    const bool heavy = type() == Splitter || type() == Shield || type() == Boss1 || type() == Boss5;
    if (heavy) live::stage().doZhengPingLittle();
}

// Also read by bHurtHero, which uses the result to keep boss 6 from attacking by touch in its
// first form.
Enemy::State Enemy::walkState() const {
    return type() == EnemyType::Boss6 && !m_bSecondForm ? State::Boss6Walk : State::Walk;
}

// Boss 4 and the guard have their own follow-ups and must be sorted out first. For the others
// swings chain: as long as the hero is within reach, Attack is forced again, and otherwise the
// enemy goes back to its walk.
void Enemy::attackOrWalk() {
    if (type() == EnemyType::Boss4) {
        restBoss4();
    } else if (type() == EnemyType::Guard) {
        guardAttackOrWalk();
    } else {
        force(bHurtHero() ? State::Attack : walkState());
    }
}
