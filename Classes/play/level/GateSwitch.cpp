/*
 * Hides the switch's hint child, if it has one, when an animation ends.
 */
#include "level/GateSwitch.h"

namespace {
constexpr int kTagSwitchHint = 999;
}

void GateSwitch::animationDone(const QelSpriteNode*) {
    if (eng::Node* hint = childByTag(kTagSwitchHint)) hint->setVisible(false);
}
