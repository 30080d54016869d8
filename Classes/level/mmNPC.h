#pragma once

#include "level/MapActor.h"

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
    void setm_bFollow(bool follows) { m_bFollow = follows; }
    bool getm_bSaved() const { return m_bSaved; }
    void setm_bSaved(bool saved) { m_bSaved = saved; }
    HostageFacing getm_eDirection() const { return m_eDirection; }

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
    bool hasTurned() const { return m_PreDirection != m_eDirection; }
    static bool checkPosition(eng::Vec2 a, eng::Vec2 b);

    void playFacing(const std::string& stem);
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
    float m_fRadiansSin = 0.1f;
    float m_fRadiansCos = 0.1f;
    HostageFacing m_eDirection = HostageFacing::Unset;
    HostageFacing m_PreDirection = HostageFacing::Unset;
    MoveState m_nMoveState = MoveState::Stand;
    MoveState m_nPreMoveState = MoveState::Stand;
};
