/*
 * Fades in three lines of text, one below the other, each started by the sequence of the line
 * before.
 */
#include "older/menus/UIBeforeGameCGLayer4.h"

#include "state/GameWorld.h"

namespace act = eng::act;
using Page = UIBeforeGameCGLayer4;

void UIBeforeGameCGLayer4::initUI() {
    // The next line follows after 3 s: 1.5 s of fading in and 1.5 s of waiting.
    picture("one.png", {400, 270}, 1)
        ->runAction(act::sequence(fadeIn(1.5f), wait(1.5f), then(&Page::oneCallBack)));
}

void UIBeforeGameCGLayer4::oneCallBack() {
    picture("two.png", {400, 240}, 1)
        ->runAction(act::sequence(fadeIn(1.5f), wait(1.5f), then(&Page::twoCallBack)));
}

void UIBeforeGameCGLayer4::twoCallBack() {
    picture("three.png", {400, 210}, 1)
        ->runAction(act::sequence(fadeIn(1.5f), hold(4, 4), then(&Page::allDownCallBack)));
}

void UIBeforeGameCGLayer4::showNextPage() {
    clearPage();
    GameWorld& world = *GameWorld::shared();
    // Reads and clears the flag in one step, so a later showing leads to the store.
    if (std::exchange(world.m_bFirstPlay, false)) {
        world.replaceToLoading();
    } else {
        world.replaceToUIStore();
    }
}
