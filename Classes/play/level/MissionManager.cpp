/*
 * Runs the level's missions one after another. The send methods end in countFor, which takes a
 * report only if it fits the current mission, and a full count makes missonComplete start the next
 * mission or end the chain. Escapes count nothing: update tests them by the hero's position and
 * the time left. Each mission's start goes through initCurMission, which resets the counters and
 * replaces the HUD panel.
 */
#include "level/MissionManager.h"

#include <algorithm>

#include "combat/Hero.h"
#include "extension/utils/GameResetStep.h"
#include "level/LevelFile.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"

namespace {

constexpr float kSlowMotion = 0.2f;

// By MissionType, from 1.
constexpr TaskPanelKind kPanels[] = {
    TaskPanelKind::TimedEscape, TaskPanelKind::Escape, TaskPanelKind::Kill,     TaskPanelKind::Collect,
    TaskPanelKind::PlantC4,     TaskPanelKind::Rescue, TaskPanelKind::KillBoss, TaskPanelKind::Destroy,
};

}  // namespace

std::unique_ptr<MissionManager> MissionManager::m_pCurInstance;

namespace {
const GameResetStep forget([] { MissionManager::destroyInstance(); });
}  // namespace

MissionManager* MissionManager::getInstance() {
    if (!m_pCurInstance) {
        m_pCurInstance.reset(new MissionManager);
        // Runs after the pointer is set, so a getInstance call made while the first panel goes up
        // finds this manager instead of making another.
        m_pCurInstance->initCurMission();
    }
    return m_pCurInstance.get();
}

void MissionManager::destroyInstance() {
    m_pCurInstance.reset();
}

void MissionManager::initLevelMission() {
    m_vMission = live::map().getLevelMission();
}

// The map's check has made sure that there is a mission, and that each is of a known type.
void MissionManager::initCurMission() {
    clearTaskUI();
    const MapObject task(m_vMission[m_nCurMission]);
    targetType = missionTypeOf(task.text("missiontype"), task.number("time"));
    m_fCurTime = 0;
    m_nCurNum = 0;
    m_nTargetNum = isEscape(targetType) ? 0 : task.integer("num");
    m_nCurID = targetType == MissionType::Kill ? getID(task.text("type")) : kNoEnemy;
    m_fTimeCotrol = isEscape(targetType) ? task.number("time") : 0;
    if (isEscape(targetType)) m_rEscapeRect = task.rect();
    sendTaskToUI(targetType, m_nTargetNum);
}

int MissionManager::getID(const std::string& name) {
    // An enemy's own name is tried first, so one that happens to contain "all" still gets its own
    // id.
    if (const auto type = enemyTypeOfName(name)) return toInt(*type);
    return name.find("all") != std::string::npos ? kAnyEnemy : kNoEnemy;
}

void MissionManager::update(float dt) {
    if (m_bMissionOver || !isEscape(targetType)) return;

    // A plain escape has a time of 0 and is never counted down, so it cannot run out. For a timed
    // one the clock is tested before the rectangle: arriving in the update that takes it below
    // zero still fails.
    if (targetType == MissionType::TimedEscape) m_fTimeCotrol -= dt;
    if (m_fTimeCotrol < 0) {
        missionfail();
    } else if (m_rEscapeRect.contains(live::hero().position())) {
        missonComplete();
    } else {
        // The two numbers of the panel serve as minutes and seconds here: 95.7 seconds left show
        // as 1 and 35.
        const int seconds = static_cast<int>(m_fTimeCotrol);
        live::hud().setCurNum(seconds / 60);
        live::hud().setTotalNum(seconds % 60);
    }
}

void MissionManager::sendKillEnemy(EnemyType type, int count) {
    // A boss is reported as one boss kill whatever count says, and does not add to a kill mission.
    // For "all", breakable things do not count.
    if (isBoss(type)) {
        sendKillBoss(1);
    } else if (m_nCurID == kAnyEnemy ? !isBreakable(type) : m_nCurID == toInt(type)) {
        countFor(MissionType::Kill, count);
    }
}

void MissionManager::sendKillBoss(int count) {
    countFor(MissionType::KillBoss, count);
}

void MissionManager::sendSave(int count) {
    live::countDailyTask(DAILYTASK::RescueHostages, count);
    countFor(MissionType::Rescue, count);
}

void MissionManager::sendCollect(int count) {
    live::countDailyTask(DAILYTASK::CollectItems, count);
    countFor(MissionType::Collect, count);
}

void MissionManager::sendDestroy(int count) {
    live::countDailyTask(DAILYTASK::DestroyTargets, count);
    countFor(MissionType::Destroy, count);
}

void MissionManager::sendC4(int count) {
    live::countDailyTask(DAILYTASK::PlantC4, count);
    countFor(MissionType::C4, count);
}

void MissionManager::countFor(MissionType type, int count) {
    if (type != targetType) return;
    // Takes no more than is still needed: at 8 of 10, a report of 5 adds 2. checkMission compares
    // for equality and relies on the count never passing the target.
    m_nCurNum += std::min(count, m_nTargetNum - m_nCurNum);
    live::hud().setCurNum(m_nCurNum);
    checkMission();
}

void MissionManager::checkMission() {
    if (m_nCurNum == m_nTargetNum) missonComplete();
}

void MissionManager::missonComplete() {
    if (m_bMissionOver) return;
    // With three missions, index 2 is the last, as 2 + 1 is not below 3. The index then stays put
    // and m_bMissionOver blocks further completions.
    if (m_nCurMission + 1 < m_vMission.size()) {
        ++m_nCurMission;
        initCurMission();
    } else {
        m_bMissionOver = true;
        live::hud().showBossDie();
    }
}

void MissionManager::missionfail() {
    m_bMissionOver = true;
    live::stage().do_GameFailed();
}

void MissionManager::rebirth() {
    m_nCurMission = 0;
    initCurMission();
}

void MissionManager::resetCurMission() {
    m_bMissionOver = false;
    // Other kinds of mission keep the count they had reached.
    if (targetType == MissionType::TimedEscape) initCurMission();
}

void MissionManager::scaleTime() {
    eng::Director::get().scheduler().setTimeScale(kSlowMotion);
}

void MissionManager::normalTime() {
    eng::Director::get().scheduler().setTimeScale(1);
    live::stage().do_GameWin();
}

void MissionManager::sendTaskToUI(MissionType type, int target) {
    // The table starts at 0 but the types at 1, so Kill, 3, takes entry 2. The type must not be
    // None.
    live::hud().addTask(kPanels[toInt(type) - 1], 0, target);
}

void MissionManager::clearTaskUI() {
    live::hud().removeTask();
}
