/*
 * Makes the barrel a wall and breaks it in two steps: die marks it dead and starts the animation,
 * while the blast, its sound and the C4 report wait for a key frame event.
 */
#include "level/biochemistry.h"

#include "extension/utils/MusicHelper.h"
#include "level/LiveLevel.h"
#include "level/MissionManager.h"
#include "level/QTMXTiledMap.h"

bool biochemistry::init() {
    loadAnimations("biochemistry.dat", "stand");
    return true;
}

void biochemistry::bindingRect(const eng::Rect& rect) {
    m_rBindRect = rect;
    live::map().addThisRect(rect, true);
}

void biochemistry::die() {
    m_bIsDead = true;
    playOnce("brock");
}

void biochemistry::KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) {
    live::map().do_boomAnimation(position());
    MusicHelper::shared()->playEffect("raw/boom.mp3");
    live::missions().sendC4(1);
}
