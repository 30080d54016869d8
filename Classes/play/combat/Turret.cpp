/*
 * Drives a turret through its states: Waiting, Showing, then Ready and Attacking in turn until it
 * is Dead. update starts the show and attack animations, and animationDone brings both back to
 * Ready, where the range is tested again. The shot itself leaves at an animation key frame. Damage
 * counts only in Ready and Attacking.
 */
#include "combat/Turret.h"

#include "combat/Battle.h"
#include "level/MissionManager.h"
#include "state/GameWorld.h"

namespace {

constexpr float kBarHeight = 50;
constexpr float kAttackBuffBonus = 0.3F;
constexpr float kFlashSeconds = 0.2F;

}  // namespace

bool Turret::init(const std::string& name) {
    if (!GameWorld::shared()->setTurretInfo(name, this)) return false;
    m_pAnim = battle::addAnimation(*this, *this, "paotai_zombie", "init");
    activeThisTurret(0.5F);
    initHPRect();
    return true;
}

void Turret::initHPRect() {
    m_pHP_red1 = eng::Sprite::create("uiButtonInGame/image_2656.png");
    m_pHP_green1 = eng::Sprite::create("uiButtonInGame/image_2661.png");
    // Green lies over red and is scaled by the HP left, so red shows where health is lost.
    layOutHPBar(*m_pHP_red1, *m_pHP_green1, kBarHeight);
    addChild(m_pHP_red1, 0);
    addChild(m_pHP_green1, 1);
}

void Turret::activeThisTurret(float delayFrames) {
    m_fActiveDelay = delayFrames;
    m_nTurretState = TurretState::Waiting;
}

void Turret::update(float dt) {
    updateTwoBoundingBox();
    m_fHurtRedTime -= dt;
    tint(m_fHurtRedTime > 0 || m_nBaLight == 1 ? battle::kHurtRed : eng::kWhite);

    if (m_nTurretState == TurretState::Waiting) {
        // Counts calls of update, not seconds: a delay of 3 shows the turret on the third call,
        // and init's 0.5 on the first.
        if (--m_fActiveDelay > 0) return;
        m_pAnim->runAnimation("show", 1, true);
        m_nTurretState = TurretState::Showing;
    } else if (m_nTurretState == TurretState::Ready) {
        m_fHurtRedTime = 0;
        if (distanceToHero() >= static_cast<float>(m_nAttackDis)) return;
        m_pAnim->runAnimation("attack", 1, true);
        m_nTurretState = TurretState::Attacking;
    }
}

void Turret::animationDone(const QelSpriteNode*) {
    // The end of "die" stops here too, so a destroyed turret never stands up again.
    if (m_nTurretState != TurretState::Attacking && m_nTurretState != TurretState::Showing) return;
    m_pAnim->runAnimation("stand", 0, true);
    m_nTurretState = TurretState::Ready;
}

void Turret::KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) {
    if (live::stage().getm_nGameState() == StageState::Running) bulletZombieShoot();
}

bool Turret::bCanNotHurtPT() const {
    const bool exposed = m_nTurretState == TurretState::Ready || m_nTurretState == TurretState::Attacking;
    return !exposed || m_bRemove || isAtMapEdge();
}

// Simpler than a zombie's rule: no critical hits and a smaller gain from the attack buff.
void Turret::changeToHurt(BulletType source) {
    if (bCanNotHurtPT()) return;
    float damage = baseDamage(source);
    if (live::stage().isHasAutoSkill(PropKind::AttackBox)) damage += damage * kAttackBuffBonus;

    m_nPreHP = m_nHP;
    // The cast drops the fraction: 10 HP less 9.5 damage leaves 0.5, stored as 0, and the turret
    // dies.
    m_nHP = static_cast<int>(static_cast<float>(m_nHP) - damage);
    showPromptOnBody(PromptKind::EnemyDamage, static_cast<int>(damage));
    m_pHP_green1->setScaleX(hpFraction());
    if (m_nHP > 0) {
        m_fHurtRedTime = kFlashSeconds;
    } else {
        die();
    }
}

void Turret::die() {
    // Set first, as bCanNotHurtPT then turns away further hits and the rewards below are given
    // once.
    m_nTurretState = TurretState::Dead;
    m_pHP_red1->setVisible(false);
    m_pHP_green1->setVisible(false);
    randomCreateProp();
    m_pAnim->runAnimation("die", 1, false);
    live::missions().sendDestroy(1);
    live::stage().doZhengPingBig();
}
