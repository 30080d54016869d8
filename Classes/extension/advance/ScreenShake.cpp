/*
 * Places the target at a new random offset from its stored start on each update, scaled by
 * progress, so that offsets never add up.
 */
#include "extension/advance/ScreenShake.h"

#include "core/Random.h"
#include "scene/Node.h"

void ScreenShake::onStart() {
    m_start = target()->position();
}

void ScreenShake::update(float progress) {
    const float x = eng::random::between(-m_strength.x, m_strength.x);
    const float y = eng::random::between(-m_strength.y, m_strength.y);
    target()->setPosition(m_start + eng::Vec2(x, y) * progress);
}

void ScreenShake::onStop() {
    target()->setPosition(m_start);
}
