#include "older/menus/DialogLayer.h"

#include "scene/Director.h"

bool DialogLayer::init() {
    initDialog();
    return true;
}

bool DialogLayer::onTouchBegan(const eng::Touch& touch) {
    m_bTouchedMenu = m_pMenu && m_pMenu->onTouchBegan(touch);
    return true;
}

void DialogLayer::onTouchMoved(const eng::Touch& touch) {
    if (m_bTouchedMenu) m_pMenu->onTouchMoved(touch);
}

void DialogLayer::onTouchEnded(const eng::Touch& touch) {
    if (std::exchange(m_bTouchedMenu, false)) m_pMenu->onTouchEnded(touch);
}

void DialogLayer::okMenuItemCallback(eng::Node*) {
    eng::Director::get().end();
}
