#pragma once

// Enemy is one class over these sources, by concern:
//   Enemy.cpp              its life: being built into a pool, readied by rebirth, and the frame around its AI
//   EnemyAI.cpp            what the ordinary and the big kinds do each frame
//   EnemyBossAI.cpp        the six bosses' skill cycles
//   EnemyMovement.cpp      closing in on the hero, and getting past obstacles
//   EnemyStates.cpp        the state machine: which requests it takes, what follows an animation
//   EnemyStateEntries.cpp  what it starts to show as it enters each state
//   EnemyCombat.cpp        the hits that it takes and deals
//   EnemyDeath.cpp         dying and breaking: the look of it, what it counts toward, and the loot

#include <initializer_list>
#include <string>

#include "actions/Timeline.h"
#include "combat/ActionSprite.h"
#include "combat/ActionState_Enemy.h"
#include "combat/BulletType.h"
#include "combat/EnemyType.h"
#include "extension/animation/KeyFrameEventProtocol.h"
#include "extension/animation/QelAnimation.h"
#include "extension/utils/EightDirection.h"
#include "scene/Sprite.h"
#include "state/tables/EnemyStats.h"

/// Every zombie, boss and breakable object. Built ahead of play into a pool, readied by rebirth() and
/// ticked by the enemy manager until it sets its remove flag.
/// Nothing in the game calls hurtActionCallBack and updateTest. Only EnemyManager::checkEnemyToEnemy calls
/// randomMove.
class Enemy : public ActionSprite, public KeyFrameEventProtocol, public EnemyStats {
public:
    using State = ActionState_Enemy;

    // How many others a kind brings onto the map; the pools are sized by these.
    static constexpr int kSplitterChildren = 3;
    static constexpr int kCommanderTroops = 10;
    static constexpr int kTeacherSpiders = 20;

    /// `delay` is the seconds for which the new enemy's logic stands still.
    static eng::RefPtr<Enemy> create(EnemyType kind, float delay) { return eng::make<Enemy>(kind, delay); }
    bool init(EnemyType kind, float delay);
    EnemyType type() const { return static_cast<EnemyType>(getm_nClass_Id()); }

    // Life cycle (Enemy.cpp).
    /// Readies the enemy to enter after `waitFrames`. An `hpScale` of 1 scales its HP by the level instead.
    void rebirth(float waitFrames, const std::string& spawnName, float hpScale);
    /// Takes off the damage numbers and effects that are still playing on it.
    void clearPrompts();
    void update(float dt) override;
    static void pauseAEnemy(Enemy* enemy);
    static void pauseAEnemyWithoutColor(Enemy* enemy);
    static void resumeAEnemy(Enemy* enemy);
    void updateTest(float dt);

    // State machine (EnemyStates.cpp).
    /// Unless forced, a request is ignored while an attack or the death runs, or when it changes nothing.
    void changeAction(State state, EightDirection direction, bool force);
    void animationDone(const QelSpriteNode*) override;

    // Movement (EnemyMovement.cpp).
    void initMove(eng::Vec2 point) { m_pNextPoint = point; }
    void findHero(bool usePathFinder);
    void moveToNext(float dt);
    void moveBackToNext(float dt);
    /// Walks `frames` steps (-1: those that are left) in a heading turned at random by up to `range`.
    void initSleepWalking(int frames, float range);
    void initMoveBackSleepWalking(int frames, float range) { initSleepWalking(frames, range); }
    void initMoveBackFromGun(float radians, int frames, float speedPerFrame);
    void randomMove();
    /// Does nothing: enemies make way for each other inside their own steps.
    void isIamCollideWithOther(Enemy*) {}
    void changeDir(float radians);
    /// Whether the hero is within this kind's reach.
    bool bHurtHero() const;
    bool isCollideWall(eng::Vec2 point) const;
    static bool isGoOut(eng::Vec2 point);

