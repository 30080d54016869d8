#pragma once

#include <string>

#include "combat/ActionSprite.h"
#include "extension/animation/KeyFrameEventProtocol.h"

class QelSpriteNode;

// Base of the map's objects and pick-ups: an actor with at most one animation player, which it listens to.
class MapActor : public ActionSprite, public KeyFrameEventProtocol {
public:
    QelSpriteNode* getm_pAnim() const { return m_pAnim; }
    // Makes the player this actor's child, in place of the one it had.
    void setm_pAnim(QelSpriteNode* player);

    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override {}
    void animationDone(const QelSpriteNode*) override {}

protected:
    static constexpr float kSecondsPerUnit = 0.1f;

    // file lies under anim/, next to a sheet of the same name.
    void loadAnimations(const std::string& file, const char* resting, float secondsPerUnit = kSecondsPerUnit);
    // Plays the animation and stays on its last frame.
    void playOnce(const char* animation);
    void playForever(const char* animation);
    // The red box of the frame on show, in map coordinates.
    eng::Rect attackBox() const;

    QelSpriteNode* m_pAnim = nullptr;
};
