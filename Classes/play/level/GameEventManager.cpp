/*
 * Turns the hero's position into level events such as waves, traps, hints and rescues. The
 * constructor copies the area lists of the live map, and updateHeroPosition then runs through the
 * kinds of area in enum order until one of them ends the pass. Areas that fire once go through
 * fireOnce, which erases an area from the manager's own list when its action accepts it. An action
 * that refuses leaves its area in place, to be offered again on a later pass.
 */
#include "level/GameEventManager.h"

#include <algorithm>

#include "combat/Enemy.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "extension/utils/GameResetStep.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "level/TempWaveManager.h"
#include "level/dici.h"
#include "level/layser.h"
#include "level/mmNPC.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

// Lets fireOnce take bare rectangles as well as structs with a rect member; for a Rect this
// non-template overload wins.
const eng::Rect& rectOf(const eng::Rect& area) {
    return area;
}
const eng::Rect& rectOf(const auto& area) {
    return area.rect;
}

// Offers the areas that hold the hero to `fire`, in order. The first that it accepts is used up.
template <class Area, class Fire>
bool fireOnce(std::vector<Area>& areas, eng::Vec2 hero, Fire fire) {
    for (auto area = areas.begin(); area != areas.end(); ++area) {
        if (rectOf(*area).contains(hero) && fire(*area)) {
            // Erasing invalidates the iterator, so the loop must end here. The action was given a
            // reference into this same vector and must not add to it or remove from it.
            areas.erase(area);
            return true;
        }
    }
    return false;
}

template <class Traps>
bool wakeFirst(const Traps& traps, TrapKind kind, const std::string& keyText) {
    const auto trap = std::ranges::find_if(traps, [&](const auto& candidate) {
        return trapAnswersTo(kind, candidate->getm_sBindName(), keyText);
    });
    if (trap == traps.end()) return false;
    (*trap)->activeThis();
    return true;
}

bool wakeTrap(const StringRect& key) {
    // Lasers are asked only if no spikes answered, so one key wakes at most one trap.
    return wakeFirst(live::map().getm_pTrap(), TrapKind::Spikes, key.name) ||
           wakeFirst(live::map().getm_pLayser(), TrapKind::Laser, key.name);
}

bool showHint(const StringRect& area) {
    live::stage().do_Tip(area.name, area.rect);
    return true;
}

bool lockCamera(const eng::Rect& area) {
    live::map().lockSight(area);
    return true;
}

bool playCameraEvent(const StringRect& area) {
    live::startCameraEvent(area.name);
    return true;
}

bool startWaves(const Event_create_area& area) {
    // An area already done, or an entry name that yields no manager, is refused and so stays in
    // the list.
    const auto waves = area.done ? nullptr : TempWaveManager::create(area.entryname);
    if (!waves) return false;
    waves->setm_sBindArea(area.bindcolide);
    waves->setm_sBindGate(area.bindgate);
    waves->setm_sBindCamera(area.bindcamera);
    waves->setm_sBinddirection(area.binddirection);
    live::enemies().getm_pTempWaveManager().push_back(waves);
    return true;
}

bool pickUpHostage(const StringRect& area) {
    const auto& hostages = live::map().getm_pNpc();
    const auto hostage = std::ranges::find_if(
        hostages, [&](const auto& candidate) { return candidate->getm_sName() == area.name; });
    if (hostage == hostages.end()) return false;
    (*hostage)->followHero();
    return true;
}

bool raiseWalls(const Lockkey_area& area) {
    live::map().LockArea(area.colidename);
    return true;
}

}  // namespace

std::unique_ptr<GameEventManager> GameEventManager::m_pCurManager;

namespace {
const GameResetStep forget([] { GameEventManager::destroyInstance(); });
}  // namespace

GameEventManager* GameEventManager::getInstance() {
    // The constructor is private, which rules out make_unique. It reads live::map(), so the
    // stage's map must be there before the first call.
    if (!m_pCurManager) m_pCurManager.reset(new GameEventManager);
    return m_pCurManager.get();
}

void GameEventManager::destroyInstance() {
    m_pCurManager.reset();
}

GameEventManager::~GameEventManager() {
    // The timers hold a bare pointer to this object and would call into freed memory if they
    // outlived it.
    eng::Director::get().scheduler().unscheduleAll(this);
}

void GameEventManager::initTotalEvent() {
    QTMXTiledMap& map = live::map();
    m_vCreateEnemyArea = map.getCreateEnemy();
    m_vNpcGotArea = map.getNpcGot();
    m_vNpcSaveArea = map.getNPCSave();
    m_vBoomArea = map.getBoomArea();
    m_vGateSwitchArea = map.getGateSwitchArea();
    m_vLockArea = map.getLockArea();
    m_vCameraEventArea = map.getCameraEventArea();
    m_vBindingSightArea = map.getBindingSightArea();
    m_vTipArea = map.getTipArea();
    m_vTrapArea = map.getTrapArea();
    m_vWaterArea = map.getWaterArea();
    m_vTeachArea = map.getTeachArea();
    m_vMoveTarget = map.getMoveTarget();
}

