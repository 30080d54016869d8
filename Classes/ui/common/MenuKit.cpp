/*
 * Gives the menu screens their shared sounds, popup movements, dark covers, timelines and currency
 * counters. Popups are animated by actions run on the popup node itself, while covers are found
 * again by tag among the screen's children, so no pointer to them has to be kept. The coin and
 * diamond amounts on show live in uiTools, shared by all screens, and move toward the true amounts
 * in GameWorld.
 */
#include "ui/common/MenuKit.h"

#include <algorithm>

#include "actions/Actions.h"
#include "actions/Timeline.h"
#include "core/Host.h"
#include "core/Log.h"
#include "extension/utils/MusicHelper.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"

namespace menu {
namespace {

namespace act = eng::act;

constexpr int kCoinsPerFrame = 51;
constexpr int kDiamondsPerFrame = 1;
constexpr float kFoldedScale = 0.1f;

// The label gets the old value before the step, so the target appears one call after it is
// reached. The clamp works both ways and stops exactly on the target: from 100 to 220 by 51, the
// label reads 100, 151, 202, 220.
void roll(eng::TextNode* label, int& shown, int target, int step) {
    label->setNumber(shown);
    shown += std::clamp(target - shown, -step, step);
}

void growFromHalf(eng::Node* popup, std::vector<eng::ActionPtr> steps, std::function<void()> settled) {
    // Comes last in the sequence, so the callback runs once the popup is at full size. An empty
    // function is left out, as calling one would throw.
    if (settled) steps.push_back(act::call(std::move(settled)));
    popup->setScale(0.5f);
    popup->runAction(act::sequence(std::move(steps)));
}

void setCoverVisible(eng::Node* screen, bool visible) {
    if (eng::Node* cover = screen ? screen->childByTag(kTagCover) : nullptr) cover->setVisible(visible);
}

eng::RefPtr<eng::Timeline> runTimeline(eng::Node* node, std::string_view sceneFile) {
    eng::RefPtr<eng::Timeline> timeline = eng::Timeline::load(sceneFile);
    node->runAction(timeline);
    return timeline;
}

// The local reference ends here, so the returned pointer is good only while the node still holds
// the timeline.
eng::Timeline* play(eng::Node* node, std::string_view sceneFile, bool loop) {
    const eng::RefPtr<eng::Timeline> timeline = runTimeline(node, sceneFile);
    timeline->play(loop);
    return timeline;
}

}  // namespace

void playClick() {
    MusicHelper::shared()->playEffect("raw/click.mp3");
}

bool clicked(eng::TouchPhase phase) {
    // Called for its sound alone; the answer depends on the finger lifting.
    touchedDown(phase);
    return phase == eng::TouchPhase::Ended;
}

bool touchedDown(eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Began) return false;
    playClick();
    return true;
}

void playScrollSound() {
    // Reading the flag also clears it, so further scroll events are silent until a new touch sets
    // it again.
    if (std::exchange(uiTools::getInstance()->m_bScreenTouched, false))
        MusicHelper::shared()->playEffect("raw/roll_page.mp3");
}

void playOpenSound() {
    MusicHelper::shared()->playEffect("raw/openwindows.mp3");
}

void popIn(eng::Node* popup, std::function<void()> settled) {
    growFromHalf(popup, {act::scaleTo(0.1f, 1.1f), act::scaleTo(0.05f, 1)}, std::move(settled));
}

void bounceIn(eng::Node* popup, std::function<void()> settled) {
    std::vector<eng::ActionPtr> swings;
    for (const float scale : {1.2f, 0.9f, 1.1f, 1.0f}) swings.push_back(act::scaleTo(0.15f, scale));
    growFromHalf(popup, std::move(swings), std::move(settled));
}

void unfold(eng::Node* popup) {
    popup->setScaleY(kFoldedScale);
    popup->runAction(act::scaleTo(0.15f, 1));
}

eng::Node* addShade(eng::Node* popup, int opacity, int depth) {
    eng::Node* shade = popup->add(eng::ColorLayer::create(eng::kBlack.withAlpha(opacity)), depth);
    // The shade is a child and shrinks with the popup. Ten times enlarged, it is still at its own
    // full height when unfold starts at 0.1 (0.1 * 10 = 1).
    shade->setScale(1 / kFoldedScale);
    return shade;
}

eng::Node* addCover(eng::Node* screen, int opacity) {
    eng::Node* cover = screen->add(eng::ColorLayer::create(eng::kBlack.withAlpha(opacity)));
    cover->setTag(kTagCover);
    cover->setVisible(false);
    return cover;
}

void showCover(eng::Node* screen) {
    setCoverVisible(screen, true);
}

void hideCover(eng::Node* screen) {
    setCoverVisible(screen, false);
}

void closeCovered(eng::Node* popup) {
    // The parent must be asked first: once removed, the popup has no parent and may be gone.
    hideCover(popup->parent());
    popup->removeFromParent();
}

eng::Timeline* playLooping(eng::Node* node, std::string_view sceneFile) {
    return play(node, sceneFile, true);
}

eng::Timeline* playOnce(eng::Node* node, std::string_view sceneFile) {
    return play(node, sceneFile, false);
}

void showPicture(eng::Node* node, std::string_view sceneFile, int picture) {
    // Picture 3 is held at frame 15.
    runTimeline(node, sceneFile)->hold(picture * kFramesPerPicture);
}

void resetCurrencies() {
    uiTools::gameMoney = GameWorld::shared()->getCoinsValue();
    uiTools::gameBaoshi = GameWorld::shared()->getZuanValue();
}

void rollCurrencies(eng::TextNode* coins, eng::TextNode* diamonds) {
    roll(coins, uiTools::gameMoney, GameWorld::shared()->getCoinsValue(), kCoinsPerFrame);
    roll(diamonds, uiTools::gameBaoshi, GameWorld::shared()->getZuanValue(), kDiamondsPerFrame);
}

void showClock(eng::TextNode* minutes, eng::TextNode* seconds, const CountdownClock& clock) {
    minutes->setText(eng::format("%02d", clock.m_nMinutes));
    seconds->setText(eng::format("%02d", clock.m_nSeconds));
}

void countDailyTask(DAILYTASK task, eng::Node* screen) {
    uiTools* menus = uiTools::getInstance();
    // The task is counted first, whether or not it is one of today's; the match is tested only
    // when the count reports true.
    if (GameWorld::shared()->setDailyTaskNum(task, 1) && menus->isThisMatch(task)) menus->showdonghua(screen);
}

void showFullAd(const char* placement) {
    eng::host::call("showFullAd", placement);
}

void quit() {
    eng::host::call("onQuit");
}

}  // namespace menu
