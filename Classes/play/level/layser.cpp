/*
 * Fires a laser in one of four directions over and over: activeThis plays the firing animation
 * once, key frames strike the beam's box, and animationDone starts the next shot.
 */
#include "level/layser.h"

#include "extension/utils/MusicHelper.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"

namespace {

struct LaserAnimations {
    const char* resting;
    const char* firing;
};

// By direction. Left and right share one resting look.
constexpr LaserAnimations kAnimations[] = {
    {"unactivate_up", "activate_up"},
    {"unactivate_down", "activate_down"},
    {"unactivate_left", "activate_left"},
    {"unactivate_left", "activate_right"},
};

// The screen and 50 points around it.
constexpr eng::Rect kEarshot{-50, -50, 900, 580};

const LaserAnimations& animationsOf(LaserDirection direction) {
    // The directions count from 1, so Left, which is 3, reads row 2; init turns away other codes
    // before it gets here.
    return kAnimations[static_cast<int>(direction) - 1];
}

}  // namespace

bool layser::init(LaserDirection direction) {
    if (!isLaserDirection(static_cast<int>(direction))) return false;
    m_nDirection = direction;
    loadAnimations("laser.dat", animationsOf(direction).resting);
    return true;
}

void layser::activeThis() {
    playOnce(animationsOf(m_nDirection).firing);
}

bool layser::isGoOut() const {
    return !kEarshot.contains(live::map().getScreenPosFromMapPos(position()));
}

void layser::KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) {
    strike(attackBox());
}

void layser::animationDone(const QelSpriteNode*) {
    // The sound goes with the shot that starts next, not with the one just finished.
    if (!isGoOut()) MusicHelper::shared()->playEffect("raw/trap_fire.mp3");
    activeThis();
}
