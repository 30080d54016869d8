/*
 * Plays one page of the opening story as a chain of callbacks: each step adds its pictures and
 * lets one of their action sequences call the next step when it ends. The town fades in, the
 * street drops, the van comes and goes, the cab appears, and a close-up grows and trembles before
 * the page is cleared. Steps have no shared clock, so changing a duration shifts whatever follows
 * it.
 */
#include "older/menus/UIBeforeGameCGLayer1.h"

#include "state/GameWorld.h"

namespace act = eng::act;
using eng::Ease;
using Page = UIBeforeGameCGLayer1;

void UIBeforeGameCGLayer1::initUI() {
    auto* town = picture("kaichangCG01.png", {90.5f, 239}, 4);
    // Starts unseen, so that the fade has something to bring in.
    town->setOpacity(0);
    town->runAction(act::sequence(fadeIn(1.5f), then(&Page::pChengShibgCallBack)));
}

// The street drops in, with somebody standing in the road.
void UIBeforeGameCGLayer1::pChengShibgCallBack() {
    // Of the pictures that drop together, this one alone carries the callback, so the van is
    // started once.
    picture("kaichangCG02.1.png", {489, 579.5f}, -1)
        ->runAction(act::sequence(move({488, 379.5f}, 0.5f), then(&Page::pRewuBgCallBack)));
    picture("zhedang.jpg", {488, 256}, 3);
    picture("kaichangCG02.5.png", {489, 579.5f}, 2)->runAction(move({488, 379.5f}, 0.5f));
    // Timed against the van: this one is gone 0.5 + 1.5 = 2 seconds after the drop begins. The van
    // sets off at 0.5 and needs 1.5 seconds to reach x 486.5, the same spot. Change one and the
    // other must follow.
    picture("kaichangCG02.3.png", {496.5f, 548}, 0)
        ->runAction(act::sequence(move({494.5f, 381}, 0.5f), wait(1.5f), fadeOut(0.01f)));
}

// The van drives in, stops and speeds off.
void UIBeforeGameCGLayer1::pRewuBgCallBack() {
    // Lasts 0.21 seconds, so the van shakes just as it pulls away and then drives on steadily for
    // the rest of the 0.9.
    const auto rattle = act::sequence(rotate(-2, 0.01f), rotate(0, 0.05f), rotate(-1, 0.05f),
                                      rotate(1, 0.05f), rotate(-1, 0.05f));
    picture("kaichangCG02.2.png", {-31, 364.5f}, 1)
        ->runAction(act::sequence(
            move({74.5f, 366.5f}, 0.4f), move({170.5f, 359.5f}, 0.3f),
            act::spawn(move({279.5f, 364.5f}, 0.3f), rotate(-1, 0.3f)),
            act::spawn(move({381.5f, 360.5f}, 0.3f), rotate(0, 0.3f)),
            act::spawn(move({486.5f, 364.5f}, 0.2f), rotate(2, 0.3f)), then(&Page::pChePauseCallBack1),
            wait(2), act::spawn(move({1009.5f, 362.5f}, 0.9f), rattle), then(&Page::pChePauseCallBack2)));
}

// They rise on both sides of it.
void UIBeforeGameCGLayer1::pChePauseCallBack1() {
    constexpr const char* kMob = "kaichangCG02.4.png";
    picture(kMob, {249.5f, 333}, 3)
        ->runAction(act::sequence(act::spawn(fadeIn(0.5f), scales({1.2f, 0.9f, 1}, 0.5f)), fadeOut(2)));

    auto* mirrored = picture(kMob, {718.5f, 351}, 3);
    mirrored->setScaleX(-1);
    // The width stays negative all the way, since a positive target would turn the mirrored
    // picture round again.
    const auto widen = [this](float width) { return act::scaleTo(paced(0.5f), -width, 1); };
    mirrored->runAction(act::sequence(
        act::spawn(fadeIn(0.5f), act::sequence(widen(1.2f), widen(0.9f), widen(1))), fadeOut(2)));
}

// In the cab, and what the mirror shows.
void UIBeforeGameCGLayer1::pChePauseCallBack2() {
    auto* cab = picture("kaichangCG03.png", {352, 140}, 5);
    cab->runAction(fadeIn(0.5f));
    // A separate action, so the shaking runs alongside the fade. It repeats every 1.7 seconds
    // without end and so can lead to no next step; the close-up does that.
    cab->runAction(act::forever(moves({{{353, 140}, 0.5f},
                                       {{351, 140}, 0.2f},
                                       {{352, 139}, 0.1f},
                                       {{352, 141}, 0.2f},
                                       {{353, 140}, 0.1f},
                                       {{351, 140}, 0.2f},
                                       {{352, 139}, 0.1f},
                                       {{352, 141}, 0.3f}})));

    auto* closeUp = picture("kaichangCG04.png", {337, 151.5f}, 6);
    // Too small to see during the two seconds' wait, though it already lies above the cab.
    closeUp->setScale(0.000001f);
    closeUp->runAction(act::sequence(wait(2),
                                     act::spawn(scale(1, 1.5f), move({625, 142.5f}, 1.5f, Ease::ExpoIn)),
                                     act::callWithNode(std::bind_front(&Page::pFangDaSpriteCallBack, this))));
}

void UIBeforeGameCGLayer1::pFangDaSpriteCallBack(eng::Node* closeUp) {
    // Shakes by a point about (625, 142.5), where the move before it ended, for 2.2 seconds.
    const auto tremble = moves({{{626, 142.5f}, 0.2f},
                                {{624, 142.5f}, 0.3f},
                                {{625, 141.5f}, 0.1f},
                                {{625, 143.5f}, 0.2f},
                                {{626, 142.5f}, 0.3f},
                                {{624, 142.5f}, 0.2f},
                                {{625, 141.5f}, 0.1f},
                                {{625, 143.5f}, 0.3f},
                                {{626, 142.5f}, 0.2f},
                                {{624, 142.5f}, 0.3f}});
    closeUp->runAction(act::sequence(tremble, hold(0.3f, 3), then(&Page::allDownCallBack)));
}

void UIBeforeGameCGLayer1::allDownCallBack() {
    clearPage();
    turnPage();
}

void UIBeforeGameCGLayer1::showNextPage() {
    GameWorld::shared()->replaceToGameCG_2();
}
