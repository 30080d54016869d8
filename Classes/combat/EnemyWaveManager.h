#pragma once

#include "combat/Entry_info.h"

/// Plays a map's main waves ("entry_enemy1", "entry_enemy2", ...) one after another on a clock.
class EnemyWaveManager {
public:
    /// Counts the main waves of the stage's map.
    void init();
    /// Starts the next wave.
    void initWaveData();
    void update(float dt);
    void createEnemy();
    void rebirth();
    /// Gives each pool as many enemies as the largest single wave needs.
    void initEnemysPool();

    int getWaveCount() const { return m_nWaveCount; }
    bool isLastWave() const { return m_nWave == m_nWaveCount; }
    float getm_fHasRunTime() const { return m_fHasRunTime; }
    void setm_fHasRunTime(float value) { m_fHasRunTime = value; }
    bool getm_bWaitForNextWave() const { return m_bWaitForNextWave; }
    void setm_bWaitForNextWave(bool value) { m_bWaitForNextWave = value; }

private:
    float m_fHasRunTime = 0;
    bool m_bWaitForNextWave = false;  ///< The wave has spawned its last entry.
    // Waves, entries and entry points count from 1.
    int m_nWave = 0;
    int m_nWaveCount = 0;
    int m_nEntry = 1;
    int m_nEntryCount = 0;
    int m_nEntryPoint = 1;
    Entry_info m_entry;
};