void GameEventManager::updateHeroPosition(eng::Vec2 position) {
    // The enum order is the priority. GateSwitch closes the range: a kind numbered after it would
    // not be tested, and it is itself reached only if no other kind ended the pass.
    for (int kind = toInt(AreaEventKind::MoveTarget); kind <= toInt(AreaEventKind::GateSwitch); ++kind) {
        if (testAreas(static_cast<AreaEventKind>(kind), position)) return;
    }
}

bool GameEventManager::testAreas(AreaEventKind kind, eng::Vec2 hero) {
    switch (kind) {
        // These three give false, so they never hold back the kinds after them.
        case AreaEventKind::MoveTarget: testMoveTarget(hero); return false;
        case AreaEventKind::GateLesson: testGateLesson(hero); return false;
        case AreaEventKind::Water: testWater(hero); return false;
        case AreaEventKind::TrapKey: return fireOnce(m_vTrapArea, hero, wakeTrap);
        case AreaEventKind::DirectionHint: return fireOnce(m_vTipArea, hero, showHint);
        case AreaEventKind::CameraLock: return fireOnce(m_vBindingSightArea, hero, lockCamera);
        case AreaEventKind::CameraEvent: return fireOnce(m_vCameraEventArea, hero, playCameraEvent);
        case AreaEventKind::WaveStart: return fireOnce(m_vCreateEnemyArea, hero, startWaves);
        case AreaEventKind::HostagePickUp:
            // The flag is tested first, so a hero who already has a hostage does not use up
            // another pick-up area.
            return !live::hero().getm_bGotNpc() && fireOnce(m_vNpcGotArea, hero, pickUpHostage);
        case AreaEventKind::HostageRescue: return live::hero().getm_bGotNpc() && testRescue(hero);
        case AreaEventKind::WallLock: return fireOnce(m_vLockArea, hero, raiseWalls);
        case AreaEventKind::C4Hold: return testC4Hold(hero);
        case AreaEventKind::GateSwitch: return testGateSwitch(hero);
    }
    return false;
}

// A replay of the first level passes the target too, and must not move the tutorial on.
void GameEventManager::testMoveTarget(eng::Vec2 hero) {
    // The result is dropped: reaching the target uses it up whatever the tutorial step is.
    fireOnce(m_vMoveTarget, hero, [](const eng::Rect&) {
        if (int& step = GameWorld::shared()->m_nTeachingStep; step == TeachStep::kMove) {
            ++step;
            live::hud().showTeachFire();
        }
        return true;
    });
}

void GameEventManager::testGateLesson(eng::Vec2 hero) {
    // Tested before fireOnce, so that walking through the area too early does not use it up.
    if (GameWorld::shared()->m_nTeachingStep != TeachStep::kGate) return;
    fireOnce(m_vTeachArea, hero, [](const eng::Rect&) {
        live::hud().showGateTeach();
        return true;
    });
}

void GameEventManager::testWater(eng::Vec2 hero) {
    // On a map with no water the hero's speed is left alone; elsewhere one of the two calls below
    // is made whenever this test runs.
    if (m_vWaterArea.empty()) return;
    const bool wading =
        std::ranges::any_of(m_vWaterArea, [&](const eng::Rect& pool) { return pool.contains(hero); });
    wading ? live::hero().slowSpeed() : live::hero().normalSpeed();
}

bool GameEventManager::testRescue(eng::Vec2 hero) {
    const auto area =
        std::ranges::find_if(m_vNpcSaveArea, [&](const eng::Rect& rect) { return rect.contains(hero); });
    if (area == m_vNpcSaveArea.end()) return false;

    const auto& hostages = live::map().getm_pNpc();
    // A hostage that follows but is already saved is passed over; the first one still to be saved
    // is sent to the centre of the area.
    const auto follower = std::ranges::find_if(
        hostages, [](const auto& hostage) { return hostage->getm_bFollow() && !hostage->getm_bSaved(); });
    if (follower != hostages.end()) (*follower)->beSaved(area->center());
    return true;
}

void GameEventManager::doJuqingBoss() {
    const eng::Vec2 at = live::hero().position();
    const auto boss = Enemy::create(EnemyType::StoryBoss, 0);
    live::enemies().putIntoPlay(boss, at);
    // The target lies 100 to the left of the hero: from (400, 80) the boss heads for (300, 80).
    boss->setTargetPosition(at - eng::Vec2{100, 0});
}
