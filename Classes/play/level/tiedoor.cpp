/*
 * Puts up a wall that die() takes down with an explosion, after which the sprite sinks to floor
 * depth.
 */
#include "level/tiedoor.h"

#include "extension/utils/Depth.h"
#include "extension/utils/MusicHelper.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"

bool tiedoor::init(bool front) {
    loadAnimations(front ? "tiedoor.dat" : "doorce.dat", "stand");
    return true;
}

void tiedoor::bindingRect(const eng::Rect& rect) {
    // Kept because die() must hand the map this same rect to take the wall away.
    m_rBindRect = rect;
    live::map().addThisRect(rect, true);
}

void tiedoor::die() {
    m_bIsDead = true;
    playOnce("boom");
    live::map().eraseThisRect(m_rBindRect, true);
    live::map().do_boomAnimation(position());
    MusicHelper::shared()->playEffect("raw/boom.mp3");
}

// The wreck lies under everything.
void tiedoor::animationDone(const QelSpriteNode*) {
    setDepth(depth::kFloor);
}