    // Damage and death (EnemyCombat.cpp, EnemyDeath.cpp).
    virtual void changeToHurt(BulletType source);
    bool bCanNotHurt() const;
    /// Dying, breaking or already gone: its loot has dropped.
    bool isDying() const;
    /// The guard's armour and the teachers' other shapes make bullets glance off.
    bool isShielded() const;
    void alter_m_nHP(int delta);
    void updateTwoBoundingBox();
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override;
    void hurtActionCallBack();
    /// Drops the loot and dies, or breaks, whatever the HP; boss 6 loses one of its two lives.
    /// Does nothing to one that is dying already.
    void kill();
    /// A big blast's kill: the same, except that boss 6 dies at once in either form, and while it changes.
    void killOutright();
    void randomCreateProp() { createProp(); }
    void createProp();

    // AI (EnemyAI.cpp).
    int commandCountChild() const;
    /// Juqing: the story.
    void activeJuqingBoss() { m_bStoryBossActive = true; }
    void setTargetPosition(eng::Vec2 point) { m_vTargetPosition = point; }

    State getm_ePreActionState() const { return m_ePreActionState; }
    void setm_ePreActionState(State value) { m_ePreActionState = value; }
    State getm_eCurActionState() const { return m_eCurActionState; }
    void setm_eCurActionState(State value) { m_eCurActionState = value; }
    EightDirection getm_eDirection() const { return m_eDirection; }
    void setm_eDirection(EightDirection value) { m_eDirection = value; }
    QelSpriteNode* getm_pAnim() const { return m_pAnim.get(); }
    void setm_pAnim(eng::RefPtr<QelSpriteNode> value) { m_pAnim = std::move(value); }
    bool getm_bRemove() const { return m_bRemove; }
    void setm_bRemove(bool value) { m_bRemove = value; }
    eng::Vec2 getm_pPrePosition() const { return m_pPrePosition; }
    void setm_pPrePosition(eng::Vec2 value) { m_pPrePosition = value; }
    eng::Vec2 getm_pNextPoint() const { return m_pNextPoint; }
    void setm_pNextPoint(eng::Vec2 value) { m_pNextPoint = value; }
    bool getm_bStopMoveTemp() const { return m_bStopMoveTemp; }
    void setm_bStopMoveTemp(bool value) { m_bStopMoveTemp = value; }
    float getm_fRadians() const { return m_fRadians; }
    void setm_fRadians(float value) { m_fRadians = value; }
    float getm_fRadiansSin() const { return m_fRadiansSin; }
    void setm_fRadiansSin(float value) { m_fRadiansSin = value; }
    float getm_fRadiansCos() const { return m_fRadiansCos; }
    void setm_fRadiansCos(float value) { m_fRadiansCos = value; }
    eng::Rect getm_rRedRect() const { return m_rRedRect; }
    void setm_rRedRect(eng::Rect value) { m_rRedRect = value; }
    eng::Rect getm_rGreenRect() const { return m_rGreenRect; }
    void setm_rGreenRect(eng::Rect value) { m_rGreenRect = value; }
    eng::Sprite* getm_pHP_red() const { return m_pHP_red.get(); }
    void setm_pHP_red(eng::RefPtr<eng::Sprite> value) { m_pHP_red = std::move(value); }
    eng::Sprite* getm_pHP_green() const { return m_pHP_green.get(); }
    void setm_pHP_green(eng::RefPtr<eng::Sprite> value) { m_pHP_green = std::move(value); }
    eng::Sprite* getm_pLightCircle() const { return m_pLightCircle.get(); }
    void setm_pLightCircle(eng::RefPtr<eng::Sprite> value) { m_pLightCircle = std::move(value); }
    float getm_fGreenRectWidth() const { return m_fGreenRectWidth; }
    void setm_fGreenRectWidth(float value) { m_fGreenRectWidth = value; }
    float getm_fHPHeight() const { return m_fHPHeight; }
    void setm_fHPHeight(float value) { m_fHPHeight = value; }
    int getm_nEnemyPauseCount() const { return m_nEnemyPauseCount; }
    void setm_nEnemyPauseCount(int value) { m_nEnemyPauseCount = value; }
    bool getm_bMoveBackFromGun() const { return m_bMoveBackFromGun; }
    void setm_bMoveBackFromGun(bool value) { m_bMoveBackFromGun = value; }
    float getm_fMoveBackRadians() const { return m_fMoveBackRadians; }
    void setm_fMoveBackRadians(float value) { m_fMoveBackRadians = value; }
    int getm_fMoveBackAllCount() const { return m_fMoveBackAllCount; }
    void setm_fMoveBackAllCount(int value) { m_fMoveBackAllCount = value; }
    float getm_fMoveBackSpeed() const { return m_fMoveBackSpeed; }
    void setm_fMoveBackSpeed(float value) { m_fMoveBackSpeed = value; }
    eng::Rect getbindingRect() const { return bindingRect; }
    void setbindingRect(eng::Rect value) { bindingRect = value; }
    float getm_fFloatTag() const { return m_fFloatTag; }
    void setm_fFloatTag(float value) { m_fFloatTag = value; }
    int getm_nIDInEnemyInfo() const { return m_nIDInEnemyInfo; }
    void setm_nIDInEnemyInfo(int value) { m_nIDInEnemyInfo = value; }
    int getm_nVariationCount() const { return m_nVariationCount; }
    void setm_nVariationCount(int value) { m_nVariationCount = value; }
    int getm_nSleepWalkingCount() const { return m_nSleepWalkingCount; }
    void setm_nSleepWalkingCount(int value) { m_nSleepWalkingCount = value; }
    int getm_nHP() const { return m_nHP; }
    void setm_nHP(int value) { m_nHP = value; }
    float getm_fRageTime() const { return m_fRageTime; }
    void setm_fRageTime(float seconds) { m_fRageTime = seconds; }
    int getm_nRageStep() const { return m_nRageStep; }
    const eng::Node* getm_pRageMark() const { return m_pRageMark; }

protected:
    /// The boxes of the frame now shown, in map coordinates.
    eng::Rect attackBox() const;
    eng::Rect bodyBox() const;
    void layOutHPBar(eng::Sprite& back, eng::Sprite& fill, float height);
    void tint(eng::Color color);
    float hpFraction() const { return static_cast<float>(m_nHP) / static_cast<float>(m_nHPMAX); }
    bool isAtMapEdge() const;
    float distanceToHero() const;
    /// What one hit of `source` is worth before buffs and reductions.
    static float baseDamage(BulletType source);
    /// Fires one slow shot at the hero from the top-left corner of the attack box.
    void bulletZombieShoot();

