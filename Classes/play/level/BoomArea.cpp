/*
 * Plays a planted charge's countdown and turns its key frame into an explosion on the live stage.
 * init only loads the animations; putOver starts the one that leads to the blast.
 */
#include "level/BoomArea.h"

#include "core/Log.h"
#include "extension/utils/Depth.h"
#include "extension/utils/MusicHelper.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"

bool BoomArea::init() {
    loadAnimations("C4.dat", "stand");
    return true;
}

void BoomArea::putOver() {
    playOnce("stand2");
    MusicHelper::shared()->playEffect("raw/c4_boom.mp3");
}

// The arguments are ignored, so each key frame that arrives here sets off a full blast.
void BoomArea::KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) {
    eng::log("C4 KeyFrameEvent");
    live::stage().shake();
    setDepth(depth::kOverlay);
    live::map().do_boomAnimationWithoutEffect(position());
    MusicHelper::shared()->playEffect("raw/boom.mp3");
    live::stage().do_strongBoom(attackBox(), true);
    live::stage().doZhengPingBig();
}
