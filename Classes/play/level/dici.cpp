/*
 * Loops the spikes' animation once activated and strikes the bound rect on key frames.
 */
#include "level/dici.h"

bool dici::init() {
    loadAnimations("dici.dat", "unactivate");
    return true;
}

void dici::activeThis() {
    playForever("activate");
}

void dici::KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) {
    strike(m_rBindRect);
}
