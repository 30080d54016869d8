/*
 * Counts the fingers on the screen in the uiTools singleton and derives the touched flag from that
 * count.
 */
#include "ui/common/uiBaseLayepp.h"

#include <algorithm>

#include "state/uiTools.h"

bool uiBaseLayepp::init() {
    setTouchEnabled(true);
    touchListener()->swallows = false;
    return true;
}

bool uiBaseLayepp::onTouchBegan(const eng::Touch&) {
    uiTools& menus = *uiTools::getInstance();
    ++menus.m_nScreenFingers;
    menus.m_bScreenTouched = true;
    return true;
}

// The end of one finger leaves the screen touched while another is down.
void uiBaseLayepp::onTouchEnded(const eng::Touch&) {
    uiTools& menus = *uiTools::getInstance();
    // An end whose beginning was not counted would take the count below zero, and the next
    // finger's count would then be wrong.
    menus.m_nScreenFingers = std::max(0, menus.m_nScreenFingers - 1);
    if (menus.m_nScreenFingers == 0) menus.m_bScreenTouched = false;
}

void uiBaseLayepp::onTouchCancelled(const eng::Touch& touch) {
    onTouchEnded(touch);
}
