#pragma once

#include "combat/Enemy.h"

enum class TurretState : int { Built, Waiting, Attacking, Dead, Ready, Showing };

/// A fixed gun emplacement that shoots at a hero within its range. It stays on the map when destroyed.
class Turret : public Enemy {
public:
    /// `name` keys its stats in the enemy table.
    static eng::RefPtr<Turret> create(const std::string& name) { return eng::make<Turret>(name); }
    bool init(const std::string& name);

    /// Makes the turret show itself after `delayFrames`.
    void activeThisTurret(float delayFrames);
    void update(float dt) override;
    /// PT stands for paotai, turret.
    bool bCanNotHurtPT() const;
    void changeToHurt(BulletType source) override;
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override;
    void animationDone(const QelSpriteNode*) override;

    TurretState getm_nTurretState() const { return m_nTurretState; }
    void setm_nTurretState(TurretState value) { m_nTurretState = value; }
    eng::Sprite* getm_pHP_red1() const { return m_pHP_red1.get(); }
    void setm_pHP_red1(eng::RefPtr<eng::Sprite> value) { m_pHP_red1 = std::move(value); }
    eng::Sprite* getm_pHP_green1() const { return m_pHP_green1.get(); }
    void setm_pHP_green1(eng::RefPtr<eng::Sprite> value) { m_pHP_green1 = std::move(value); }

    int m_nAttackDis = 0;

private:
    void initHPRect();
    void die();

    eng::RefPtr<eng::Sprite> m_pHP_red1;
    eng::RefPtr<eng::Sprite> m_pHP_green1;
    TurretState m_nTurretState = TurretState::Built;
    float m_fHurtRedTime = 0;
    float m_fActiveDelay = 0;
};
