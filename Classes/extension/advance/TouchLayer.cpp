#include "extension/advance/TouchLayer.h"

#include "core/Log.h"
#include "scene/Director.h"

void TouchLayer::setTouchEnabled(bool enabled) {
    if (!m_pListener) {
        m_pListener = listenToTouches(true);
        m_pListener->onBegan = [this](const eng::Touch& touch) { return onTouchBegan(touch); };
        m_pListener->onMoved = [this](const eng::Touch& touch) { onTouchMoved(touch); };
        m_pListener->onEnded = [this](const eng::Touch& touch) { onTouchEnded(touch); };
        m_pListener->onCancelled = [this](const eng::Touch& touch) { onTouchCancelled(touch); };
    }
    m_pListener->enabled = enabled;
}

void TouchLayer::setModal(bool modal) {
    if (!ENG_EXPECT(m_pListener, "a layer takes touches before it can be modal") ||
        m_pListener->modal == modal)
        return;
    m_pListener->modal = modal;
    eng::Director::get().input().noteCoverChanged();
}

bool HeldTouch::take(const eng::Touch& touch) {
    // A finger whose end never came holds nothing once it is up; a finger put down again is a new one.
    if (m_id && *m_id != touch.id && eng::Director::get().input().isDown(*m_id)) return false;
    m_id = touch.id;
    return true;
}

bool HeldTouch::release(const eng::Touch& touch) {
    if (!isHeldBy(touch)) return false;
    m_id.reset();
    return true;
}
