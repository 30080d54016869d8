/*
 * Runs one chain on the logo, 0.5 s in, 1 s still and 0.5 s out, whose last action replaces the
 * scene.
 */
#include "older/menus/uiSplash.h"

#include "actions/Actions.h"
#include "older/menus/OlderKit.h"
#include "scene/Director.h"
#include "ui/home/uiMain.h"

namespace act = eng::act;

bool uiSplash::init() {
    place::sprite(this, "logo1.jpg", older::kCentre)
        ->runAction(act::sequence(act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f),
                                  act::callWithNode(doSplashOver)));
    return true;
}

void uiSplash::doSplashOver(eng::Node*) {
    eng::Director::get().replaceScene(uiMain::createScene());
}
