#include "desktop/KeySticks.h"

#include "combat/WeaponManager.h"
#include "level/GameEventManager.h"
#include "level/LiveLevel.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"

namespace desktop::keySticks {
namespace {

/// The exact centre has no direction, and the rim lies outside a tutorial tip's target.
constexpr float kTilt = 20;

const HudLayer* liveHud() {
    const StageScene* stage = StageScene::stageScene;
    return stage && stage->isRunning() ? stage->getm_pHud() : nullptr;
}

/// Planting C4 or working a switch stops the hero although the fingers stay down, and so does an empty purse.
bool hasLetGo(int finger) {
    if (GameEventManager::getInstance()->isHolding()) return false;
    return finger == kMoveFinger ? !HudLayer::m_bIsHeld
                                 : !HudLayer::m_bIsShooting && !live::weapons().isCurIdBulletIsNULL();
}

void hold(int finger, bool wanted, eng::Vec2 point) {
    eng::Input& input = eng::Director::get().input();
    const HudLayer* hud = liveHud();
    if (!wanted) return input.touchUp(finger);
    if (!hud) return input.touchCancel(finger);
    if (input.isDown(finger) && hud->holdsTouch(finger) && !hasLetGo(finger))
        return input.touchMove(finger, point);
    if (hud->acceptsSticks()) input.touchDown(finger, point);
}

}  // namespace

void update(eng::Vec2 direction, bool firing) {
    hold(kMoveFinger, direction != eng::Vec2(), HudLayer::kMoveStickCentre + direction.normalized() * kTilt);
    hold(kFireFinger, firing, HudLayer::kFireStickCentre);
}

}  // namespace desktop::keySticks
