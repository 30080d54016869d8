#include "input/HeldTouch.h"

#include "scene/Director.h"

namespace eng {

bool HeldTouch::take(const Touch& touch) {
    // A finger whose end never came holds nothing once it is up; a finger put down again is a new one.
    if (m_id && *m_id != touch.id && Director::get().input().isDown(*m_id)) return false;
    m_id = touch.id;
    return true;
}

bool HeldTouch::release(const Touch& touch) {
    if (!isHeldBy(touch)) return false;
    m_id.reset();
    return true;
}

}  // namespace eng
