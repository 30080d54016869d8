/*
 * Both helpers act on the stage being played through the live accessors, which dereference
 * StageScene::stageScene unchecked, so a stage must exist before either is called.
 */
#include "level/LiveLevel.h"

#include "combat/Hero.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"

void live::startCameraEvent(const std::string& name) {
    stage().m_vCameraBackPos = hero().position();
    stage().doCameraAction(map().getCurCameraEvent(name));
}

void live::countDailyTask(DAILYTASK task, int count) {
    if (GameWorld::shared()->setDailyTaskNum(task, count) && uiTools::getInstance()->isThisMatch(task)) {
        hud().showTaskComplete();
    }
}
