/*
 * Spawns the entries of a map's main waves as a running clock passes their times. init must come
 * first, as the wave count it reads also bounds initEnemysPool. initWaveData then loads a wave
 * with its first entry, and update works through the entries until it raises m_bWaitForNextWave.
 * After that nothing spawns until initWaveData is called again.
 */
#include "combat/EnemyWaveManager.h"

#include <algorithm>
#include <array>

#include "combat/Battle.h"
#include "combat/EnemyManager.h"
#include "level/QTMXTiledMap.h"

namespace {

// The main waves know only the town's kinds, by names of their own.
constexpr EnemyName kMainWaveNames[] = {
    {"boy_max", EnemyType::BoyMax},
    {"girl", EnemyType::Girl},
    {"dog", EnemyType::Dog},
    {"chef", EnemyType::Chef},
    {"dama", EnemyType::Dama},
    {"boy", EnemyType::Boy},
    {"police_max", EnemyType::PoliceMax},
    {"police", EnemyType::Police},
    {"worker_max", EnemyType::WorkerMax},
    {"zombie_max", EnemyType::ZombieMax},
    {"zombie", EnemyType::Zombie},
    {"worker", EnemyType::Worker},
    {"boss01", EnemyType::Guard},
    {"boss2", EnemyType::Teacher},
    {"zhizhu", EnemyType::Spider},
    {"boss03", EnemyType::SpTeacher},
};

}  // namespace

void EnemyWaveManager::init() {
    m_nWaveCount = live::map().getTotalWaves();
}

// Leaves the clock and m_bWaitForNextWave as they are.
void EnemyWaveManager::initWaveData() {
    ++m_nWave;
    m_nEntry = 1;
    m_nEntryCount = live::map().getCurWaveNum(m_nWave);
    m_entry = live::map().getCurEntryInfo(m_nWave, m_nEntry);
}

void EnemyWaveManager::update(float dt) {
    m_fHasRunTime += dt;
    // Handles at most one entry per call. The second test keeps a finished wave from spawning its
    // last entry again.
    if (m_fHasRunTime <= m_entry.time || m_nEntry > m_nEntryCount) return;

    createEnemy();
    ++m_nEntryPoint;
    if (++m_nEntry > m_nEntryCount) {
        m_bWaitForNextWave = true;
    } else {
        m_entry = live::map().getCurEntryInfo(m_nWave, m_nEntry);
    }
}

void EnemyWaveManager::createEnemy() {
    for (int i = 0; i < m_entry.num; ++i) {
        // The delays grow with the index: three monsters with a delay of 2 get 0, 2 and 4.
        live::enemies().createAEnemy(static_cast<float>(i) * m_entry.delay, m_entry.monster, m_nEntryPoint,
                                     {}, 0, 1);
    }
}

void EnemyWaveManager::rebirth() {
    // Zero, because initWaveData counts up before it loads and so starts at wave 1.
    m_nWave = 0;
    initWaveData();
    m_bWaitForNextWave = false;
}

void EnemyWaveManager::initEnemysPool() {
    const QTMXTiledMap& map = live::map();
    std::array<int, kEnemyTypeCount> most{};
    for (int wave = 1; wave <= m_nWaveCount; ++wave) {
        std::array<int, kEnemyTypeCount> inWave{};
        for (int entry = 1; entry <= map.getCurWaveNum(wave); ++entry) {
            const Entry_info info = map.getCurEntryInfo(wave, entry);
            // Names missing from the table add nothing to the pools.
            if (const auto kind = enemyTypeOfName(info.monster, kMainWaveNames))
                inWave[toInt(*kind)] += info.num;
        }
        // Keeps the maximum per kind, not the sum: waves with 3 and 5 of a kind need 5 pooled
        // enemies, not 8.
        std::ranges::transform(most, inWave, most.begin(), std::ranges::max);
    }
    for (int kind = 0; kind < kEnemyTypeCount; ++kind) {
        for (int i = 0; i < most[kind]; ++i) live::enemies().addAEnemyToPool(static_cast<EnemyType>(kind));
    }
}
