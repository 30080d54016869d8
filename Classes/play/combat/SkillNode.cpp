/*
 * Plays a buff's animation and, for the timed kinds, counts frame time until endBuff clears the
 * matching stage flag and the node leaves its parent.
 */
#include "combat/SkillNode.h"

#include "combat/Battle.h"
#include "combat/Hero.h"

namespace {

// In the order of SkillNode::Kind.
constexpr const char* kAnimations[] = {"die", "god", "fastest", "dubleattack", "lv"};

}  // namespace

bool SkillNode::init(Kind kind, float seconds) {
    m_eKind = kind;
    m_fDuration = seconds;
    // Kind starts at 1, so MaxSpeed, which is 3, picks index 2, "fastest".
    m_pAnim =
        battle::addAnimation(*this, *this, "skill", kAnimations[toInt(kind) - toInt(Kind::UnlimitedAmmo)]);
    if (kind != Kind::Heal) scheduleUpdate();
    return true;
}

void SkillNode::update(float dt) {
    m_fElapsed += dt;
    // addLastTime moves this limit: 10 seconds plus 10 more end at 20, whatever has already
    // elapsed.
    if (m_fElapsed < m_fDuration) return;
    endBuff();
    removeFromParent();
}

void SkillNode::endBuff() const {
    StageScene& stage = live::stage();
    if (m_eKind == Kind::UnlimitedAmmo) stage.m_bBleachMode = false;
    if (m_eKind == Kind::GodMode) stage.m_bGodMode = false;
    if (m_eKind == Kind::MaxSpeed) {
        stage.m_bMaxSpeed = false;
        live::hero().normalSpeed();
    }
}

void SkillNode::KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) {
    removeFromParent();
}
