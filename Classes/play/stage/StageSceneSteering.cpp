// Turns the sticks' reports into the hero's state and facing. He walks and fires by reading the HUD himself.
#include "combat/Hero.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"

namespace {

void turnTo(Hero& hero, EightDirection facing) {
    hero.changeAction(HudLayer::m_bIsHeld ? ActionState_Hero::Walk : ActionState_Hero::Stand, facing, false);
}

}  // namespace

void StageScene::didChangeDirectionTo(HudLayer*, EightDirection direction, float) {
    m_pHero->changeAction(ActionState_Hero::Walk, direction, false);
}

void StageScene::isHoldingDirection(HudLayer*, EightDirection direction, float) {
    m_pHero->changeAction(m_pHero->getm_eCurActionState(), direction, false);
}

void StageScene::simpleDPadTouchEnded(HudLayer*) {
    m_pHero->changeAction(ActionState_Hero::Stand, m_pHero->getm_eDirection(), false);
}

void StageScene::didChangeShootingDir(HudLayer*, eng::Vec2 point) {
    const eng::Vec2 target = point - m_pQTMXTiledMap->getm_pViewPoint();
    turnTo(*m_pHero, m_pHero->getDir_From_To_Point(m_pHero->position(), target));
}

void StageScene::isHoldingShooting(HudLayer* hud, eng::Vec2 point) {
    didChangeShootingDir(hud, point);
}

void StageScene::didChangeShootingDir(HudLayer*, float radians) {
    m_pHero->setm_fRadians(radians);
    turnTo(*m_pHero, Hero::getDir_From_To_Point(radians));
}

void StageScene::isHoldingShooting(HudLayer* hud, float radians) {
    didChangeShootingDir(hud, radians);
}

// The hero keeps the facing that he fired in.
void StageScene::stopShooting(HudLayer*) {}