    eng::RefPtr<QelSpriteNode> m_pAnim;
    eng::Rect m_rGreenRect;
    int m_nHP = 0;
    int m_nPreHP = 0;
    bool m_bRemove = false;

private:
    /// How an animation plays: how often, and whether the default animation follows it.
    enum class Play { Once, OnceAndHold, Loop };

    static constexpr float kDogRestSeconds = 3;
    static constexpr float kEggSeconds = 3;

    bool standsStill() const { return isBreakable(type()) || type() == EnemyType::Boss4; }
    bool explodes() const { return type() == EnemyType::HighSpeedBoom || type() == EnemyType::SlowSpeed; }
    bool isBigKind() const {
        return type() == EnemyType::Guard || type() == EnemyType::Teacher || type() == EnemyType::SpTeacher;
    }

    // Enemy.cpp
    void init_normal();
    void initHPRect();
    void initAnimationNode(float height);
    void scaleStats(float hpScale);
    void resetLook();
    void showHPBar(bool visible);
    void detectSpeed(float dt);
    void waitToEnter();
    void stayFrozen();

    // EnemyStates.cpp
    void force(State state) { changeAction(state, m_eDirection, true); }
    void request(State state) { changeAction(state, m_eDirection, false); }
    bool isIn(std::initializer_list<State> states) const;
    bool isUninterruptible() const;
    State walkState() const;
    void enterState();
    void attackOrWalk();
    void finishEntry();

