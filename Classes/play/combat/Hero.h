#pragma once

#include <optional>

#include "combat/ActionSprite.h"
#include "extension/animation/KeyFrameEventProtocol.h"
#include "extension/animation/QelAnimation.h"
#include "extension/utils/ActionState_Hero.h"
#include "extension/utils/EightDirection.h"
#include "level/DropPointInfo.h"
#include "level/PropKind.h"
#include "scene/ProgressSprite.h"
#include "scene/Sprite.h"

namespace eng {
struct FrameEvent;
}

/// The player's actor: a body and a gun animation, steered by the sticks and ticked by the stage.
class Hero : public ActionSprite, public KeyFrameEventProtocol {
public:
    /// The one kind of timed state.
    static constexpr int kInvincible = 0;
    /// He turns to the nearest enemy within this, which is farther than most bullets fly.
    static constexpr float kAutoAimRange = 400;

    static eng::RefPtr<Hero> create() { return eng::make<Hero>(); }
    ~Hero() override;
    bool init();

    // Speed and equipment bonuses (Hero.cpp).
    void normalSpeed();
    void maxSpeed();
    void slowSpeed();
    void addSpeed(float speed);
    void addHpMax(float hp);
    /// Baoji is the critical-hit chance and doge the dodge chance, in percent. Both setters add.
    void setBaoji(float percent) { m_fBaoji += percent; }
    float getBaoji() const { return m_fBaoji; }
    void setDoge(float percent) { m_fDoge += percent; }
    /// Fills the reload bar to a fraction from 0 to 1.
    void updateAndBulletProgress(float fraction);

    // States, aiming and movement (HeroStates.cpp).
    void update(float dt) override;
    void changeAction(ActionState_Hero state, EightDirection direction, bool force);
    static EightDirection getDir_From_To_Point(float radians);
    /// The sector of an angle in degrees clockwise from the right (90 is down), or nothing on one of the
    /// eight bounds between two diagonal sectors: the four axis sectors take both their bounds, the
    /// twelve diagonal ones neither. The move stick keeps its last facing there.
    static std::optional<EightDirection> facingOfClockwiseDegrees(float degrees);
    /// Radians to the clockwise degrees of that table.
    static float clockwiseDegrees(float radians);
    /// Also turns the facing angle that way.
    EightDirection getDir_From_To_Point(eng::Vec2 from, eng::Vec2 to);
    void changeHeroPos(float dt);
    void checkCollidesToAddPos(eng::Vec2 step);
    void rightGunAndBodyPosition();
    void updateBodyTwoBoundingBox();
    void updateGunBoundingBox();
    void PlayStepSound();
    void StopStepSound();
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override {}
    void animationDone(const QelSpriteNode*) override;

    // Damage and timed states (HeroHealth.cpp).
    void do_Hurt(float damage);
    void alter_m_nHP(float delta);
    void doHPAction();
    void playLifeDangerEffect();
    void stopLifeDangerEffect();
    void initAllHeroState();
    void addOneHeroState(int kind, float seconds);
    void updateHeroState(float dt);
    bool isHeroHasAHeroState(int kind) const;

    // Pick-ups and guns (HeroPickups.cpp).
    void hitProps(PropKind kind, int value);
    void changeGunType(int key);
    /// The supply boxes have no effect of their own beyond the sparkle of every pick-up.
    void add_DropGoodsParticle(DropGoodsType) {}

    ActionState_Hero getm_ePreActionState() const { return m_ePreActionState; }
    void setm_ePreActionState(ActionState_Hero value) { m_ePreActionState = value; }
    ActionState_Hero getm_eCurActionState() const { return m_eCurActionState; }
    void setm_eCurActionState(ActionState_Hero value) { m_eCurActionState = value; }
    ActionState_Hero getm_eNextActionState() const { return m_eNextActionState; }
    void setm_eNextActionState(ActionState_Hero value) { m_eNextActionState = value; }
    EightDirection getm_eDirection() const { return m_eDirection; }
    void setm_eDirection(EightDirection value) { m_eDirection = value; }
    float getm_fWalkSpeed() const { return m_fWalkSpeed; }
    void setm_fWalkSpeed(float value) { m_fWalkSpeed = value; }
    float getm_fRadians() const { return m_fRadians; }
    void setm_fRadians(float value) { m_fRadians = value; }
    float getm_fAimRadians() const { return m_fAimRadians; }
    void setm_fAimRadians(float value) { m_fAimRadians = value; }
    eng::Rect getm_rBodyRedRect() const { return m_rBodyRedRect; }
    void setm_rBodyRedRect(eng::Rect value) { m_rBodyRedRect = value; }
    eng::Rect getm_rBodyGreenRect() const { return m_rBodyGreenRect; }
    void setm_rBodyGreenRect(eng::Rect value) { m_rBodyGreenRect = value; }
    eng::Rect getm_rGunRedRect() const { return m_rGunRedRect; }
    void setm_rGunRedRect(eng::Rect value) { m_rGunRedRect = value; }
    float getm_fHP() const { return m_fHP; }
    void setm_fHP(float value) { m_fHP = value; }
    float getm_fMaxHP() const { return m_fMaxHP; }
    void setm_fMaxHP(float value) { m_fMaxHP = value; }
    QelSpriteNode* getm_pBodyAnim() const { return m_pBodyAnim.get(); }
    void setm_pBodyAnim(eng::RefPtr<QelSpriteNode> value) { m_pBodyAnim = std::move(value); }
    QelSpriteNode* getm_pGunAnim() const { return m_pGunAnim.get(); }
    void setm_pGunAnim(eng::RefPtr<QelSpriteNode> value) { m_pGunAnim = std::move(value); }
    eng::ProgressSprite* getm_pAndBulletProgressTimer() const { return m_pAndBulletProgressTimer.get(); }
    void setm_pAndBulletProgressTimer(eng::RefPtr<eng::ProgressSprite> value) {
        m_pAndBulletProgressTimer = std::move(value);
    }
    eng::Sprite* getm_pInvincibleSprite() const { return m_pInvincibleSprite.get(); }
    void setm_pInvincibleSprite(eng::RefPtr<eng::Sprite> value) { m_pInvincibleSprite = std::move(value); }
    int getm_nHasGetHurtNum() const { return m_nHasGetHurtNum; }
    void setm_nHasGetHurtNum(int value) { m_nHasGetHurtNum = value; }
    eng::Vec2 getm_vTatgetPosition() const { return m_vTatgetPosition; }
    void setm_vTatgetPosition(eng::Vec2 value) { m_vTatgetPosition = value; }
    bool getm_bGotNpc() const { return m_bGotNpc; }
    void setm_bGotNpc(bool value) { m_bGotNpc = value; }

