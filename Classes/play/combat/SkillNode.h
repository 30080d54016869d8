#pragma once

#include "combat/ActionSprite.h"
#include "extension/animation/KeyFrameEventProtocol.h"
#include "extension/animation/QelAnimation.h"

/// The look of a timed buff on the hero. It counts the buff's time and ends the buff with it.
class SkillNode : public ActionSprite, public KeyFrameEventProtocol {
public:
    /// Heal is not timed: it ends at its animation's key frame.
    enum class Kind { UnlimitedAmmo = 1, GodMode, MaxSpeed, DoubleAttack, Heal };

    static eng::RefPtr<SkillNode> create(Kind kind, float seconds) {
        return eng::make<SkillNode>(kind, seconds);
    }
    bool init(Kind kind, float seconds);

    void addLastTime(float seconds) { m_fDuration += seconds; }
    void update(float dt) override;
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override;
    void animationDone(const QelSpriteNode*) override {}

    QelSpriteNode* getm_pAnim() const { return m_pAnim.get(); }
    void setm_pAnim(eng::RefPtr<QelSpriteNode> value) { m_pAnim = std::move(value); }

private:
    void endBuff() const;

    eng::RefPtr<QelSpriteNode> m_pAnim;
    Kind m_eKind = Kind::Heal;
    float m_fElapsed = 0;
    float m_fDuration = 0;
};
