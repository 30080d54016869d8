#pragma once

#include <string>
#include <vector>

#include "combat/Entry_info.h"
#include "core/Geometry.h"
#include "core/Ref.h"

// The waves that one trigger area starts. Each waits for the one before it to be cleared; after the last,
// the area's bindings act and the set takes itself off the enemy manager's list.
class TempWaveManager : public eng::Ref {
public:
    static eng::RefPtr<TempWaveManager> create(const std::string& entryname) {
        return eng::make<TempWaveManager>(entryname);
    }
    ~TempWaveManager() override;
    bool init(const std::string& entryname) { return initWithEntryInfo(entryname); }

    // Each frame the enemy manager calls update while the set is creating, and countEnemyNum afterwards.
    bool getm_bIsCreating() const { return m_bIsCreating; }
    void update(float dt);
    void countEnemyNum(float dt);

    const std::string& getm_sBindArea() const { return m_sBindArea; }
    void setm_sBindArea(std::string wallGroup) { m_sBindArea = std::move(wallGroup); }
    const std::string& getm_sBindGate() const { return m_sBindGate; }
    void setm_sBindGate(std::string gateObject) { m_sBindGate = std::move(gateObject); }
    const std::string& getm_sBindCamera() const { return m_sBindCamera; }
    void setm_sBindCamera(std::string cameraEvent) { m_sBindCamera = std::move(cameraEvent); }
    const std::string& getm_sBinddirection() const { return m_sBinddirection; }
    void setm_sBinddirection(std::string hintObject) { m_sBinddirection = std::move(hintObject); }

private:
    bool initWithEntryInfo(const std::string& entryname);
    void initWaveData();
    void createEnemy();
    int getEnemyNumOfThis();
    void doWhenAllEnemyDie();

    std::string m_sBindArea;
    std::string m_sBindGate;
    std::string m_sBindCamera;
    std::string m_sBinddirection;

    std::vector<std::vector<Entry_info>> m_vWaveInfo;
    std::vector<std::vector<eng::Vec2>> m_vWavePos;  // each entry's spawn point
    std::vector<Entry_info> m_vCurWave;
    size_t m_nCurWave = 0;
    size_t m_nCurEntry = 0;
    float m_fWaveTime = 0;
    float m_fFloatTag = 0;  // carried by this set's enemies
    bool m_bIsCreating = true;
    bool m_bWaitClear = false;
};
