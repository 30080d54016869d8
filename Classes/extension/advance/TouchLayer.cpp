/*
 * Connects the engine's touch listener to the layer's virtual handlers. The listener is made by
 * the first setTouchEnabled call, even one that passes false; later calls only switch it on or
 * off.
 */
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
        m_pListener->oneFinger = m_bOneFinger;
    }
    m_pListener->enabled = enabled;
}

void TouchLayer::setFollowsOneFinger(bool follows) {
    // Kept in the layer as well, so that a choice made before the listener exists is applied when
    // it is created.
    m_bOneFinger = follows;
    if (m_pListener) m_pListener->oneFinger = follows;
}

void TouchLayer::setModal(bool modal) {
    if (!ENG_EXPECT(m_pListener, "a layer takes touches before it can be modal") ||
        m_pListener->modal == modal)
        return;
    m_pListener->modal = modal;
    eng::Director::get().input().noteCoverChanged();
}
