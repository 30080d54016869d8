#pragma once

#include <vector>

#include "combat/ActionSprite.h"
#include "combat/BulletType.h"
#include "extension/animation/KeyFrameEventProtocol.h"
#include "scene/Sprite.h"

class Enemy;

/// Only a flying bullet moves; every other state plays an effect and ends with it.
enum class ActionState_Bullet : int {
    Flying = 0,
    Stopped = 2,
    Hit,
    Exploding,
    OutOfRange,
    BossExploding = 7
};

/// Every projectile of a level. It comes from the bullet pool and is stepped by the weapon manager.
/// Nothing in the game calls doBullet_huojiantong, runBulletAction_bood1 and runBulletAction_bood2.
class Bullet : public ActionSprite, public KeyFrameEventProtocol {
public:
    using State = ActionState_Bullet;

    /// `speed` is in points per frame.
    static eng::RefPtr<Bullet> create(BulletType kind, eng::Vec2 start, float radians, int sleepFrames,
                                      float speed, float hurtToHero) {
        return eng::make<Bullet>(kind, start, radians, sleepFrames, speed, hurtToHero);
    }
    /// A blank bullet for the pool.
    bool init() { return true; }
    bool init(BulletType kind, eng::Vec2 start, float radians, int sleepFrames, float speed,
              float hurtToHero);
    /// Forgets the last flight.
    void initData();
    BulletType type() const { return static_cast<BulletType>(getm_nClass_Id()); }
    void destroy();
    void do_Die() { m_bRemove = true; }

    // Flight (BulletFlight.cpp).
    using ActionSprite::update;
    void update();
    bool isHitWall() const;
    bool isGoOut() const;
    bool isHitEnemy() const { return false; }
    void addChangePos();
    /// The rocket's step without homing: it only turns along its last move.
    void doBullet_huojiantong();

    // Effects (BulletEffects.cpp).
    void changeState(State state);
    void runBulletAction_bood1();
    void runBulletAction_bood2();
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override {}
    void animationDone(const QelSpriteNode*) override;

    State getm_eCurActionState() const { return m_eCurActionState; }
    void setm_eCurActionState(State value) { m_eCurActionState = value; }
    eng::Vec2 getm_pInitPos() const { return m_pInitPos; }
    void setm_pInitPos(eng::Vec2 value) { m_pInitPos = value; }
    eng::Vec2 getm_pPrePos() const { return m_pPrePos; }
    void setm_pPrePos(eng::Vec2 value) { m_pPrePos = value; }
    eng::Vec2 getm_pWillGoToPos() const { return m_pWillGoToPos; }
    void setm_pWillGoToPos(eng::Vec2 value) { m_pWillGoToPos = value; }
    float getm_fRotate() const { return m_fRotate; }
    void setm_fRotate(float value) { m_fRotate = value; }
    float getm_fRadiansSin() const { return m_fRadiansSin; }
    void setm_fRadiansSin(float value) { m_fRadiansSin = value; }
    float getm_fRadiansCos() const { return m_fRadiansCos; }
    void setm_fRadiansCos(float value) { m_fRadiansCos = value; }
    float getm_fSpeed() const { return m_fSpeed; }
    void setm_fSpeed(float value) { m_fSpeed = value; }
    bool getm_bRemove() const { return m_bRemove; }
    void setm_bRemove(bool value) { m_bRemove = value; }
    int getm_nSleeptime() const { return m_nSleeptime; }
    void setm_nSleeptime(int value) { m_nSleeptime = value; }
    int getm_nLifeLength() const { return m_nLifeLength; }
    void setm_nLifeLength(int value) { m_nLifeLength = value; }
    float getm_fHasMoveLengthToUseStreak() const { return m_fHasMoveLengthToUseStreak; }
    void setm_fHasMoveLengthToUseStreak(float value) { m_fHasMoveLengthToUseStreak = value; }
    float getm_fHurtToHero() const { return m_fHurtToHero; }
    void setm_fHurtToHero(float value) { m_fHurtToHero = value; }
    const std::vector<const Enemy*>& getm_pJuJiHasHurtEnemy() const { return m_pJuJiHasHurtEnemy; }
    void setm_pJuJiHasHurtEnemy(std::vector<const Enemy*> value) { m_pJuJiHasHurtEnemy = std::move(value); }
    int getIndex() const { return m_nIndex; }
    void setIndex(int index) { m_nIndex = index; }

private:
    static constexpr int kTagExhaust = 100;

    // Bullet.cpp. Huopao: cannon; juji: sniper; sandan: shotgun; huojiantong: rocket; jiqiang: machine gun;
    // paota: turret; shoulei: grenade.
    void initBullet_normal();
    void initBullet_huopao();
    void initBullet_Juji();
    void initBullet_sandan();
    void initBullet_huojiantong();
    void initBullet_jiQiang();
    void initBullet_paota();
    void initBullet_bossshoulei();
    void bulletBossshouleiCallBack() { changeState(State::BossExploding); }
    void placeAlongFlight();
    void addBulletSprite();
    void addStreakSprite();
    void removeParts();

    // BulletFlight.cpp
    void aiBullet_normal() { whileFlying(&Bullet::doBullet_normal); }
    void aiBullet_huojianTong() { whileFlying(&Bullet::doBullet_huojiantong2); }
    void aiBullet_paota() { whileFlying(&Bullet::doPtBullet_normal); }
    void aiBullet_bosshuojian() { whileFlying(&Bullet::doBullet_bosshuojian); }
    void whileFlying(void (Bullet::*step)());
    void doBullet_normal();
    void doBullet_huojiantong2();
    void doBullet_bosshuojian();
    void doPtBullet_normal();
    void doStreak();
    bool isStreakGrowing() const;
    bool flyOn();
    bool hit(Enemy& target);
    eng::Vec2 heading() const;
    bool isInsideAnEnemy() const;
    bool homeIn();
    void findEnemy();

    // BulletEffects.cpp
    eng::Sprite* playEffect(const char* framePrefix, int frames, float secondsPerFrame);
    void hidePicture();
    void runBulletAction_HitWallNormal();
    void runBulletAction_outNormal();
    void runBulletAction_baozha();  ///< Baozha: explosion.
    void runBulletAction_Bosshuojian();
    void showBlast();
    void huojiantongHurtCallBack();
    void bossHuoJianBaoZhaCallBack();
    void actionDoneCallBack();

    State m_eCurActionState = State::Flying;
    eng::Vec2 m_pInitPos;
    eng::Vec2 m_pPrePos;
    eng::Vec2 m_pWillGoToPos;  ///< Where a rocket homes to.
    float m_fRotate = 0;       ///< The launch angle in radians.
    float m_fRadiansSin = 0;
    float m_fRadiansCos = 0;
    float m_fSpeed = 0;
    float m_fHurtToHero = 0;
    float m_fHasMoveLengthToUseStreak = 0;  ///< The trail's length.
    int m_nSleeptime = 0;
    int m_nLifeLength = 0;  ///< Frames that a rocket has flown.
    int m_nIndex = 0;
    bool m_bRemove = false;
    eng::Sprite* m_pBulletSprite = nullptr;
    eng::Sprite* m_pStreakSprite = nullptr;
    /// Those whom a piercing bullet has hurt already; compared, never followed.
    std::vector<const Enemy*> m_pJuJiHasHurtEnemy;
};
