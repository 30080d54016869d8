/*
 * Declares a map actor whose state is a follow flag, a saved flag, an aim point, a heading and a
 * walk state. Besides the plain setters, followHero() and beSaved() are the public ways to direct
 * her, and update() overrides the base's tick. The heading is held twice: as an angle with its
 * sine and cosine, and as one of four diagonal facings. The facing is stored next to its previous
 * value so that a turn can be told from a repeat.
 */
#pragma once

#include "combat/ActionState_Enemy.h"
#include "level/MapActor.h"

// The facings run from 4 to 7, so a four-entry table would need 4 subtracted first. Unset lies
// outside that range.
enum class HostageFacing { Unset = -1, UpLeft = 4, DownLeft = 5, UpRight = 6, DownRight = 7 };

// A hostage: calls for help, follows the hero once he reaches her, and leaves the map at a rescue area.
// She walks straight at her aim, through walls.
class mmNPC : public MapActor {
public:
    static eng::RefPtr<mmNPC> create() { return eng::make<mmNPC>(); }
    bool init();

    void followHero();
    void beSaved(eng::Vec2 rescuePoint);
    void update(float dt) override;
    void animationDone(const QelSpriteNode*) override;

    const std::string& getm_sName() const { return m_sName; }
    void setm_sName(const std::string& name) { m_sName = name; }
    bool getm_bFollow() const { return m_bFollow; }
    // Sets the flag alone: the aim, the timer and the move state stay as they are.
    void setm_bFollow(bool follows) { m_bFollow = follows; }
    bool getm_bSaved() const { return m_bSaved; }
    void setm_bSaved(bool saved) { m_bSaved = saved; }
    HostageFacing getm_eDirection() const { return m_eDirection; }
    void setm_eDirection(HostageFacing facing) { m_eDirection = facing; }
    HostageFacing getm_PreDirection() const { return m_PreDirection; }
    void setm_PreDirection(HostageFacing facing) { m_PreDirection = facing; }
    float getm_fRadians() const { return m_fRadians; }
    // Changes the angle alone. The sine and cosine have their own setters, so a caller must set
    // all three to keep them in step.
    void setm_fRadians(float radians) { m_fRadians = radians; }
    float getm_fRadiansSin() const { return m_fRadiansSin; }
    void setm_fRadiansSin(float sine) { m_fRadiansSin = sine; }
    float getm_fRadiansCos() const { return m_fRadiansCos; }
    void setm_fRadiansCos(float cosine) { m_fRadiansCos = cosine; }

    // State that a hostage has in common with the enemies. She does not act on it.
    bool getm_bStopMoveTemp() const { return m_bStopMoveTemp; }
    void setm_bStopMoveTemp(bool stopped) { m_bStopMoveTemp = stopped; }
    eng::Vec2 getm_pPrePosition() const { return m_pPrePosition; }
    void setm_pPrePosition(eng::Vec2 point) { m_pPrePosition = point; }
    bool getm_bRemove() const { return m_bRemove; }
    void setm_bRemove(bool finished) { m_bRemove = finished; }
    ActionState_Enemy getm_ePreActionState() const { return m_ePreActionState; }
    void setm_ePreActionState(ActionState_Enemy state) { m_ePreActionState = state; }
    ActionState_Enemy getm_eCurActionState() const { return m_eCurActionState; }
    void setm_eCurActionState(ActionState_Enemy state) { m_eCurActionState = state; }

private:
    enum class MoveState { Stand, Walk };
    static constexpr float kAimInterval = 0.5f;

    void init_normal();
    void changeHelpDirToHero();
    void follow(float dt);
    void walkToRescue();
    void initNextPoint();
    void changeActionToNext(eng::Vec2 target);
    void changeDir(float radians);
    // Both facings begin as Unset, so this is false until one of them changes. Going from Unset to
    // UpLeft counts as a turn, -1 against 4.
    bool hasTurned() const { return m_PreDirection != m_eDirection; }
    static bool checkPosition(eng::Vec2 a, eng::Vec2 b);

    void playFacing(const std::string& stem);
    // These three differ only in the stem they hand on, and the one for walking is "run".
    void changeto_help() { playFacing("help"); }
    void changeto_walk() { playFacing("run"); }
    void changeto_stand() { playFacing("stand"); }
    void do_help() { changeto_help(); }
    void do_walk();
    void do_stand();
    void resetZorder();

    std::string m_sName;
    bool m_bFollow = false;  // stays set after the rescue
    bool m_bSaved = false;

    eng::Vec2 m_pNextPoint;  // the aim: where the hero just was, or the rescue point
    float m_fNextPointTime = kAimInterval;
    float m_fRadians = 0;
    // Sine and cosine start at 0.1 each, which fits no angle (0.01 + 0.01 is not 1), so they mean
    // nothing until a heading is set.
    float m_fRadiansSin = 0.1f;
    float m_fRadiansCos = 0.1f;
    HostageFacing m_eDirection = HostageFacing::Unset;
    HostageFacing m_PreDirection = HostageFacing::Unset;
    MoveState m_nMoveState = MoveState::Stand;
    MoveState m_nPreMoveState = MoveState::Stand;

    bool m_bStopMoveTemp = false;
    eng::Vec2 m_pPrePosition;
    bool m_bRemove = false;
    ActionState_Enemy m_ePreActionState = ActionState_Enemy::Constructed;
    ActionState_Enemy m_eCurActionState = ActionState_Enemy::Constructed;
};
