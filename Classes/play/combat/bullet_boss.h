#pragma once

#include "combat/ActionSprite.h"
#include "extension/animation/KeyFrameEventProtocol.h"
#include "extension/animation/QelAnimation.h"

enum class BossAreaKind : int { Acid, Fire, Spikes };

/// A boss's area attack: a marked spot that erupts after a delay. It puts itself on the map and takes
/// itself off again.
/// Nothing in the game calls recycle.
class bullet_boss : public ActionSprite, public KeyFrameEventProtocol {
public:
    static eng::RefPtr<bullet_boss> create(BossAreaKind kind, eng::Vec2 point, float delay) {
        return eng::make<bullet_boss>(kind, point, delay);
    }
    bool init(BossAreaKind kind, eng::Vec2 point, float delay);

    void recycle();
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override;
    void animationDone(const QelSpriteNode*) override;

    QelSpriteNode* getm_pAnim() const { return m_pAnim.get(); }
    void setm_pAnim(eng::RefPtr<QelSpriteNode> value) { m_pAnim = std::move(value); }

private:
    enum class State { Waiting, Firing };

    void addSelf();

    eng::RefPtr<QelSpriteNode> m_pAnim;
    State m_nState = State::Waiting;
};
