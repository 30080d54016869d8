#pragma once

#include "actions/Action.h"
#include "level/MapActor.h"
#include "level/PropKind.h"

namespace eng {
class Timeline;
}

enum class ActionState_Prop { Appearing, Lying, Collected, Fading, BombFalling, BombExploding };

// One pick-up: it lands, lies until the hero comes near, and hands its kind and value to Hero::hitProps.
// PropManager updates it and takes it off the map once it is finished. The skill's bombs are pick-ups too,
// which are never collected.
// Nothing in the game calls hurtEnemyFromBombCallBack.
class Prop : public MapActor {
public:
    // delay is the number of updates for which a box stays hidden.
    static eng::RefPtr<Prop> create(PropKind kind, eng::Vec2 position, eng::Vec2 endPosition, int delay) {
        return eng::make<Prop>(kind, position, endPosition, delay);
    }
    bool init(PropKind kind, eng::Vec2 position, eng::Vec2 endPosition, int delay);
    // Readies a finished box to show new goods.
    void rebirth(PropKind kind, eng::Vec2 position, eng::Vec2 endPosition, int delay);

    void update(float dt) override;
    void animationDone(const QelSpriteNode*) override;
    void hurtEnemyFromBombCallBack();

    // Per-frame hooks of single kinds. None of these kinds needs more than update gives it.
    void aiProp_JiaTeLin() {}
    void aiProp_godmode() {}
    void aiProp_maxspeed() {}
    void aiProp_doubleattack() {}
    void aiProp_bleachmode() {}
    void aiProp_jiaHP() {}
    void aiProp_guns() {}
    void aiProp_collect() {}

    PropKind kind() const { return static_cast<PropKind>(getm_nClass_Id()); }
    ActionState_Prop getm_eCurActionState() const { return m_eCurActionState; }
    void setm_eCurActionState(ActionState_Prop state) { m_eCurActionState = state; }
    bool getm_bRemove() const { return m_bRemove; }
    void setm_bRemove(bool finished) { m_bRemove = finished; }
    int getm_nValue() const { return m_nValue; }
    void setm_nValue(int value) { m_nValue = value; }
    eng::Vec2 getm_pEndPos() const { return m_pEndPos; }
    void setm_pEndPos(eng::Vec2 point) { m_pEndPos = point; }
    int getm_nDelayCount() const { return m_nDelayCount; }
    void setm_nDelayCount(int updates) { m_nDelayCount = updates; }
    float getm_fLifeLength() const { return m_fLifeLength; }
    void setm_fLifeLength(float seconds) { m_fLifeLength = seconds; }
    int getm_nLifeLength() const { return m_nLifeLength; }
    void setm_nLifeLength(int updates) { m_nLifeLength = updates; }
    int getm_nAcceleration() const { return m_nAcceleration; }
    void setm_nAcceleration(int points) { m_nAcceleration = points; }
    int getm_nVelocity() const { return m_nVelocity; }
    void setm_nVelocity(int points) { m_nVelocity = points; }
    eng::Node* getm_pSprite() const { return m_pSprite; }
    // Makes the picture this pick-up's child, in place of the one it had.
    void setm_pSprite(const eng::RefPtr<eng::Node>& picture);

private:
    void initProp_DropPointGoods();
    void initProp_coins();
    void initProp_SunShine();  // the diamond
    void initProp_jiatelin();
    void initProp_huojiantong();
    void initProp_bomb();
    void initProp_bomb2();
    void initProp_c4();  // the gold cup
    void initProp_godmode();
    void initProp_maxspeed();
    void initProp_doubleattack();
    void initProp_bleachmode();  // unlimited ammunition
    void initProp_jiaHP();
    void initProp_collect();
    void initProp_guns(PropKind trialGun);
    void initRising(const char* sceneFile);
    void showScene(const char* sceneFile);
    void initLoot(eng::RefPtr<eng::Node> picture, float arcSeconds, eng::Vec2 landing);
    void addParticleSystem_DropGoods();

    void aiProp_dropGoods(float dt);
    void aiProp_coins();
    void aiProp_SunShine();
    void aiProp_huojiantong();
    void aiProp_bomb();
    void aiProp_c4();  // every lasting kind

    void place(PropKind kind, eng::Vec2 position, eng::Vec2 endPosition, int delay);
    void dropAlongArc(float seconds, eng::Vec2 landing);
    bool canBeCollected() const;
    bool isHeroWithin(float radius) const;
    void flyToHero(float seconds);
    void age(float fadeSeconds);
    void collect();
    void runThenCallBack(eng::ActionPtr action);
    void actionCallBack();
    void moveOverToBombCallBack();

    ActionState_Prop m_eCurActionState = ActionState_Prop::Appearing;
    bool m_bRemove = false;
    eng::Vec2 m_pEndPos;
    int m_nValue = 0;  // the coins in a coin box

    int m_nDelayCount = 0;    // updates until a box shows
    float m_fLifeLength = 0;  // seconds left for a box
    int m_nLifeLength = 0;    // updates left until loot fades
    int m_nAcceleration = 0;  // of the falling bomb, in points and updates
    int m_nVelocity = 0;

    eng::Node* m_pSprite = nullptr;   // a box's goods, or the loot's picture
    eng::Node* m_pCsbNode = nullptr;  // the picture of a lasting kind
    eng::RefPtr<eng::Timeline> m_pCsbTimeline;
};
