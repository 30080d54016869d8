/*
 * Adds two buttons to the screen that initOptions builds: one removes this layer on a click, the
 * other quits at the first touch.
 */
#include "ui/home/uiSetLayer.h"

#include "ui/common/MenuKit.h"

bool uiSetLayer::init() {
    if (!initOptions("Scene_set.csb")) return false;
    m_view.bind(kCloseButton, this, &uiSetLayer::menuCloseCallback);
    m_view.bind(kLeaveButton, this, &uiSetLayer::menuExit);
    return true;
}

void uiSetLayer::menuCloseCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) removeFromParent();
}

void uiSetLayer::menuExit(eng::Widget*, eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Began) menu::quit();
}
