/*
 * Brings the process back to the state of a fresh start, so that tests can run one game after
 * another in it. The scenes are torn down first, then the singletons and caches, and last the
 * plain statics are written back one by one. Nothing here finds a new static by itself: one that
 * the game changes needs a line here or a GameResetStep of its own, or its value carries over into
 * the next test.
 */
#include <cstdio>
#include <utility>

#include "app/GameApp.h"
#include "combat/BulletPool.h"
#include "combat/EndlessEnemyCreater.h"
#include "combat/EnemyHurtFSPool.h"
#include "core/TestReset.h"
#include "extension/advance/UserRecord.h"
#include "extension/animation/QelAnimationCache.h"
#include "extension/utils/MusicHelper.h"
#include "extension/utils/Tools.h"
#include "level/GameEventManager.h"
#include "level/MissionManager.h"
#include "level/QTMXTiledMap.h"
#include "older/store/EquipGunDialog.h"
#include "older/store/SelectGunScrollView.h"
#include "older/tools/MapScene.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"
#include "state/VQRMS.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "ui/armoury/uiJiesuo.h"
#include "ui/armoury/uiShamozhiyingLaye.h"
#include "ui/common/TransitionEffect.h"
#include "ui/common/uiDialogLayer.h"
#include "ui/home/uiHomeScene.h"
#include "ui/rewards/uizhanpan.h"

// Every value here is what the statics hold when the process starts.
void resetGameForTests() {
    // First the scenes go, and with them the nodes that the singletons below may still be holding.
    eng::resetForTests();
    uiHomeScene::releaseLayers();
    GameEventManager::destroyInstance();
    MissionManager::destroyInstance();
    EndlessEnemyCreater::destroyInstance();
    BulletPool::purgeData();
    EnemyHurtFSPool::purgeData();
    QelAnimationCache::purgeAll();
    MusicHelper::purgeShared();
    GameTask::purgeShared();
    GameWorld::purgeShared();
    UserRecord::purge();
    uiData::resetForTests();
    uiTools::resetForTests();
    // The exchange empties curFile before fclose runs, so the static never names a closed file and
    // a second reset skips this line.
    if (VQRMS::curFile) std::fclose(std::exchange(VQRMS::curFile, nullptr));

    // Callers such as shortcuts::enterLevel take a non-null pointer for a stage they can use, so
    // one left over from a destroyed scene would be followed.
    StageScene::stageScene = nullptr;
    StageScene::winSize = {};
    StageScene::m_FMapWidth = StageScene::m_FMapHeight = 0;
    QTMXTiledMap::m_FMapWidth = QTMXTiledMap::m_FMapHeight = 0;
    HudLayer::m_bIsHeld = HudLayer::m_bIsShooting = false;
    Tools::m_fRadians = Tools::m_fRadians1 = Tools::m_fRadians2 = 0;
    TransitionEffect::curSceneID = TransitionEffect::kFirst;
    TransitionEffect::preSceneID = TransitionEffect::kNoScene;
    TransitionEffect::loadResID = -1;
    uiShamozhiyingLaye::weponIndex = 0;
    uiJiesuo::weponIndex = 0;
    uizhanpan::zhuanpan = uizhanpan::kFirstPrizes;
    uiDialogLayer::level = 0;
    EquipGunDialogScrollView::m_nCurSelectItem = 0;
    SelectGunScrollView::m_nCurSelectItemGunType = GunType::Gatling;
    MapScene::mapScene = nullptr;
}
