// What an enemy starts to show as it enters each state. Its art faces left and has a back and a front view;
// the misspelt names are those of the animation files.
#include "combat/Battle.h"
#include "combat/Enemy.h"

namespace {

// Any facing other than the two upper quadrants counts as down.
bool facesUp(EightDirection facing) {
    return facing == EightDirection::QuadrantUpLeft || facing == EightDirection::QuadrantUpRight;
}

bool facesRight(EightDirection facing) {
    return facing == EightDirection::QuadrantUpRight || facing == EightDirection::QuadrantDownRight;
}

}  // namespace

// Loop passes 0 as the count and the other modes 1; OnceAndHold alone passes false as the last
// argument. The flip is not touched, so a direct call keeps the mirroring of the state before.
void Enemy::play(const char* animation, Play how) {
    m_pAnim->runAnimation(animation, how == Play::Loop ? 0 : 1, how != Play::OnceAndHold);
}

void Enemy::playUnmirrored(const char* animation, Play how) {
    // The state before may have left the picture mirrored, so the flip is cleared explicitly.
    m_pAnim->setFlipX(false);
    play(animation, how);
}

// Facing QuadrantUpRight, a walk plays "walk_up" mirrored; facing QuadrantDownLeft, it plays
// "walk_down" as drawn.
void Enemy::playFacing(const char* facingUp, const char* facingDown, Play how) {
    m_pAnim->setFlipX(facesRight(m_eDirection));
    play(facesUp(m_eDirection) ? facingUp : facingDown, how);
}

// The facing stays on the hero while the picture turns its back on him.
void Enemy::playRetreat(const char* facingUp, const char* facingDown) {
    playFacing(facingUp, facingDown, Play::Loop);
    // Must follow playFacing, which sets the flip for the normal case. Callers also pass the two
    // views swapped: boss 3 facing down right plays "walk_up" unmirrored and so looks up left, the
    // exact opposite.
    m_pAnim->setFlipX(!facesRight(m_eDirection));
}

// Every walker.

void Enemy::changeTo_out() {
    playUnmirrored("out", Play::OnceAndHold);
    if (isBoss(type())) battle::playSound("boss_out");
}

void Enemy::changeTo_walk() {
    // Entered again whenever changeDir finds a new quadrant, which is how a turning walker changes
    // its view.
    playFacing("walk_up", "walk_down", Play::Loop);
}

void Enemy::changeTo_atack() {
    playFacing("attack_up", "attack_down");
}

void Enemy::changeTo_Hurt() {
    playFacing("hurt_up", "hurt_down");
}

void Enemy::changeTo_HitBack() {
    playFacing("hurt_out_up", "hurt_out_down");
}

void Enemy::changeTo_disappear() {
    // Keeps the flip set earlier, so a body that died mirrored does not jump round as it fades
    // into this state.
    play("disappear", Play::Loop);
}

// Breakable objects.

void Enemy::changeTo_nomove_stand() {
    play("stand", Play::Loop);
}

void Enemy::changeTo_nomove_hurt() {
    // The hit on an object is shown by the file named "attack"; when it has played, animationDone
    // puts the object back to standing.
    play("attack", Play::Once);
}

// The dog.

void Enemy::changeTo_dogprepare() {
    playFacing("attention_down", "attention_up");
}

void Enemy::changeTo_dogjump() {
    playFacing("jump_down", "jump_up");
}

// The guard.

void Enemy::changeTo_B_GUARD_attack1() {
    playFacing("attack_up_01", "attack_down_01");
}

void Enemy::changeTo_B_GUARD_attack2() {
    playFacing("attack_up_02", "attack_down_02");
}

void Enemy::changeTo_B_GUARD_EQUIP() {
    playFacing("max_up", "max_down");
}

void Enemy::changeTo_B_GUARD_EQUIPWALK() {
    playFacing("max_walk_up", "max_walk_down", Play::Loop);
}

void Enemy::changeTo_B_GUARD_EQUIPATTACK() {
    // Both swings belong to the same state, so animationDone treats them alike and the choice is
    // made anew on each entry.
    if (battle::coinFlip()) {
        playFacing("max_attack_up_01", "max_attack_down_01");
    } else {
        playFacing("max_attack_up_02", "max_attack_down_02");
    }
}

