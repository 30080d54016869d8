#pragma once

#include "stage/StageScene.h"

// The parts of the level being played.
namespace live {

inline StageScene& stage() {
    return *StageScene::stageScene;
}
inline QTMXTiledMap& map() {
    return *stage().getm_pQTMXTiledMap();
}
inline Hero& hero() {
    return *stage().getm_pHero();
}
inline HudLayer& hud() {
    return *stage().getm_pHud();
}
inline EnemyManager& enemies() {
    return *stage().getm_pEnemyManager();
}
inline WeaponManager& weapons() {
    return *stage().getm_pWeaponManager();
}
inline PropManager& props() {
    return *stage().getm_pPropManager();
}
inline MissionManager& missions() {
    return *stage().getm_pMissionManager();
}

// Plays the camera event of that name, which ends with the view back on the hero.
void startCameraEvent(const std::string& name);
// Counts toward a daily task, and shows the banner if that completes one of today's.
void countDailyTask(DAILYTASK task, int count = 1);

}  // namespace live
