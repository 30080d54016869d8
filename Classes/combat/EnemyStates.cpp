// The enemies' state machine: what each state shows, and what follows when that has played.
#include <algorithm>

#include "combat/Battle.h"
#include "combat/Enemy.h"

namespace {

using State = ActionState_Enemy;

// Enemy art faces left; mirroring turns it to the right.
enum class Mirror { FacingRight, FacingLeft, Never, Unchanged };

}  // namespace

// One row of the table in lookOf. A row that gives just the two names plays once and is mirrored
// when the enemy faces right.
struct Enemy::StateLook {
    State state;
    const char* backView;   // facing up the screen
    const char* frontView;  // facing down
    Play how = Play::Once;
    Mirror mirror = Mirror::FacingRight;
};

// Null for a state without a row. Die and GuardEquipAttack are such states: enterState starts what
// they show by other means.
const Enemy::StateLook* Enemy::lookOf(State state) {
    // The misspelt names are those of the animation files.
    static constexpr StateLook kLooks[] = {
        {State::Walk, "walk_up", "walk_down", Play::Loop},
        {State::Attack, "attack_up", "attack_down"},
        {State::Hurt, "hurt_up", "hurt_down"},
        {State::Disappear, "disappear", "disappear", Play::Loop, Mirror::Unchanged},
        {State::HitBack, "hurt_out_up", "hurt_out_down"},
        {State::DogCrouch, "attention_down", "attention_up"},
        {State::DogLeap, "jump_down", "jump_up"},
        {State::Boss1Charge, "attack2_up", "attack_2down"},
        {State::Boss1Prepare, "prepare_up", "prapare_down", Play::OnceAndHold},
        {State::Boss2Skill, "spaill_attack", "spaill_attack", Play::Once, Mirror::Never},
        {State::Boss3Skill1, "skill1_up", "skill1_down"},
        {State::Boss3Skill2, "attack2", "attack2", Play::Once, Mirror::Never},
        {State::Boss3WalkBack, "walk_down", "walk_up", Play::Loop, Mirror::FacingLeft},
        {State::Boss4Stand, "stand", "stand", Play::Loop, Mirror::Never},
        {State::Boss4Skill1, "attak_1", "attak_1", Play::Once, Mirror::Never},
        {State::Boss4Skill2, "attak_2", "attak_2", Play::Once, Mirror::Never},
        {State::Boss4Skill3, "attak_3", "attak_3", Play::Once, Mirror::Never},
        {State::Boss5Run, "run_up", "run_down", Play::Loop},
        {State::Boss5Skill1, "attack2_up", "attack2_down"},
        {State::Boss5Skill2, "skill", "skill", Play::Loop, Mirror::Never},
        {State::Boss6Walk, "walk_up1", "walk_down1", Play::Loop},
        {State::Boss6WalkBack, "walk_down1", "walk_up1", Play::Loop, Mirror::FacingLeft},
        {State::Boss6FirstDeath, "die1", "die1", Play::Once, Mirror::Never},
        {State::Boss6Transform, "bianshen", "bianshen", Play::Once, Mirror::Never},
        {State::Boss6Skill1, "skill1_up", "skill1_down"},
        {State::Boss6Skill2, "skill_up1", "skill_down1"},
        {State::Boss6Skill3, "attack2_up", "attack2_up", Play::Once, Mirror::Never},
        {State::GuardAttack1, "attack_up_01", "attack_down_01"},
        {State::GuardAttack2, "attack_up_02", "attack_down_02"},
        {State::GuardEquip, "max_up", "max_down"},
        {State::GuardEquipWalk, "max_walk_up", "max_walk_down", Play::Loop},
        {State::GuardUnload, "maxback_up", "maxback_down"},
        {State::TeacherChange, "bianshen_1", "bianshen_1", Play::Once, Mirror::Never},
        {State::TeacherTroops, "men", "men", Play::Loop},
        {State::TeacherResume, "bianshen_2", "bianshen_2"},
        {State::ToEgg, "paxia_up", "paxia_down"},
        {State::Egg, "baochi_up", "baochi_down", Play::Loop},
        {State::ExitEgg, "qilai_up", "qilai_down"},
        {State::Split, "fenlie", "fenlie", Play::Once, Mirror::Never},
        {State::Enter, "out", "out", Play::OnceAndHold, Mirror::Never},
        {State::ObjectHit, "attack", "attack", Play::Once, Mirror::Unchanged},
        {State::ObjectBreak, "brock", "brock", Play::OnceAndHold, Mirror::Unchanged},
        {State::ObjectStand, "stand", "stand", Play::Loop, Mirror::Unchanged},
    };
    const auto* look = std::ranges::find(kLooks, state, &StateLook::state);
    return look != std::end(kLooks) ? look : nullptr;
}

// While this holds, changeAction drops every request that is not forced, so an attack plays to its
// end. That is why the steps that follow in animationDone go through force.
bool Enemy::isUninterruptible() const {
    return isDying() ||
           isIn({State::Attack, State::GuardAttack1, State::GuardAttack2, State::GuardEquipAttack,
                 State::Boss3Skill1, State::Boss5Skill2, State::Boss6Skill3});
}

bool Enemy::isIn(std::initializer_list<State> states) const {
    return std::ranges::find(states, m_eCurActionState) != states.end();
}