void Enemy::changeTo_B_GUARD_UNLOAD() {
    playFacing("maxback_up", "maxback_down");
}

// The teachers.

void Enemy::changeTo_B_Teacher_Change() {
    playUnmirrored("bianshen_1");
}

void Enemy::changeTo_B_Teacher_Troops() {
    // One view serves both up and down, but it is still mirrored when the enemy faces right.
    playFacing("men", "men", Play::Loop);
}

void Enemy::changeTo_B_Teacher_Resume() {
    playFacing("bianshen_2", "bianshen_2");
}

void Enemy::changeTo_B_Teacher_ToEgg() {
    // Plays once; animationDone then sets the egg timer and moves on to the looping Egg state.
    playFacing("paxia_up", "paxia_down");
}

void Enemy::changeTo_B_Teacher_Egg() {
    playFacing("baochi_up", "baochi_down", Play::Loop);
}

void Enemy::changeTo_B_Teacher_ExitEgg() {
    playFacing("qilai_up", "qilai_down");
}

void Enemy::changeTo_B_Teacher_FenLie() {
    playUnmirrored("fenlie");
}

// The bosses.

void Enemy::changeTo_BOSS1_prepare() {
    // The last picture is held, so nothing changes on screen until another state is entered.
    playFacing("prepare_up", "prapare_down", Play::OnceAndHold);
}

void Enemy::changeTo_BOSS1_skill() {
    playFacing("attack2_up", "attack_2down");
}

void Enemy::changeTo_BOSS2_skill() {
    playUnmirrored("spaill_attack");
}

void Enemy::changeTo_Boss3_skill1() {
    playFacing("skill1_up", "skill1_down");
}

void Enemy::changeTo_Boss3_skill2() {
    playUnmirrored("attack2");
    // The skill goes off on entry, not when the animation has played, so entering the state again
    // sets it off again. Boss 4's second and third skills work the same way.
    do_Boss3Skill2();
}

void Enemy::changeTo_Boss3_walkback() {
    // The names are swapped on purpose: playRetreat needs the view opposite to the facing.
    playRetreat("walk_down", "walk_up");
}

void Enemy::changeTo_Boss4_stand() {
    playUnmirrored("stand", Play::Loop);
}

void Enemy::changeTo_Boss4_skill1() {
    playUnmirrored("attak_1");
}

void Enemy::changeTo_Boss4_skill2() {
    playUnmirrored("attak_2");
    do_Boss4Skill2();
}

void Enemy::changeTo_Boss4_skill3() {
    playUnmirrored("attak_3");
    do_Boss4Skill3();
}

void Enemy::changeTo_Boss5_Run() {
    // The higher speed that goes with this animation is set in changeAction, not here.
    playFacing("run_up", "run_down", Play::Loop);
}

void Enemy::changeTo_Boss5_skill1() {
    playFacing("attack2_up", "attack2_down");
}

void Enemy::changeTo_Boss5_Skill2() {
    // Loops in a state that isUninterruptible lists, so it takes a forced change to end it.
    playUnmirrored("skill", Play::Loop);
}

void Enemy::changeTo_Boss6_walk1() {
    // The first form has a walk of its own; walkState chooses between this and changeTo_walk.
    playFacing("walk_up1", "walk_down1", Play::Loop);
}

void Enemy::changeTo_Boss6_walkback() {
    playRetreat("walk_down1", "walk_up1");
}

void Enemy::changeTo_Boss6_die1() {
    playUnmirrored("die1");
}

void Enemy::changeTo_Boss6_bianshen() {
    playUnmirrored("bianshen");
}

void Enemy::changeTo_Boss6_skill1() {
    playFacing("skill1_up", "skill1_down");
}

void Enemy::changeTo_Boss6_skill2() {
    // Easy to confuse with the first skill: there the digit follows "skill", here it ends the
    // name.
    playFacing("skill_up1", "skill_down1");
}

void Enemy::changeTo_Boss6_skill3() {
    // One view is used whatever the facing, despite the "up" in its name.
    playUnmirrored("attack2_up");
}
