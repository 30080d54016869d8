/*
 * Builds a level one step at a time, driven by the caller's frame count, and then shows it. The
 * stage comes first, the map and hero are hung on it, and enemies, HUD and boxes follow. Later
 * steps use the stage, map and HUD that earlier ones stored, so the frames must come in rising
 * order and no step's frame may be left out. After the last step, changeToGaming joins stage and
 * HUD in one scene.
 */
#include "ingame/LevelBuilder.h"

#include "combat/EnemyHurtFSPool.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "extension/utils/Depth.h"
#include "ingame/LevelExit.h"
#include "level/GameEventManager.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "scene/Director.h"
#include "scene/TileMap.h"
#include "scene/Transition.h"
#include "stage/GameScene.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "ui/common/Notice.h"

namespace {

constexpr float kFadeSeconds = 0.4f;

void buildMapObjects(QTMXTiledMap& map) {
    map.initNpcArea();
    map.initDoorArea();
    map.initBoomArea();
    map.initTieDoor();
    map.initTrapArea();
    map.initGateSwitchArea();
    map.initSceneAnimation();
    map.initTaskTargetArea();
    map.initBiochemistry();
}

}  // namespace

bool LevelBuilder::runBuildStep(int frame, const std::string& mapFile) {
    switch (frame) {
        case kSheets: GameWorld::shared()->releaseAndRetainFrameCache_UI2Game(); break;
        case kStage:
            m_pStageScene = StageScene::create();
            EnemyHurtFSPool::shared();
            m_pStageScene->setm_pPropManager(std::make_unique<PropManager>());
            break;
        case kMap: return buildMap(mapFile);
        case kEnemies:
            m_pStageScene->setm_pEnemyManager(std::make_unique<EnemyManager>());
            m_pStageScene->getm_pEnemyManager()->initEnemys();
            // Destroying the old instance first makes getInstance hand this stage a new manager
            // instead of one left from an earlier level.
            GameEventManager::destroyInstance();
            m_pStageScene->setm_pEventManger(GameEventManager::getInstance());
            break;
        case kMapSize: {
            const eng::Size size = m_pStageScene->getm_pQTMXTiledMap()->getm_pTileMap()->size();
            // These are statics shared by every stage, so each build must set them again for its
            // own map.
            StageScene::m_FMapWidth = size.width;
            StageScene::m_FMapHeight = size.height;
            break;
        }
        case kGuns: GameWorld::shared()->paddingGunAttribute(); break;
        case kHud: m_pHudLayer = HudLayer::create(); break;
        case kConnect:
            // Stage and HUD each learn of the other, which needs both kStage and kHud to have run.
            m_pHudLayer->setm_pDelegate(m_pStageScene);
            m_pStageScene->setm_pHud(m_pHudLayer);
            break;
        case kBoxes:
            m_pStageScene->getm_pQTMXTiledMap()->initMbox();
            m_pStageScene->getm_pQTMXTiledMap()->initMapDrops();
            break;
        case kFinish:
            m_pStageScene->getm_pQTMXTiledMap()->getm_pTileMap()->layer("background")->setSmooth(true);
            break;
        default: break;
    }
    // Frames without a step also count as success; only the map step can fail.
    return true;
}

bool LevelBuilder::buildMap(const std::string& file) {
    const auto map = QTMXTiledMap::create(file);
    if (!map) {
        // The map has logged what is wrong with it; the player hears why the level did not start.
        level_exit::toMenus();
        menu::showLevelRefused();
        // Later steps would dereference this pointer, so the caller must stop building once it
        // gets false.
        m_pStageScene = nullptr;
        return false;
    }
    m_pStageScene->setm_pQTMXTiledMap(map);
    m_pStageScene->addChild(map, -1);
    m_pStageScene->setm_pWeaponManager(std::make_unique<WeaponManager>());

    const auto hero = Hero::create();
    m_pStageScene->setm_pHero(hero);
    initHeroPropties();
    hero->setPosition(map->getm_pHeroPos());
    // The depth comes from the hero's y, so his position has to be set before this.
    map->addChild(hero, depth::at(hero->y()));
    map->setm_pHero(hero);
    buildMapObjects(*map);
    return true;
}

void LevelBuilder::changeToGaming() {
    const auto scene = GameScene::create();
    scene->addChild(m_pStageScene, 0);
    // The higher order draws the HUD over the stage.
    scene->addChild(m_pHudLayer, 1);
    GameWorld::shared()->switchScene(CurSceneId::InLevel,
                                     [&] { return eng::Transition::fade(kFadeSeconds, scene); });
}
