// The hits that an enemy takes and deals.
#include <algorithm>

#include "combat/Battle.h"
#include "combat/Enemy.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "stage/HudLayer.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace {

constexpr float kAttackBuffBonus = 0.5F;
constexpr float kSecondHeroBonus = 0.15F;
// Raises the blows the armoured guard deals; the halving of those it takes is done in
// changeToHurt().
constexpr float kGuardArmourBonus = 0.3F;
constexpr float kGuardArmourSeconds = 15;
constexpr float kFlashSeconds = 0.1F;
constexpr int kEggCount = 3;  // how often the sp teacher comes back
constexpr float kMapEdge = 5;
constexpr float kShotSpeed = 3;

}  // namespace

eng::Rect Enemy::attackBox() const {
    return battle::redBox(*m_pAnim, *this);
}

eng::Rect Enemy::bodyBox() const {
    return battle::greenBox(*m_pAnim, *this);
}

// Refreshes the green box only. The stored red one is renewed by strike() and bulletZombieShoot()
// when a blow needs it.
void Enemy::updateTwoBoundingBox() {
    m_rGreenRect = bodyBox();
}

bool Enemy::isAtMapEdge() const {
    const eng::Vec2 at = position();
    return at.x < kMapEdge || at.y < kMapEdge || at.x > StageScene::m_FMapWidth - kMapEdge ||
           at.y > StageScene::m_FMapHeight - kMapEdge;
}

bool Enemy::isDying() const {
    return m_bRemove || isIn({State::Die, State::Disappear, State::ObjectBreak});
}

bool Enemy::isTransforming() const {
    return isIn({State::Boss6FirstDeath, State::Boss6Transform});
}

bool Enemy::bCanNotHurt() const {
    return isDying() || isTransforming() || isIn({State::Waiting, State::Enter}) || isAtMapEdge();
}

// Relies on the order of the State enum: any state placed between these two counts as armoured.
// isEgg() and isShielded() depend on the order in the same way.
bool Enemy::isGuardEquipped() const {
    return m_eCurActionState >= State::GuardEquip && m_eCurActionState <= State::GuardUnload;
}

bool Enemy::isEgg() const {
    return m_eCurActionState >= State::ToEgg && m_eCurActionState <= State::ExitEgg;
}

bool Enemy::isShielded() const {
    return isGuardEquipped() || isEgg() ||
           (m_eCurActionState >= State::TeacherChange && m_eCurActionState <= State::TeacherResume);
}

// A bullet is worth what the gun in hand is worth when it lands, whichever gun fired it.
float Enemy::baseDamage(BulletType source) {
    const GameWorld& world = *GameWorld::shared();
    // Returning here keeps skill damage out of the doubling below.
    if (source == BulletType::Skill) return world.getCurSkillUpdateValue(SkillValue::kBombDamage);
    const float damage = world.getValueOfGunAttribute(live::weapons().getCurGunType(), GunAttribute::Hurt);
    return live::stage().m_bBleachMode ? damage * 2 : damage;
}

void Enemy::changeToHurt(BulletType source) {
    if (bCanNotHurt()) return;
    // Must be stored before alter_m_nHP(), since hasHpPassed() compares the health before and
    // after the hit.
    m_nPreHP = m_nHP;

    const bool critical = battle::percentChance(live::hero().getBaoji());
    if (critical) showPromptOnBody(PromptKind::CriticalHit, 0);
    // An egg loses no health, though a critical hit on it still shows its prompt.
    if (isEgg()) return;

    // With a base of 10, the attack box gives 15, a critical hit 30, a shield 15 and the second
    // hero 17.25. Health then drops by 17, as the fraction is cut off.
    float damage = baseDamage(source);
    if (live::stage().isHasAutoSkill(PropKind::AttackBox)) damage += damage * kAttackBuffBonus;
    if (critical) damage *= 2;
    if (isShielded()) damage /= 2;
    if (GameWorld::shared()->m_nPlayInfo[1] == HeroState::kChosen) damage += damage * kSecondHeroBonus;

    alter_m_nHP(-static_cast<int>(damage));
    // aiBoss_4() answers with spikes once this sum reaches a fifth of full health, and then clears
    // it.
    if (isBoss(type())) m_fHurtSinceReaction += damage;
    reactToHit();
    // If the hit has set off the transformation, the bar and the damage number are left out.
    if (isTransforming()) return;

    m_pHP_green->setScaleX(hpFraction());
    showPromptOnBody(PromptKind::EnemyDamage, static_cast<int>(damage));
}