    // EnemyStateEntries.cpp
    void play(const char* animation, Play how);
    void playUnmirrored(const char* animation, Play how = Play::Once);
    void playFacing(const char* facingUp, const char* facingDown, Play how = Play::Once);
    void playRetreat(const char* facingUp, const char* facingDown);
    void changeTo_out();
    void changeTo_walk();
    void changeTo_atack();
    void changeTo_Hurt();
    void changeTo_HitBack();
    void changeTo_disappear();
    void changeTo_nomove_stand();
    void changeTo_nomove_hurt();
    void changeTo_dogprepare();
    void changeTo_dogjump();
    void changeTo_B_GUARD_attack1();
    void changeTo_B_GUARD_attack2();
    void changeTo_B_GUARD_EQUIP();
    void changeTo_B_GUARD_EQUIPWALK();
    void changeTo_B_GUARD_EQUIPATTACK();
    void changeTo_B_GUARD_UNLOAD();
    void changeTo_B_Teacher_Change();
    void changeTo_B_Teacher_Troops();
    void changeTo_B_Teacher_Resume();
    void changeTo_B_Teacher_ToEgg();
    void changeTo_B_Teacher_Egg();
    void changeTo_B_Teacher_ExitEgg();
    void changeTo_B_Teacher_FenLie();
    void changeTo_BOSS1_prepare();
    void changeTo_BOSS1_skill();
    void changeTo_BOSS2_skill();
    void changeTo_Boss3_skill1();
    void changeTo_Boss3_skill2();
    void changeTo_Boss3_walkback();
    void changeTo_Boss4_stand();
    void changeTo_Boss4_skill1();
    void changeTo_Boss4_skill2();
    void changeTo_Boss4_skill3();
    void changeTo_Boss5_Run();
    void changeTo_Boss5_skill1();
    void changeTo_Boss5_Skill2();
    void changeTo_Boss6_walk1();
    void changeTo_Boss6_walkback();
    void changeTo_Boss6_die1();
    void changeTo_Boss6_bianshen();  ///< Bianshen: to transform.
    void changeTo_Boss6_skill1();
    void changeTo_Boss6_skill2();
    void changeTo_Boss6_skill3();

    // EnemyMovement.cpp
    void setHeading(float radians);
    float angleToHero() const;
    eng::Vec2 pointAhead(float distance) const;
    bool tryMoveTo(eng::Vec2 point);
    void changeActionToNext(eng::Vec2 target);
    void getDirToHero();
    void checkRadians();
    bool beginStep();
    void yieldToCrowd();
    void sleepWalk(float step);
    bool noteBlocked();
    void aimAfresh();
    void reaimByChance();
    void checkMoveBack(float dt);
    void do_walk(float dt);
    void do_attack();

    // EnemyCombat.cpp, EnemyDeath.cpp
    bool isHpFromPass70() const { return hasHpPassed(0.7F); }
    bool isHpFromPass40() const { return hasHpPassed(0.4F); }
    bool isHpFromPass10() const { return hasHpPassed(0.1F); }
    bool hasHpPassed(float fraction) const;
    bool isGuardEquipped() const;
    bool isEgg() const;
    bool isTransforming() const;
    void reactToHit();
    void strike(float damage);
    void changeTo_Die();
    void changeTo_nomove_die();
    void showDeath();
    void countDailyTasks() const;

    // EnemyAI.cpp
    void runAI(float dt);
    void ai_normal(float dt);
    void ai_dogzombie(float dt);
    void ai_bullet_zombie(float dt) { ai_normal(dt); }
    void ai_boom_zombie(float dt);
    void ai_commander_zombie(float dt);
    void ai_big_guard(float dt);
    void ai_big_teacher(float dt);
    void ai_big_spTeacher(float dt);
    void aiBoss_juqing(float dt);
    void guardAttackOrWalk();
    void callSpider();
    void hatch();
    void scatterAfterHatching();
    void do_fenlie();  ///< Fenlie: to split.
    eng::Vec2 getARandomPointArroundEnemyNotInCollides(int range) const;

