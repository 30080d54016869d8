#pragma once

#include <cmath>
#include <string>

#include "core/Geometry.h"
#include "core/Random.h"
#include "core/Ref.h"
#include "level/LiveLevel.h"

class KeyFrameEventProtocol;
class QelSpriteNode;
namespace eng {
class Sprite;
}

/// What the combat classes share: dice, angles and small builders.
namespace battle {

inline constexpr eng::Size kScreen{800, 480};
inline constexpr float kFullTurn = 2 * eng::kPi;
inline constexpr float kSecondsPerAnimationUnit = 0.1F;
inline constexpr eng::Color kHurtRed{255, 0, 0};

using live::enemies, live::hero, live::hud, live::map, live::stage, live::weapons;

/// Logic turns counter-clockwise in radians, nodes clockwise in degrees.
constexpr float toRotation(float radians) {
    return -eng::toDegrees(radians);
}

/// No farther apart than `range` on either axis.
inline bool isWithin(eng::Vec2 a, eng::Vec2 b, float range) {
    return std::abs(a.x - b.x) <= range && std::abs(a.y - b.y) <= range;
}

inline bool oneIn(int n) {
    return eng::random::below(n) == 0;
}
inline bool coinFlip() {
    return oneIn(2);
}
inline bool percentChance(float percent) {
    return eng::random::fraction() * 100 < percent;
}
/// Makes the draws that follow depend on the time of day.
void reseedFromClock();

/// Plays "raw/<name>.mp3" and gives its handle.
int playSound(const std::string& name, bool loop = false);

/// Adds a player of "anim/<file>.dat" to `actor` that reports to `listener`.
QelSpriteNode* addAnimation(eng::Node& actor, KeyFrameEventProtocol& listener, const std::string& file,
                            const char* defaultAnimation, float secondsPerUnit = kSecondsPerAnimationUnit);
/// The red and the green box of the frame that `animation` shows, in the coordinates of the actor's parent.
eng::Rect redBox(const QelSpriteNode& animation, const eng::Node& actor);
eng::Rect greenBox(const QelSpriteNode& animation, const eng::Node& actor);
/// The corner of a red box that marks a muzzle or a grip.
inline eng::Vec2 topLeft(const eng::Rect& box) {
    return {box.x, box.top()};
}

/// Adds a particle effect that removes itself when it has burnt out.
eng::Node* addParticles(eng::Node& parent, const std::string& file, eng::Vec2 position, int depth = 0);
/// Lays a sprite frame over the whole stage.
eng::Sprite* addScreenOverlay(const std::string& frame);

}  // namespace battle
