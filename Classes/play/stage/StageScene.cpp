/*
 * Runs the life of a stage and its frame. The loader hands in the hero, map, HUD and managers
 * through setters, and update then picks one tick function by the game state and lets the view
 * follow the hero. The static stageScene pointer is shared with the rest of the game and names the
 * stage whose init ran last. Groans run beside this as a self-renewing action on a node of their
 * own.
 */
#include "stage/StageScene.h"

#include "actions/Actions.h"
#include "combat/EndlessEnemyCreater.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "core/Log.h"
#include "core/Random.h"
#include "extension/utils/Depth.h"
#include "extension/utils/GameResetStep.h"
#include "extension/utils/MusicHelper.h"
#include "extension/utils/Tools.h"
#include "level/GameEventManager.h"
#include "level/MissionManager.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

constexpr float kShortestGroanGap = 3;
constexpr float kLongestGroanGap = 7;
constexpr int kGroanCount = 3;

// Small levels count from 0, so index 1 is the second level of the first chapter. Only there, at
// difficulty 0, with the reload lesson done and the bomb lesson not, does play open in
// TeachingBomb.
StageState startState() {
    const GameWorld& world = *GameWorld::shared();
    const bool firstLevel =
        world.m_nCurDifficulty == 0 && world.m_nCurBigLevel == 0 && world.m_nCurSmallLevel == 1;
    const bool bombLessonDue =
        world.isThisTeachingComplete(kTaughtReload) && !world.isThisTeachingComplete(kTaughtBomb);
    return firstLevel && bombLessonDue ? StageState::TeachingBomb : StageState::Running;
}

const GameResetStep restart = GameResetStep::restoring(StageScene::stageScene, StageScene::winSize,
                                                       StageScene::m_FMapWidth, StageScene::m_FMapHeight);

}  // namespace

eng::RefPtr<StageScene> StageScene::create() {
    return eng::make<StageScene>();
}

eng::RefPtr<eng::Scene> StageScene::scene() {
    return eng::Scene::create(create());
}

// Defined here and not in the header because the unique_ptr members need the complete manager
// types. The destructor and the three manager setters are out of line for the same reason.
StageScene::StageScene() = default;

StageScene::~StageScene() {
    // The managers go while the map that holds their actors is still there.
    m_pEnemyManager.reset();
    m_pPropManager.reset();
    m_pWeaponManager.reset();

    // The singletons belong to the newest stage, which may have been built before this one is let go.
    if (stageScene != this) return;
    MissionManager::destroyInstance();
    GameEventManager::destroyInstance();
    EndlessEnemyCreater::destroyInstance();
    stageScene = nullptr;
}

bool StageScene::init() {
    winSize = eng::windowSize();
    // From here on the destructor of an older stage sees that it is no longer the current one and
    // leaves the singletons alone.
    stageScene = this;
    m_nGameState = startState();
    scheduleUpdate();

    m_pYellNode = add(eng::Node::create());
    randomPlayCorpseYell(m_pYellNode);
    return true;
}

void StageScene::setm_pEnemyManager(std::unique_ptr<EnemyManager> manager) {
    m_pEnemyManager = std::move(manager);
}

void StageScene::setm_pPropManager(std::unique_ptr<PropManager> manager) {
    m_pPropManager = std::move(manager);
}

void StageScene::setm_pWeaponManager(std::unique_ptr<WeaponManager> manager) {
    m_pWeaponManager = std::move(manager);
}

// During a camera scene nothing is ticked and the view is not centred, which would fight the map's
// pan. In the not started, won and failed states the view still follows the hero, so hero and map
// must be set before the first update.
void StageScene::update(float dt) {
    if (m_bCameraActing) return;

    switch (m_nGameState) {
        case StageState::Running: do_GameRunning(dt); break;
        case StageState::Teaching: do_GameTeaching(dt); break;
        case StageState::TeachingMove: do_GameTeachingMove(dt); break;
        case StageState::TeachingKill: do_GameTeachingKillAEnemy(dt); break;
        case StageState::TeachingReload: do_GameTeachingFillDanJia(dt); break;
        case StageState::TeachingBomb: do_GameTeachingBombKill(dt); break;
        case StageState::TeachingMachineGun: do_GameTeachingUseJiQiang(dt); break;
        case StageState::NotStarted:
        case StageState::Won:
        case StageState::Failed: break;
    }

    m_pQTMXTiledMap->setViewpointCenter(m_pHero->position());
    if (m_pQTMXTiledMap->getm_bDarkMode()) {
        m_pHud->setClippingPosition(m_pQTMXTiledMap->getScreenPosFromMapPos(m_pHero->position()));
    }
}

// The order matters: the hero moves before the event manager is told his position and before his
// depth is set, so both use this frame's place and not the last one's.
void StageScene::do_GameRunning(float dt) {
    updateBombRounds(dt);
    m_pHero->update(dt);
    m_pHud->update(dt);
    updateAutoSkillAI(dt);
    m_pWeaponManager->update(dt);
    m_pEnemyManager->update(dt);
    m_pMissionManager->update(dt);
    m_pEventManger->updateHeroPosition(m_pHero->position());
    m_pPropManager->update(dt);
    resetZOrder(m_pQTMXTiledMap, m_pHero);
    updateMissionGuide();
}

void StageScene::resetZOrder(QTMXTiledMap*, eng::Node* node) {
    node->setDepth(depth::at(node->y()));
}

void StageScene::randomPlayCorpseYell(eng::Node* node) {
    // Keeps a single chain of groans, even if this is called again from outside. It clears every
    // action on the node, so the node must not be used for anything else.
    node->stopAllActions();
    node->runAction(eng::act::after(eng::random::between(kShortestGroanGap, kLongestGroanGap),
                                    [this, node] { randomPlayCorpseYell(node); }));
    // The next groan is already booked, so a moment without enemies skips the sound but not the
    // chain. During init there is no manager yet, hence the null test.
    if (m_pEnemyManager && !m_pEnemyManager->getm_pEnemys().empty()) {
        // below(3) gives 0 to 2, so the file number runs from 1 to 3.
        MusicHelper::shared()->playEffect(
            eng::format("raw/jiangshi%d.mp3", 1 + eng::random::below(kGroanCount)));
    }
}

void StageScene::onPause() {
    m_pHud->onPause();
    Tools::pauseAllChildren(this);
}

void StageScene::onResume() {
    m_pHud->onResume();
    Tools::resumeAllChildren(this);
}

eng::Vec2 StageScene::tileCoordForPosition(eng::Vec2 point) const {
    return m_pQTMXTiledMap->tileCoordForPosition(point);
}
