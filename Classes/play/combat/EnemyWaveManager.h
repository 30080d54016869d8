#pragma once

#include "combat/Entry_info.h"
#include "core/Ref.h"
#include "core/Value.h"

/// Plays a map's main waves ("entry_enemy1", "entry_enemy2", ...) one after another on a clock.
/// Nothing in the game calls initEnemysPool and update; only they call createEnemy. Only
/// EnemyManager::rebirth calls rebirth.
class EnemyWaveManager : public eng::Ref {
public:
    /// The caller runs init() once the stage holds its map.
    static eng::RefPtr<EnemyWaveManager> create() {
        return eng::RefPtr<EnemyWaveManager>(new EnemyWaveManager);
    }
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

    eng::ValueList& getm_pTimeLines() { return m_pTimeLines; }
    void setm_pTimeLines(eng::ValueList value) { m_pTimeLines = std::move(value); }
    eng::ValueMap& getm_pPlistDic() { return m_pPlistDic; }
    void setm_pPlistDic(eng::ValueMap value) { m_pPlistDic = std::move(value); }
    int getm_nCurTimeLine() const { return m_nCurTimeLine; }
    void setm_nCurTimeLine(int value) { m_nCurTimeLine = value; }
    int getm_nCurWave() const { return m_nCurWave; }
    void setm_nCurWave(int value) { m_nCurWave = value; }
    int getm_nCurRealityWave() const { return m_nCurRealityWave; }
    void setm_nCurRealityWave(int value) { m_nCurRealityWave = value; }
    int getm_nWaveNum() const { return m_nWaveNum; }
    void setm_nWaveNum(int value) { m_nWaveNum = value; }
    int getm_nOutNumAll() const { return m_nOutNumAll; }
    void setm_nOutNumAll(int value) { m_nOutNumAll = value; }
    int getm_nCurWaveDelay() const { return m_nCurWaveDelay; }
    void setm_nCurWaveDelay(int value) { m_nCurWaveDelay = value; }
    int getm_nOutNum() const { return m_nOutNum; }
    void setm_nOutNum(int value) { m_nOutNum = value; }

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

    // A caller's own timetable and its counters; the map's waves do not use them.
    eng::ValueList m_pTimeLines;
    eng::ValueMap m_pPlistDic;
    int m_nCurTimeLine = -1;
    int m_nCurWave = 0;
    int m_nCurRealityWave = 0;
    int m_nWaveNum = 0;
    int m_nOutNumAll = 0;
    int m_nCurWaveDelay = 0;
    int m_nOutNum = 0;
};
