#include "desktop/KeySticks.h"

#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"

namespace desktop::keySticks {
namespace {

constexpr eng::Vec2 kMoveStick{78, 95};
constexpr eng::Vec2 kFireStick{722, 95};
/// The exact centre has no direction, and the rim lies outside a tutorial tip's target.
constexpr float kTilt = 20;

const HudLayer* liveHud() {
    const StageScene* stage = StageScene::stageScene;
    return stage && stage->isRunning() ? stage->getm_pHud() : nullptr;
}

void hold(int finger, bool wanted, eng::Vec2 point) {
    eng::Input& input = eng::Director::get().input();
    const HudLayer* hud = liveHud();
    if (!wanted) return input.touchUp(finger);
    if (!hud) return input.touchCancel(finger);
    if (input.isDown(finger) && hud->holdsTouch(finger)) return input.touchMove(finger, point);
    if (hud->acceptsSticks()) input.touchDown(finger, point);
}

}  // namespace

void update(eng::Vec2 direction, bool firing) {
    hold(kMoveFinger, direction != eng::Vec2(), kMoveStick + direction.normalized() * kTilt);
    hold(kFireFinger, firing, kFireStick);
}

}  // namespace desktop::keySticks
