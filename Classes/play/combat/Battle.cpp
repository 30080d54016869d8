/*
 * Gives the combat code short ways to reseed the dice, play sounds, attach animations and
 * particles, and read an animation's hit boxes. The functions keep no state of their own. Those
 * that build a node add it to its parent at once and return a plain pointer for further set-up.
 */
#include "combat/Battle.h"

#include "core/Clock.h"
#include "extension/animation/QelAnimation.h"
#include "extension/utils/Depth.h"
#include "extension/utils/MusicHelper.h"
#include "extension/utils/Tools.h"
#include "scene/Particles.h"
#include "scene/Sprite.h"

namespace battle {

void reseedFromClock() {
    const eng::clock::TimeOfDay now = eng::clock::now();
    // The microseconds make seeds differ even within one second.
    eng::random::seed(static_cast<std::uint32_t>(now.seconds + now.microseconds));
}

int playSound(const std::string& name, bool loop) {
    return MusicHelper::shared()->playEffect("raw/" + name + ".mp3", loop);
}

QelSpriteNode* addAnimation(eng::Node& actor, KeyFrameEventProtocol& listener, const std::string& file,
                            const char* defaultAnimation, float secondsPerUnit) {
    QelSpriteNode* player = actor.add(QelSpriteNode::create(file, defaultAnimation, secondsPerUnit));
    // The player gets the listener's address, so the listener must outlive the player's reports.
    player->setKeyFrameEventHandle(&listener);
    return player;
}

// The box belongs to the frame showing now, so it must be read afresh as the animation plays. The
// animation's own scale is passed along beside the actor.
eng::Rect redBox(const QelSpriteNode& animation, const eng::Node& actor) {
    return Tools::getRectFromQelAnim(animation.getCurrentFrame()->getRectRed(), &actor, animation.scaleX(),
                                     animation.scaleY());
}

eng::Rect greenBox(const QelSpriteNode& animation, const eng::Node& actor) {
    return Tools::getRectFromQelAnim(animation.getCurrentFrame()->getRectGreen(), &actor, animation.scaleX(),
                                     animation.scaleY());
}

eng::Node* addParticles(eng::Node& parent, const std::string& file, eng::Vec2 position, int depth) {
    eng::Particles* particles = parent.add(eng::Particles::create(file), depth);
    particles->setPosition(position);
    // A caller that keeps the returned pointer must not use it once the effect has burnt out.
    particles->setRemovedWhenDone(true);
    return particles;
}

eng::Sprite* addScreenOverlay(const std::string& frame) {
    eng::Sprite* overlay = live::stage().add(eng::Sprite::create(frame), depth::kOverlay);
    overlay->stretchTo({kScreen.width, kScreen.height});
    overlay->setPosition(kScreen.center());
    return overlay;
}

}  // namespace battle