    // EnemyBossAI.cpp
    void aiBoss_1(float dt);
    void aiBoss_2(float dt);
    void aiBoss_3(float dt);
    void aiBoss_4(float dt);
    void aiBoss_5(float dt);
    void aiBoss_6(float dt);
    void initBoss1SkillData();
    void chargeBoss1(float dt);
    void do_Boss2Skill();
    void do_Boss3Skill1();
    void do_Boss3Skill2();
    void do_Boss4Skill2();
    void do_Boss4Skill3();
    void restBoss4();
    void Boss5_runLogic();
    void Boss5_skill2Logic(float dt);
    void do_Boss6_walk(float dt);
    void do_Boss6_Skill1();
    void do_Boss6_skill2();
    void finishBossSkill();
    bool repeatSkill(int plays);

    State m_ePreActionState = State::Waiting;
    State m_eCurActionState = State::Constructed;
    EightDirection m_eDirection = EightDirection::QuadrantDownLeft;
    int m_nEnemyPauseCount = -1;  ///< Frames left to wait before entering, or to stay frozen.
    int m_nIDInEnemyInfo = 0;     ///< The number after the first underscore of the spawn name.
    float m_fFloatTag = 0;        ///< Tells the spawner which enemies are its own.
    eng::Rect m_rRedRect;
    eng::Rect bindingRect;  ///< The wall that a breakable object stands for.

    // Look.
    QelSpriteNode* m_pDieAnim = nullptr;
    eng::RefPtr<eng::Sprite> m_pHP_red;
    eng::RefPtr<eng::Sprite> m_pHP_green;
    eng::RefPtr<eng::Sprite> m_pLightCircle;
    eng::Node* m_pHPBar = nullptr;
    eng::Node* m_pRageMark = nullptr;
    eng::RefPtr<eng::Timeline> m_pRageTimeline;
    float m_fGreenRectWidth = 0;
    float m_fHPHeight = 0;
    float m_fHurtTintTime = 0;

    // Walking.
    eng::Vec2 m_pPrePosition;
    eng::Vec2 m_pNextPoint;
    float m_fRadians = 0;
    float m_fRadiansSin = 0.1F;
    float m_fRadiansCos = 0.1F;
    int m_nDisToHero = 0;
    int m_nSleepWalkingCount = 0;  ///< Negative once a sleep-walk has ended next to the hero.
    int m_nBlockedCount = 0;
    bool m_bStopMoveTemp = false;
    bool m_bHeroSoughtThisFrame = false;
    bool m_bPathBlocked = false;
    bool m_bTurnCounterClockwise = false;

    // Knock-back, in frames and points per frame.
    bool m_bMoveBackFromGun = false;
    float m_fMoveBackRadians = 0;
    int m_fMoveBackAllCount = 0;
    float m_fMoveBackSpeed = 0;

    // Rage: the longer a chaser lives, the faster it gets.
    float m_fBaseSpeed = 0;
    float m_fRageSpeedGain = 0;
    float m_fRageTime = 0;
    int m_nRageStep = 1;

    // Skills of single kinds.
    float m_fSkillTimer = 0;
    float m_fSkillTimer2 = 0;
    int m_nSkillRepeat = 0;
    eng::Vec2 m_vSkillTarget;
    float m_fHurtSinceReaction = 0;
    float m_fJumpSpeed = 0;
    float m_fCallTimer = 0;
    float m_fCommanderTag = 0;
    float m_fPhaseTimer = 0;  ///< Seconds of the guard's armour or of the egg; the teacher's spiders to come.
    float m_fCallInterval = 0;
    int m_nVariationCount = 0;   ///< How often the sp teacher has turned into an egg.
    bool m_bSecondForm = false;  ///< Boss 6 has lost its first life.
    bool m_bStoryBossActive = false;
    eng::Vec2 m_vTargetPosition;
};