// The first matching branch wins, so a hit that opens a new phase starts that state and skips the
// flash.
void Enemy::reactToHit() {
    const bool newPhase = isHpFromPass70() || isHpFromPass40() || isHpFromPass10();
    if (type() == EnemyType::Guard && newPhase) {
        m_fPhaseTimer = kGuardArmourSeconds;
        force(State::GuardEquip);
    } else if (type() == EnemyType::Teacher && newPhase) {
        force(State::TeacherChange);
    } else if (m_nHP > 0 && isBreakable(type())) {
        force(State::ObjectHit);
    } else if (m_nHP > 0) {
        m_fHurtTintTime = type() == EnemyType::Guard ? kFlashSeconds / 2 : kFlashSeconds;
    } else if (type() == EnemyType::SpTeacher && m_nVariationCount < kEggCount) {
        // The count rises before each egg, so health can run out three times without death and the
        // fourth time kills.
        ++m_nVariationCount;
        showHPBar(false);
        force(State::ToEgg);
    } else {
        kill();
        if (isBigKind()) GameTask::shared()->updateData(TodayTaskKind::BossKill);
    }
}

// True only for the hit that crosses the mark. With 200 at most and a fraction of 0.7 the mark is
// 140: going from 150 to 140 counts, from 140 to 130 does not.
bool Enemy::hasHpPassed(float fraction) const {
    const float threshold = static_cast<float>(m_nHPMAX) * fraction;
    return static_cast<float>(m_nPreHP) > threshold && static_cast<float>(m_nHP) <= threshold;
}

void Enemy::alter_m_nHP(int delta) {
    // Clamping makes an overkill end at exactly 0: 5 left and a loss of 17 give 0, not -12.
    m_nHP = std::clamp(m_nHP + delta, 0, m_nHPMAX);
    if (isBoss(type())) live::hud().setBossHpPercent(hpFraction());
}

void Enemy::hurtActionCallBack() {
    // Swaps white and red on each call; any other colour turns white first.
    tint(m_pAnim->color() == eng::kWhite ? battle::kHurtRed : eng::kWhite);
}

// Blows and shots are timed by the animation's key frames. The boss skills listed here fire and
// return, so they do not also strike.
void Enemy::KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) {
    switch (m_eCurActionState) {
        // The hidden body's animation runs on in these, but must not land a blow.
        case State::Waiting:
        case State::Die: return;
        case State::Boss3Skill1:
        case State::Boss6Skill1: do_Boss3Skill1(); return;
        case State::Boss3Skill2: do_Boss3Skill2(); return;
        case State::Boss6Skill2: do_Boss6_skill2(); return;
        default: break;
    }

    if (type() == EnemyType::Barrel) {
        live::stage().do_strongBoom(attackBox(), false);
        return;
    }
    if (type() == EnemyType::Shield && m_eCurActionState == State::Enter) live::stage().doZhengPing();
    // Armour adds 30 percent: a blow of 10 becomes 13.
    strike(isGuardEquipped() ? m_fHurtHPToHero + m_fHurtHPToHero * kGuardArmourBonus : m_fHurtHPToHero);
    // The bullet zombie shoots on top of the strike, so one key frame can hurt at close range and
    // send a bullet too.
    if (type() == EnemyType::BulletZombie) bulletZombieShoot();
}

void Enemy::strike(float damage) {
    m_rRedRect = attackBox();
    Hero& hero = live::hero();
    if (m_rRedRect.intersects(hero.getm_rBodyGreenRect())) hero.do_Hurt(damage);
}

void Enemy::bulletZombieShoot() {
    m_rRedRect = attackBox();
    const eng::Vec2 muzzle = battle::topLeft(m_rRedRect);
    // Aims from the muzzle, not from the body's position, so the line of fire starts where the
    // bullet does.
    const float aim = (live::hero().position() - muzzle).angle();
    live::weapons().createAPaoTaB(muzzle, &live::map(), m_fHurtHPToHero, aim, kShotSpeed);
}
