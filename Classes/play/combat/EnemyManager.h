#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/EnemyFamilies.h"
#include "combat/EnemyPool.h"
#include "combat/EnemyWaveManager.h"
#include "combat/Turret.h"

class EBAGroup;
class EnemyBattleArray;
class RayAlgorithm;
class TempWaveManager;

/// Owns a level's enemies, turrets and enemy pools: spawns by name, ticks them and deals area damage.
/// Nothing in the game calls checkEnemyToEnemy, checkEnemyToEnemy2, checkIfAPointInEnemys, createHuoJianTong
/// and createJiaTeLin. Only StageScene::rebirth calls rebirth.
class EnemyManager : public EnemyFamilies {
public:
    using TurretMap = std::map<std::string, eng::RefPtr<Turret>>;
    using WaveList = std::vector<eng::RefPtr<TempWaveManager>>;

    EnemyManager();
    ~EnemyManager();
    EnemyManager(const EnemyManager&) = delete;
    EnemyManager& operator=(const EnemyManager&) = delete;

    // Pools and spawning (EnemyManagerSpawning.cpp).
    /// Fills the pools and places the turrets. The stage must hold its map and this manager.
    void initEnemys();
    void addAEnemyToPool(EnemyType kind);
    void putEnemyToPool(const std::string& name, int num);
    EnemyPool& poolOf(EnemyType kind) { return *m_mEnemyPools.at(static_cast<std::size_t>(kind)); }
    /// Spawns an enemy or runs a spawn command; null when nothing was spawned. A position of (0, 0) stands
    /// for the map's entry point number `entryIndex`.
    Enemy* createAEnemy(float delayFrames, const std::string& name, int entryIndex, eng::Vec2 position,
                        float tag, float hpScale);
    void createAEnemy_SPTeacherChild(float delayFrames, const std::string& name, eng::Vec2 position,
                                     int variationCount);
    /// Adds a readied enemy to the map and to the live list.
    void putIntoPlay(Enemy* enemy, eng::Vec2 position);
    void remvoeAEnemy(Enemy* enemy);
    void rebirth();

    void update(float dt);

    // The freeze skill.
    void initPauseEnemy();
    void pauseAllEnemy();
    void resumeAllEnemy();
    static void pauseAEnemy(Enemy* enemy) { Enemy::pauseAEnemy(enemy); }
    static void resumeAEnemy(Enemy* enemy) { Enemy::resumeAEnemy(enemy); }

    // Area damage.
    void hurtEnemy_from_rpg(eng::Vec2 point, int radius);
    void hurtEnemy_from_fullScreenBomb(eng::Vec2 point, int radius);
    static void hurtHero_from_rpg(eng::Vec2 point, int radius);

    // Queries.
    /// The closest enemy or turret that can be hurt. Turrets count only while an enemy lives.
    bool getNearestEnemyOfPoint(eng::Vec2 point, eng::Vec2& nearest, float range, bool& isTurret) const;
    bool isEnemyStillInStage(EnemyType kind) const;
    bool checkIfAPointInEnemys(eng::Vec2 point, float radius) const;
    void checkEnemyToEnemy(Enemy* enemy) const;
    void checkEnemyToEnemy2(Enemy* enemy) const;

    // Loot rolls.
    static bool createCoins(const Enemy* enemy, int& amount);
    static bool createSunshine(const Enemy* enemy, int& amount);
    /// A special drop comes alone, so `amount` is left as it is.
    static bool createSpecialDrop(const Enemy* enemy, int& amount);
    static bool createJiaTeLin(const Enemy* enemy);
    static bool createHuoJianTong(const Enemy* enemy);

    /// A wave file's player reports each group that starts.
    void groupActive(EBAGroup*) { ++m_nWaveNum; }
    /// Does nothing: a level's enemies come from its map, not from the cells of a wave file.
    void generateEnemy(const std::string& /*name*/, int /*column*/) {}
    /// Does nothing: every enemy finds its own way as it walks.
    void updateEnemyPath() {}

    RayAlgorithm* getm_pRayAlgorithm() const { return m_pRayAlgorithm.get(); }
    void setm_pRayAlgorithm(std::unique_ptr<RayAlgorithm> value);
    EnemyList& getm_pEnemys() { return m_pEnemys; }
    void setm_pEnemys(EnemyList value) { m_pEnemys = std::move(value); }
    TurretMap& getm_pPTEnemys() { return m_pPTEnemys; }
    void setm_pPTEnemys(TurretMap value) { m_pPTEnemys = std::move(value); }
    WaveList& getm_pTempWaveManager() { return m_pTempWaveManager; }
    EnemyWaveManager* getm_pEnemyWaveManager() const { return m_pEnemyWaveManager.get(); }
    void setm_pEnemyWaveManager(eng::RefPtr<EnemyWaveManager> value) {
        m_pEnemyWaveManager = std::move(value);
    }
    EnemyBattleArray* getm_pEnemyBattleArray() const { return m_pEnemyBattleArray; }
    void setm_pEnemyBattleArray(EnemyBattleArray* value) { m_pEnemyBattleArray = value; }
    int getm_nWaveNum() const { return m_nWaveNum; }
    void setm_nWaveNum(int value) { m_nWaveNum = value; }
    float getm_nGamePauseTime() const { return m_nGamePauseTime; }
    void setm_nGamePauseTime(float value) { m_nGamePauseTime = value; }

private:
    void initEnemysPool();
    void initEndlessEnemysPool();
    void build(EnemyType kind, int count);
    void initPTEnemys();
    void runCommand(const std::string& name, float delayFrames);

    /// The frost over the screen fades when the freeze is over, and then goes.
    static void fullScreenCallBack(eng::Node* frost);
    static void fullScreenRemoveCallBack(eng::Node* frost) { frost->removeFromParent(); }
    void updateFreeze(float dt);
    void updateEnemies(float dt);
    void updateAreaWaves(float dt);
    void finishTimedWave();
    void updateTurrets(float dt);
    void hurtAround(eng::Vec2 point, int radius, BulletType source);

    std::unique_ptr<RayAlgorithm> m_pRayAlgorithm;
    std::array<eng::RefPtr<EnemyPool>, kEnemyTypeCount> m_mEnemyPools;
    EnemyList m_pEnemys;  ///< The live enemies, in spawn order.
    TurretMap m_pPTEnemys;
    WaveList m_pTempWaveManager;  ///< The running area waves.
    eng::RefPtr<EnemyWaveManager> m_pEnemyWaveManager;
    EnemyBattleArray* m_pEnemyBattleArray = nullptr;
    int m_nWaveNum = 0;
    float m_nGamePauseTime = 0;  ///< Seconds of freeze left.
};