    /// Which of the two equipped guns the change-gun button chose last.
    int m_nEquippedGunIndex = 0;
    /// What the HUD multiplies the price of a bullet by.
    float m_fBulletPriceRate = 1;

private:
    enum class SpeedMode { Normal, Maximum, Slowed };
    static constexpr int kNoSound = -1;

    void addReloadBar();

    // What body and gun start to show in each state. Hurt and death keep whatever is playing.
    void changeBodyTo_Stand();
    void changeBodyTo_Walk();
    void changeBodyTo_Stand_fire() { loopBodyAnimation(); }
    void changeBodyTo_Walk_fire() { loopBodyAnimation(); }
    void changeBodyTo_Hurt() {}
    void changeBodyTo_Die() {}
    void changeGunTo_Stand();
    void changeGunTo_Walk() { changeGunTo_Stand(); }
    void changeGunTo_Stand_fire();
    void changeGunTo_Walk_fire() { changeGunTo_Stand_fire(); }
    void changeGunTo_Hurt() {}
    void changeGunTo_Die() {}
    void loopBodyAnimation();
    void playGunAnimation(unsigned loops);

    // A frame of each state. Standing and dead, he has nothing to do.
    void do_ActionStand(float) {}
    void do_ActionMove(float dt);
    void do_ActionStandFire(float) {}
    void do_ActionMoveFire(float dt) { changeHeroPos(dt); }
    void do_ActionHurt(float dt);
    void do_ActionDie(float) {}
    void aimAtNearestEnemy();
    void startKillLesson();

    static void stopSound(int& handle);
    void stopLoopingSounds();

    void add_propeffect();
    void add_Particle_1();
    static void onFrameEvent(const eng::FrameEvent& event);

    ActionState_Hero m_ePreActionState = ActionState_Hero::Stand;
    ActionState_Hero m_eCurActionState = ActionState_Hero::Stand;
    ActionState_Hero m_eNextActionState = ActionState_Hero::Stand;
    EightDirection m_eDirection = EightDirection::Down;
    float m_fRadians = 0;
    float m_fAimRadians = 0;

    SpeedMode m_nSpeedMode = SpeedMode::Normal;
    float m_fBaseWalkSpeed = 160;
    float m_fWalkSpeed = m_fBaseWalkSpeed;
    eng::Vec2 m_vTatgetPosition;
    eng::Vec2 m_vMoveStep;

    // In map coordinates. The top-left corner of the body's red box carries the gun, the gun's is the muzzle.
    eng::Rect m_rBodyRedRect;
    eng::Rect m_rBodyGreenRect;
    eng::Rect m_rGunRedRect;

    float m_fHP = 0;
    float m_fMaxHP = 0;
    float m_fBaoji = 5;
    float m_fDoge = 5;
    float m_fHeroStateTime = -1;  ///< Seconds of invincibility left.
    int m_nHasGetHurtNum = 0;
    bool m_bGotNpc = false;
    bool m_bLifeDanger = false;
    int m_nHeartSoundId = kNoSound;
    int m_nStepSoundId = kNoSound;

    eng::RefPtr<QelSpriteNode> m_pBodyAnim;
    eng::RefPtr<QelSpriteNode> m_pGunAnim;
    eng::RefPtr<eng::ProgressSprite> m_pAndBulletProgressTimer;
    eng::RefPtr<eng::Sprite> m_pInvincibleSprite;
};
