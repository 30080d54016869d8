/*
 * Runs one page of a comic: init() has the derived page build itself through initUI(), and then
 * touches, the skip button or the page's own actions end it. One time factor sets the pace.
 * Actions read it while they are being built, so a tap that hurries the page leaves those already
 * running as they are. Turning the page and skipping share the leaving flag, so whichever comes
 * first wins.
 */
#include "older/menus/CutSceneLayer.h"

#include "extension/utils/Depth.h"
#include "older/menus/OlderKit.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {

constexpr float kHurriedFactor = 0.1f;
constexpr float kJitterStepSeconds = 0.01f;
// The last offset has to stay {0, 0}, since it brings the picture back to its point. The 17 steps
// of 0.01 s last 0.17 s at the normal pace.
constexpr eng::Vec2 CutSceneJitterTable[] = {{2, 1},   {-1, -2}, {2, 10}, {0, -3}, {1, 0},  {-2, 1},
                                             {0, -1},  {0, -3},  {10, 0}, {-2, 1}, {0, -1}, {2, 9},
                                             {-8, -2}, {2, 1},   {0, -3}, {3, 0},  {0, 0}};

}  // namespace

bool CutSceneLayer::init() {
    setTouchEnabled(true);
    initUI();
    if (!GameWorld::shared()->m_bFirstPlay)
        older::button(this, "an_tiaoguo.png", {69, 38}, depth::kOverlay, &CutSceneLayer::onContinuePressed);
    return true;
}

void CutSceneLayer::onTouchEnded(const eng::Touch&) {
    if (GameWorld::shared()->m_bFirstPlay && !isHurried()) {
        // This makes isHurried() true, so the next tap takes the other branch and turns the page.
        m_fTimeFactor = kHurriedFactor;
    } else {
        turnPage();
    }
}

void CutSceneLayer::onContinuePressed(eng::Node*) {
    // Stopping the actions keeps a step still queued on this layer from running after the skip.
    clearPage();
    // On the first play the comic can't be left for the store, so this goes on to the next page.
    if (GameWorld::shared()->m_bFirstPlay) return turnPage();
    if (!std::exchange(m_bLeaving, true)) GameWorld::shared()->replaceToUIStore();
}

void CutSceneLayer::turnPage() {
    if (!std::exchange(m_bLeaving, true)) showNextPage();
}

void CutSceneLayer::clearPage() {
    stopAllActions();
    removeAllChildren();
}

eng::Node* CutSceneLayer::picture(std::string_view frame, eng::Vec2 position, int depth) {
    return place::sprite(this, frame, position, depth);
}

eng::ActionPtr CutSceneLayer::move(eng::Vec2 to, float seconds, eng::Ease ease) const {
    return act::ease(ease, act::moveTo(paced(seconds), to));
}

eng::ActionPtr CutSceneLayer::moves(std::initializer_list<Move> steps) const {
    std::vector<eng::ActionPtr> actions;
    for (const Move& step : steps) actions.push_back(move(step.to, step.seconds));
    return act::sequence(std::move(actions));
}

eng::ActionPtr CutSceneLayer::scale(float to, float seconds, eng::Ease ease) const {
    return act::ease(ease, act::scaleTo(paced(seconds), to));
}

eng::ActionPtr CutSceneLayer::scales(std::initializer_list<float> steps, float secondsEach) const {
    std::vector<eng::ActionPtr> actions;
    for (const float step : steps) actions.push_back(scale(step, secondsEach));
    return act::sequence(std::move(actions));
}

eng::ActionPtr CutSceneLayer::rotate(float degrees, float seconds) const {
    return act::rotateTo(paced(seconds), degrees);
}

eng::ActionPtr CutSceneLayer::jitter(eng::Vec2 about) const {
    std::vector<eng::ActionPtr> actions;
    for (const eng::Vec2 offset : CutSceneJitterTable)
        actions.push_back(move(about + offset, kJitterStepSeconds));
    return act::sequence(std::move(actions));
}

eng::ActionPtr CutSceneLayer::hold(float seconds, float whenHurried) const {
    // These times bypass paced(): hold(2, 3) lasts 2 s normally and 3 s when hurried, whereas
    // wait(2) would shrink to 0.2 s.
    return act::delay(isHurried() ? whenHurried : seconds);
}
