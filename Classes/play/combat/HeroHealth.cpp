// The hero's hit points: taking damage, the warnings when they run low, and invincibility.
#include <algorithm>

#include "actions/Actions.h"
#include "combat/Battle.h"
#include "combat/Hero.h"
#include "combat/SkillButton.h"
#include "stage/HudLayer.h"

using namespace eng::act;

namespace {

constexpr float kBlinkBelow = 0.7F;
constexpr float kDangerBelow = 0.3F;
constexpr int kTagDangerBlink = 99768;

void flashScreenRed() {
    battle::addScreenOverlay("fullScreen01.png")
        ->runAction(sequence(scaleTo(0.1F, 1.02F), scaleTo(0.1F, 1), scaleTo(0.1F, 1.01F), fadeOut(0.2F),
                             removeSelf()));
}

}  // namespace

void Hero::do_Hurt(float damage) {
    StageScene& stage = live::stage();
    // Outside the running state, or while he is invincible, a hit has no effect at all: no dodge
    // roll, no prompt, no count.
    if (stage.getm_nGameState() != StageState::Running || isHeroHasAHeroState(kInvincible)) return;
    if (battle::percentChance(m_fDoge)) {
        showPromptOnBody(PromptKind::Dodge, 0);
        return;
    }

    stage.doZhengPing();
    // Halved before it is used, so that the loss and the prompt agree. The prompt drops the
    // fraction: a hit of 7 costs 3.5 and shows 3.
    if (stage.isHasAutoSkill(PropKind::DefenceBox)) damage /= 2;
    alter_m_nHP(-damage);
    showPromptOnBody(PromptKind::HeroDamage, static_cast<int>(damage));
    ++m_nHasGetHurtNum;

    if (m_fHP <= 0) {
        changeAction(ActionState_Hero::Die, m_eDirection, false);
        // Must come after alter_m_nHP, which may just have started the heartbeat for this very
        // hit.
        stopLoopingSounds();
        stage.do_GameFailed();
    } else {
        changeAction(ActionState_Hero::Hurt, m_eDirection, false);
        flashScreenRed();
    }
    live::hud().showHeroHealth();
}

void Hero::alter_m_nHP(float delta) {
    // The clamp makes death exactly 0 and keeps healing from passing the maximum. The maximum must
    // be above 0, since the share below divides by it.
    m_fHP = std::clamp(m_fHP + delta, 0.0F, m_fMaxHP);
    if (delta < 0) battle::playSound("hurt");

    const float health = m_fHP / m_fMaxHP;
    if (health < kDangerBelow) {
        if (!m_bLifeDanger) playLifeDangerEffect();
        live::hud().showTouchMe();
    } else if (health > kDangerBelow) {
        stopLifeDangerEffect();
    }
}

void Hero::doHPAction() {
    eng::Sprite* bar = live::hud().getm_pHP_green();
    if (m_fHP > m_fMaxHP * kBlinkBelow) {
        bar->stopAllActions();
        // Stopping the blink can leave the bar half faded, so its opacity is restored by hand.
        bar->setOpacity(255);
    } else if (!bar->actionByTag(kTagDangerBlink)) {
        bar->runAction(forever(sequence(fadeOut(0.3F), fadeIn(0.3F))), kTagDangerBlink);
    }
}

void Hero::playLifeDangerEffect() {
    // The old loop is stopped before its handle is overwritten, or nothing could stop it later.
    stopSound(m_nHeartSoundId);
    m_nHeartSoundId = battle::playSound("heart", true);
    m_bLifeDanger = true;

    SkillButton* healButton = live::hud().getaddHp();
    // The button may be absent, and the tag keeps a second blink from being stacked on the first.
    if (healButton && !healButton->actionByTag(kTagDangerBlink)) {
        healButton->runAction(forever(sequence(fadeTo(0.4F, 80), fadeIn(0.4F))), kTagDangerBlink);
    }
}

void Hero::stopLifeDangerEffect() {
    stopSound(m_nHeartSoundId);
    m_bLifeDanger = false;
}

void Hero::stopLoopingSounds() {
    StopStepSound();
    stopLifeDangerEffect();
}

void Hero::initAllHeroState() {
    m_fHeroStateTime = -1;
}

// The timer starts at -1, so the first grant of a level is a second short.
void Hero::addOneHeroState(int kind, float seconds) {
    // Grants add up: 5 seconds on top of 3 left make 8.
    if (kind == kInvincible) m_fHeroStateTime += seconds;
}

void Hero::updateHeroState(float dt) {
    // Counts down until it falls below 0 and then rests there.
    if (m_fHeroStateTime >= 0) m_fHeroStateTime -= dt;
}

bool Hero::isHeroHasAHeroState(int kind) const {
    return kind == kInvincible && m_fHeroStateTime > 0;
}
