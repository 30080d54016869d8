/*
 * Runs one trigger area's waves and then its bindings. update spawns a wave's entries as the clock
 * passes their times, waits until the set's enemies are dead and starts the next wave; after the
 * last one, countEnemyNum checks until none is left. A tag drawn at init goes to each enemy
 * spawned here, and the set counts its own by it.
 */
#include "level/TempWaveManager.h"

#include <algorithm>

#include "combat/Battle.h"
#include "combat/Enemy.h"
#include "combat/EnemyManager.h"
#include "core/Log.h"
#include "core/Random.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "level/door.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {
// A crowd of this size starts the tutorial's skill lesson.
constexpr int kSkillLessonCrowd = 5;
}  // namespace

TempWaveManager::~TempWaveManager() {
    eng::log("~TempWaveManager");
}

bool TempWaveManager::initWithEntryInfo(const std::string& entryname) {
    battle::reseedFromClock();
    m_fFloatTag = eng::random::fraction();
    m_vWaveInfo = live::map().getEventWaveInfo(entryname);
    m_vWavePos = live::map().getEventWavePos(entryname);
    // An entry name without waves makes init fail, which keeps front() off an empty list.
    if (m_vWaveInfo.empty()) return false;
    m_vCurWave = m_vWaveInfo.front();
    return true;
}

// At most one entry spawns in a frame, and a wave's clock stands still until the wave before it is dead.
void TempWaveManager::update(float dt) {
    // The count stands first because it also starts the skill lesson, which has to be checked for
    // when no wave is awaited too.
    if (getEnemyNumOfThis() == 0 && m_bWaitClear) {
        m_bWaitClear = false;
        initWaveData();
    }
    if (m_bWaitClear) return;

    m_fWaveTime += dt;
    // The clock runs from the wave's start, not from the last entry: times 1 and 3 spawn about two
    // seconds apart.
    if (m_fWaveTime <= m_vCurWave[m_nCurEntry].time) return;
    createEnemy();
    if (++m_nCurEntry < m_vCurWave.size()) return;
    // True while another wave follows. After the last, both flags fall and update must not run
    // again, since m_nCurEntry is now past the end.
    m_bWaitClear = m_bIsCreating = m_nCurWave + 1 < m_vWaveInfo.size();
}

void TempWaveManager::initWaveData() {
    m_vCurWave = m_vWaveInfo[++m_nCurWave];
    m_nCurEntry = 0;
    m_fWaveTime = 0;
}

void TempWaveManager::createEnemy() {
    const Entry_info& entry = m_vCurWave[m_nCurEntry];
    for (int copy = 0; copy < entry.num; ++copy) {
        // With delay 0.5 and num 3 the copies are given 0, 0.5 and 1.
        live::enemies().createAEnemy(entry.delay * copy, entry.monster, static_cast<int>(m_nCurWave),
                                     m_vWavePos[m_nCurWave][m_nCurEntry], m_fFloatTag, 1);
    }
}

int TempWaveManager::getEnemyNumOfThis() {
    const int alive =
        static_cast<int>(std::ranges::count_if(live::enemies().getm_pEnemys(), [&](const auto& enemy) {
            return enemy->getm_fFloatTag() == m_fFloatTag;
        }));
    if (int& step = GameWorld::shared()->m_nTeachingStep;
        alive >= kSkillLessonCrowd && step == TeachStep::kSkill) {
        live::hud().showTeachSkill();
        ++step;
    }
    return alive;
}

void TempWaveManager::countEnemyNum(float /*dt*/) {
    // Nothing may follow this call, as the set can be destroyed when it returns.
    if (getEnemyNumOfThis() == 0) doWhenAllEnemyDie();
}

void TempWaveManager::doWhenAllEnemyDie() {
    QTMXTiledMap& map = live::map();
    if (!m_sBindArea.empty()) map.eraseEntryBindArea(m_sBindArea);
    if (!m_sBindCamera.empty()) live::startCameraEvent(m_sBindCamera);
    if (!m_sBindGate.empty()) {
        const std::string gateName = map.getCurGateName(m_sBindGate);
        for (const auto& gate : map.getm_pDoor()) {
            if (gate->getm_sName() == gateName) gate->toggle();
        }
    }
    if (!m_sBinddirection.empty()) {
        const StringRect hint = map.getDirectionHint(m_sBinddirection);
        live::stage().do_Tip(hint.name, hint.rect);
    }

    const eng::RefPtr<TempWaveManager> self(this);  // the list holds the only other reference
    std::erase(live::enemies().getm_pTempWaveManager(), this);
}