// An unforced request for the state and direction already in place does nothing, so asking for the
// same walk again does not restart its animation. A forced one starts it over.
void Enemy::changeAction(State state, EightDirection direction, bool force) {
    if (!force && (isUninterruptible() || (state == m_eCurActionState && direction == m_eDirection))) return;

    // However boss 5's run ends, its speed ends with it.
    constexpr float kRunSpeedFactor = 3;
    // This must run before m_eCurActionState is overwritten, since the second branch asks which
    // state is being left. The run's speed is taken from the base speed, so forcing the run twice
    // does not multiply it twice: a base of 40 gives 120 both times, and 40 again afterwards.
    if (state == State::Boss5Run) {
        m_fMoveSpeed = m_fBaseSpeed * kRunSpeedFactor;
    } else if (m_eCurActionState == State::Boss5Run) {
        m_fMoveSpeed = m_fBaseSpeed;
    }
    m_eCurActionState = state;

    // These types turn to the hero for everything but State::Walk, and the direction passed in is
    // then not used. Boss6Walk is a state of its own, so it counts among the others here.
    const bool shoots =
        type() == EnemyType::BulletZombie || type() == EnemyType::Boss3 || type() == EnemyType::Boss6;
    if (shoots && state != State::Walk) {
        getDirToHero();
    } else {
        m_eDirection = direction;
    }
    // Comes last because show reads both the new state and the new direction.
    enterState();
}

// The table's animation starts first, then comes whatever the state needs beyond it.
void Enemy::enterState() {
    if (const StateLook* look = lookOf(m_eCurActionState)) show(*look);

    switch (m_eCurActionState) {
        case State::Die: changeTo_Die(); break;
        case State::ObjectBreak: changeTo_nomove_die(); break;
        case State::Boss3Skill2: do_Boss3Skill2(); break;
        case State::Boss4Skill2: do_Boss4Skill2(); break;
        case State::Boss4Skill3: do_Boss4Skill3(); break;
        case State::GuardEquipAttack:
            // The table holds one pair of names for a state, so an attack that picks between two
            // pairs is started here.
            if (battle::coinFlip()) {
                playFacing("max_attack_up_01", "max_attack_down_01");
            } else {
                playFacing("max_attack_up_02", "max_attack_down_02");
            }
            break;
        case State::Enter:
            if (isBoss(type())) battle::playSound("boss_out");
            break;
        default: break;
    }
}

void Enemy::show(const StateLook& look) {
    using enum EightDirection;
    const bool up = m_eDirection == QuadrantUpLeft || m_eDirection == QuadrantUpRight;
    const bool right = m_eDirection == QuadrantUpRight || m_eDirection == QuadrantDownRight;
    play(up ? look.backView : look.frontView, look.how);
    if (look.mirror != Mirror::Unchanged) {
        // With FacingRight the art is flipped for the two right quadrants, with FacingLeft for the
        // two left ones, as when a boss walks backwards. Never equals neither, so it always clears
        // the flip an earlier state may have left; Unchanged does not get here and keeps it.
        m_pAnim->setFlipX(look.mirror == (right ? Mirror::FacingRight : Mirror::FacingLeft));
    }
}

// For names chosen at run time: the look's defaults apply, so it plays once and is mirrored to the
// right.
void Enemy::playFacing(const char* backView, const char* frontView) {
    show({m_eCurActionState, backView, frontView});
}

void Enemy::play(const char* animation, Play how) {
    m_pAnim->runAnimation(animation, how == Play::Loop ? 0 : 1, how != Play::OnceAndHold);
}

// Picks what follows from the state whose animation has ended. Timers are set before the next
// state is entered, so that it starts with its own values and not those of the last phase.
void Enemy::animationDone(const QelSpriteNode*) {
    switch (m_eCurActionState) {
        case State::Enter: finishEntry(); break;
        case State::Attack:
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
            // The Disappear look leaves the flip alone, so the body keeps the side it died on. The
            // enemy is then flagged and not deleted, because this code runs inside its own
            // animation callback.
            force(State::Disappear);
            if (type() == EnemyType::Splitter) do_fenlie();
            m_bRemove = true;
            break;

        case State::ObjectHit: force(State::ObjectStand); break;
        // A broken object goes straight to removal, without the Disappear state that a dying enemy
        // passes through.
        case State::ObjectBreak: m_bRemove = true; break;

        case State::DogCrouch: force(State::DogLeap); break;
        case State::DogLeap:
            // The dog's pause uses the same timer field that a boss sets to 0 after its attack.
            m_fSkillTimer = kDogRestSeconds;
            attackOrWalk();
            break;

        case State::GuardAttack1:
        case State::GuardAttack2: guardAttackOrWalk(); break;
        case State::GuardEquip:
        case State::GuardEquipAttack: force(State::GuardEquipWalk); break;

        case State::TeacherChange:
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
            findHero(false);
            force(State::Walk);
            scatterAfterHatching();
            break;

        // Every state without a case above comes here, boss skills such as Boss4Skill1 among them;
        // a new state does too until it gets a case.
        default: finishBossSkill(); break;
    }
}

void Enemy::finishEntry() {
    force(walkState());
    using enum EnemyType;
    const bool heavy = type() == Splitter || type() == Shield || type() == Boss1 || type() == Boss5;
    if (heavy) live::stage().doZhengPingLittle();
}

// Boss 6 has a walk of its own until its second form: "walk_up1" and "walk_down1" before, the
// common "walk_up" and "walk_down" after.
Enemy::State Enemy::walkState() const {
    return type() == EnemyType::Boss6 && !m_bSecondForm ? State::Boss6Walk : State::Walk;
}

// Boss 4 and the guard choose their next step by rules of their own. For the rest the change has
// to be forced: Attack is uninterruptible, so an enemy that has just attacked could otherwise
// neither strike again nor walk on.
void Enemy::attackOrWalk() {
    if (type() == EnemyType::Boss4) {
        restBoss4();
    } else if (type() == EnemyType::Guard) {
        guardAttackOrWalk();
    } else {
        force(bHurtHero() ? State::Attack : walkState());
    }
}
