/*
 * Plays one comic page as a chain of timed actions. Each step adds its pictures and ends one
 * action sequence with then(), which names the next step, so the length of the animations sets the
 * pace. The last step turns the page, and showNextPage asks GameWorld for the third page.
 */
#include "older/menus/UIBeforeGameCGLayer2.h"

#include "state/GameWorld.h"

namespace act = eng::act;
using eng::Ease;
using Page = UIBeforeGameCGLayer2;

void UIBeforeGameCGLayer2::initUI() {
    picture("kaichangCG21.png", {187, 578}, 0)->runAction(move({195, 375}, 0.8f, Ease::BackOut));
    // The 1 s wait lets the first picture finish its 0.8 s slide before this one comes in from the
    // left.
    picture("kaichangCG22.png", {-239, 249.5f}, 1)
        ->runAction(act::sequence(wait(1), move({250.5f, 225.5f}, 0.8f, Ease::BackOut),
                                  then(&Page::zhuangcheCallBack)));
}

// The crash (zhuangche) lands on the page...
void UIBeforeGameCGLayer2::zhuangcheCallBack() {
    auto* bang = picture("kaichangCG22.1.png", {327.5f, 298.5f}, 2);
    bang->setScale(4);
    bang->runAction(
        act::sequence(act::spawn(scale(1, 0.5f, Ease::BackIn), move({244.5f, 327.5f}, 0.5f, Ease::BackIn)),
                      then(&Page::hongTextCallBack)));
}

// ...and shakes it.
void UIBeforeGameCGLayer2::hongTextCallBack() {
    // Runs on the layer, not on a picture, so the whole page shakes about the place where it
    // stands now.
    runAction(act::sequence(jitter(position()), wait(1), then(&Page::zhuangcheDouDongCallBack)));
}

// Three cards (kapai) fan out.
void UIBeforeGameCGLayer2::zhuangcheDouDongCallBack() {
    constexpr eng::Vec2 kPile{89, 101.5f};
    picture("kaichangCG23.png", kPile, 3);
    // The cards start on one pile. This slide lasts 0.5 s like the last card's, which alone
    // carries the chain.
    picture("kaichangCG24.png", kPile, 4)->runAction(move({240, 98.5f}, 0.5f));
    picture("kaichangCG25.png", kPile, 5)
        ->runAction(act::sequence(move({432.5f, 105}, 0.5f), wait(1), then(&Page::kaPaiCallBack)));
}

// The brute, and his roar.
void UIBeforeGameCGLayer2::kaPaiCallBack() {
    picture("kaichangCG26.png", {580, 239.5f}, 6)
        ->runAction(act::spawn(fadeIn(3), act::sequence(wait(0.5f), scales({1.05f, 1, 0.95f, 1}, 0.1f))));

    auto* roar = picture("kaichangCG26.1.png", {499, 249.5f}, 7);
    // Practically invisible through the 4 s wait, while the brute fades in; the 0.00001 s scaling
    // then makes it pop up at full size.
    roar->setScale(0.0000001f);
    roar->runAction(act::sequence(wait(4), scale(1, 0.00001f),
                                  scales({1.3f, 0.9f, 1.1f, 0.8f, 1.1f, 1}, 0.2f), hold(3, 4),
                                  then(&Page::allDownCallBack)));
}

void UIBeforeGameCGLayer2::showNextPage() {
    GameWorld::shared()->replaceToGameCG_3();
}
