#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "combat/EnemyType.h"
#include "core/Geometry.h"

/// The spawner of an endless level: cycles of five waves, each tougher than the last.
class EndlessEnemyCreater {
public:
    struct CastMember {
        EnemyType kind;
        const char* name;
    };
    /// The kinds that endless waves are made of, with their spawn names.
    static constexpr CastMember kCast[] = {
        {EnemyType::Normal, "normal_zombie"},       {EnemyType::Splitter, "fenlie_zombie"},
        {EnemyType::DogZombie, "dog_zombie"},       {EnemyType::BulletZombie, "bullet_zombie"},
        {EnemyType::HighSpeed, "highspeed_zombie"}, {EnemyType::Shield, "shield_zombie"},
        {EnemyType::SlowSpeed, "slowspeed_zombie"}, {EnemyType::Boss1, "boss_1"},
    };

    static EndlessEnemyCreater* getInstance();
    static void destroyInstance();

    void update(float dt);
    /// One wave, unless too many enemies are alive.
    void randonCreateEnemy();

    /// Each takes a random kind off its free list; none when every enemy of the list is in play.
    std::optional<EnemyType> getANormalEnemyID() { return draw(m_vNormalIDs); }
    std::optional<EnemyType> getABigEnemy() { return draw(m_vBigIDs); }
    std::optional<EnemyType> getABoss() { return draw(m_vBossIDs); }
    void recycleNormalEnemyID(EnemyType kind) { m_vNormalIDs.push_back(kind); }
    void recycleBigEnemyID(EnemyType kind) { m_vBigIDs.push_back(kind); }
    void recycleABoss(EnemyType kind) { m_vBossIDs.push_back(kind); }
    /// Puts a kind back on the list that it belongs to.
    void recycle(EnemyType kind);
    static const char* getNameByIndex(EnemyType kind);

private:
    static std::optional<EnemyType> draw(std::vector<EnemyType>& ids);
    void initPos();
    void spawn(std::optional<EnemyType> kind, float hpScale);

    static std::unique_ptr<EndlessEnemyCreater> m_pCurManager;

    std::vector<eng::Vec2> m_vEndlessPos;
    std::array<int, 5> m_nWaveCounts{3, 4, 5, 6, 10};  ///< Enemies in each wave of a cycle.
    int m_nWaveCount = 0;                              ///< Waves so far.
    std::size_t m_nStep = 0;                           ///< Place in the cycle.
    float m_fTimer = 0;
    float m_fInterval = 10;
    std::vector<EnemyType> m_vNormalIDs;
    std::vector<EnemyType> m_vBigIDs;
    std::vector<EnemyType> m_vBossIDs;
};
