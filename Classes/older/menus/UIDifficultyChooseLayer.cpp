/*
 * Offers three difficulty cards and stores the chosen one in GameWorld before opening the chapter
 * choice. Locked cards are greyed but still take presses, which bring up a short notice instead of
 * a scene change. The lock is asked of GameWorld both when the cards are drawn and when one is
 * pressed.
 */
#include "older/menus/UIDifficultyChooseLayer.h"

#include "actions/Actions.h"
#include "older/menus/OlderKit.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {

// These values go straight into m_nCurDifficulty, so their order must match GameWorld's numbering.
enum Difficulty { kNormal, kHard, kHell };
constexpr int kTagNotice = 100;
constexpr float kNoticeGap = 2;
constexpr eng::Color kGrey{166, 166, 166};

void choose(int difficulty) {
    older::click();
    GameWorld::shared()->m_nCurDifficulty = difficulty;
    GameWorld::shared()->replaceToBigLevelUI();
}

}  // namespace

bool UIDifficultyChooseLayer::init() {
    using Self = UIDifficultyChooseLayer;
    addFrame("zi_nandu04.png");
    older::button(this, "nandu_bg1.png", {166.5f, 231}, 1, &Self::onFirstChoosePressed);
    m_pHardCard = older::button(this, "nandu_bg2.png", {410.5f, 231.5f}, 1, &Self::onSecondChoosePressed);
    m_pHellCard = older::button(this, "nandu_bg3.png", {650.5f, 231.5f}, 1, &Self::onThirdChoosePressed);
    // Needs the two card pointers, so it comes after the buttons are made.
    updateView();
    return true;
}

void UIDifficultyChooseLayer::updateView() {
    markIfLocked(kHard, m_pHardCard, {412.5f, 170.5f});
    markIfLocked(kHell, m_pHellCard, {654.5f, 170.5f});
}

void UIDifficultyChooseLayer::markIfLocked(int difficulty, eng::Node* card, eng::Vec2 lockPosition) {
    if (GameWorld::shared()->isDifficultLevelUnClock(difficulty)) return;
    // Lets the grey reach the card's children as well.
    card->setCascadeColor(true);
    card->setColor(kGrey);
    place::sprite(this, "suo_S.png", lockPosition, 9);
}

void UIDifficultyChooseLayer::onFirstChoosePressed(eng::Node*) {
    // The first difficulty is taken without a lock check.
    choose(kNormal);
}

void UIDifficultyChooseLayer::onSecondChoosePressed(eng::Node*) {
    chooseOrExplain(kHard, "zi_wancheng02.png");
}

void UIDifficultyChooseLayer::onThirdChoosePressed(eng::Node*) {
    chooseOrExplain(kHell, "zi_wancheng03.png");
}

void UIDifficultyChooseLayer::chooseOrExplain(int difficulty, const char* requirement) {
    if (GameWorld::shared()->isDifficultLevelUnClock(difficulty)) {
        choose(difficulty);
    } else {
        showLockedNotice(requirement);
    }
}

void UIDifficultyChooseLayer::showLockedNotice(const char* requirement) {
    // Removes a notice that is still fading, so quick presses don't pile texts on each other.
    if (eng::Node* earlier = childByTag(kTagNotice)) earlier->removeFromParent();
    auto* notice = add(eng::Node::create(), 10);
    notice->setTag(kTagNotice);
    notice->setPosition(260, 22);
    // The notice is an empty node; without the cascade its fade would not reach the words.
    notice->setCascadeOpacity(true);

    float x = 0;
    // Sets the pictures side by side from their left edges: if the first is 100 wide, the second
    // starts at x = 102.
    for (const char* words : {"zi_wancheng.png", requirement, "zi_wancheng04.png"})
        x += place::sprite(notice, words, {x, 0}, 0, {0, 0})->size().width + kNoticeGap;
    notice->runAction(act::sequence(act::delay(1.5f), act::fadeOut(1), act::removeSelf()));
}

void UIDifficultyChooseLayer::onContinuePressed(eng::Node*) {
    // Goes on with the difficulty already in force, which a press on a locked card leaves
    // unchanged.
    choose(GameWorld::shared()->m_nCurDifficulty);
}

void UIDifficultyChooseLayer::onReturnBtnPressed(eng::Node*) {
    older::click();
    GameWorld::shared()->replaceToMainMenu();
}
