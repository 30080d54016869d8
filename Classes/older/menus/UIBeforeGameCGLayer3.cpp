/*
 * Plays the third comic page as a chain of steps, each started by the then() at the end of an
 * earlier picture's actions. The gun and the girl are kept in members because later steps animate
 * them again. The last step turns the page, as does a press on continue.
 */
#include "older/menus/UIBeforeGameCGLayer3.h"

#include "state/GameWorld.h"

namespace act = eng::act;
using eng::Ease;
using Page = UIBeforeGameCGLayer3;

void UIBeforeGameCGLayer3::initUI() {
    picture("kaichangCG31.png", {130.5f, 396.5f}, 0)
        ->runAction(act::sequence(scale(1.3f, 0.3f), scale(0.95f, 0.2f), scale(1, 0.1f)));
    // The first picture's three scalings take 0.6 s, so it has been still for 0.6 s when this one
    // starts to slide.
    picture("kaichangCG32.png", {-152.5f, 158}, 9)
        ->runAction(act::sequence(wait(1.2f), move({163.5f, 161}, 0.5f, Ease::BackOut), wait(0.6f),
                                  then(&Page::girlFenNvCallBack)));
}

// Her anger (fennu) bursts out.
void UIBeforeGameCGLayer3::girlFenNvCallBack() {
    auto* shout = picture("kaichangCG33.png", {242, 219}, 10);
    shout->setScale(0.1f);
    shout->runAction(
        act::sequence(act::spawn(move({250, 316.5f}, 0.6f, Ease::BackOut), scale(1, 0.6f, Ease::BackOut)),
                      then(&Page::gunCallBack)));
}

void UIBeforeGameCGLayer3::gunCallBack() {
    m_pGun = picture("kaichangCG34.png", {832, 242.28f}, 2);
    m_pGun->runAction(
        act::sequence(move({515.5f, 239.5f}, 0.4f, Ease::BackOut), then(&Page::girlShootCallBack)));
    // Her slide lasts 0.4 s like the gun's, which carries the chain. With a shorter gun slide the
    // recoil would start while she still moves.
    m_pGirl = picture("kaichangCG34.1.png", {868.5f, 272}, 3);
    m_pGirl->runAction(move({576.5f, 265}, 0.4f, Ease::BackOut));
}

void UIBeforeGameCGLayer3::girlShootCallBack() {
    std::vector<eng::ActionPtr> recoil;
    // Ten moves of 0.2 s make 2 s of recoil: x stays put while y swings between 287 and 277, then
    // between 285 and 279, and rests at 282.
    for (const int y : {287, 277, 287, 277, 287, 279, 285, 279, 285, 282})
        recoil.push_back(move({576.5f, y}, 0.2f));
    m_pGirl->runAction(act::sequence(act::sequence(std::move(recoil)), then(&Page::gunFireDownCallBack)));
}

void UIBeforeGameCGLayer3::gunFireDownCallBack() {
    for (eng::Node* fire :
         {picture("kaichangCG34.2.png", {607, 301.5f}, 4), picture("kaichangCG34.3.png", {728.5f, 323}, 5)})
        fire->runAction(runRakeAction(fire));
    // Each node needs a jitter of its own, since it is built about that node's position. The gun
    // has stopped sliding by now, so its resting place is used.
    m_pGun->runAction(act::sequence(runRakeAction(m_pGun), wait(0.1f), then(&Page::doudongCallBack)));
}

// What the shaking (doudong) gun did.
void UIBeforeGameCGLayer3::doudongCallBack() {
    // Both the end of the slide and the centre of the jitter; two different values would make the
    // picture jump.
    constexpr eng::Vec2 kRest{652, 96};
    picture("kaichangCG35.png", {133, 94}, 8)
        ->runAction(
            act::sequence(move(kRest, 1), jitter(kRest), hold(3, 4), then(&Page::jiangshiBaoTouCallBack)));
}

void UIBeforeGameCGLayer3::showNextPage() {
    GameWorld::shared()->replaceToGameCG_4();
}
