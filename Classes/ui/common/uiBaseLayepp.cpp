#include "ui/common/uiBaseLayepp.h"

#include "state/uiTools.h"

bool uiBaseLayepp::init() {
    setTouchEnabled(true);
    touchListener()->swallows = false;
    return true;
}

bool uiBaseLayepp::onTouchBegan(const eng::Touch&) {
    uiTools::getInstance()->m_bScreenTouched = true;
    return true;
}

void uiBaseLayepp::onTouchEnded(const eng::Touch&) {
    uiTools::getInstance()->m_bScreenTouched = false;
}

void uiBaseLayepp::onTouchCancelled(const eng::Touch& touch) {
    onTouchEnded(touch);
}
