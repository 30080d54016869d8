/*
 * Sets up the empty dialog, and ends the director when OK is pressed.
 */
#include "older/menus/DialogLayer.h"

#include "scene/Director.h"

bool DialogLayer::init() {
    initDialog();
    return true;
}

void DialogLayer::okMenuItemCallback(eng::Node*) {
    eng::Director::get().end();
}
