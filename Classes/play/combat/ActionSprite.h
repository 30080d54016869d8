#pragma once

#include "extension/animation/KeyFrameEventProtocol.h"
#include "scene/Node.h"

// What can float up from an actor.
enum class PromptKind : int {
    Ammo = 100,
    Dodge = 101,
    CriticalHit = 102,
    CoinsSpent = 103,
    UnlimitedAmmo = 104,
    EnemyDamage = 105,
    CoinsGained = 106,
    HeroDamage = 107,
};

// The base of every game actor: a node with a kind, a freeze flag and the prompts that rise above it.
class ActionSprite : public eng::Node {
public:
    bool init() { return true; }

    int getm_nClass_Id() const { return m_nClass_Id; }
    void setm_nClass_Id(int id) { m_nClass_Id = id; }

    // While set, the actor skips its own per-frame logic.
    bool getm_bPauseUpdate() const { return m_bPauseUpdate; }
    void setm_bPauseUpdate(bool paused) { m_bPauseUpdate = paused; }
    void continueUpdate() { setm_bPauseUpdate(false); }

    void showPromptOnBody(PromptKind kind, int value);
    void promptDoneCallBack(eng::Node* prompt);

protected:
    int m_nClass_Id = 0;
    bool m_bPauseUpdate = false;

private:
    void showCoinsSpent(int amount);
    void showCoinsGained(int amount);
    void showDamage(int damage, bool toEnemy);

    bool m_bCoinPromptShown = false;
};
