// Hands the enemy table's stats to enemies and turrets.
#include "combat/Turret.h"
#include "core/Log.h"
#include "state/GameWorld.h"
#include "state/tables/GameTables.h"

namespace {

// Gives a pointer to the table's own row, not a copy. An unknown name is reported and gives null,
// so callers test the result before using it.
const EnemyInfoTable::Row* rowOf(const EnemyInfoTable& table, const std::string& name) {
    const EnemyInfoTable::Row* row = table.find(name);
    if (!row) eng::reportMissing("row of plist/enemyInfo.plist", name);
    return row;
}

// Overwrites only the EnemyStats base of the actor and leaves its other members alone. The hit
// points are set apart from that, so that the actor starts at its maximum.
void giveStats(Enemy& enemy, const EnemyStats& stats) {
    static_cast<EnemyStats&>(enemy) = stats;
    enemy.setm_nHP(stats.m_nHPMAX);
}

}  // namespace

bool GameWorld::hasEnemyInfo(const std::string& name) const {
    // Asks the table directly instead of through rowOf, so that testing for a name reports nothing
    // when it is missing.
    return m_pEnemyInfo->find(name) != nullptr;
}

bool GameWorld::setEnemyInfo(const std::string& name, Enemy* enemy) const {
    const EnemyInfoTable::Row* row = rowOf(*m_pEnemyInfo, name);
    if (row) giveStats(*enemy, row->stats);
    return row != nullptr;
}

bool GameWorld::setTurretInfo(const std::string& name, Turret* turret) const {
    const EnemyInfoTable::Row* row = rowOf(*m_pEnemyInfo, name);
    if (!row) return false;
    // A copy, because the drop is blanked below and the shared row must keep it for enemies of the
    // same name.
    EnemyStats stats = row->stats;
    stats.m_fDropProbability = 0;  // turrets have no special drop
    stats.m_sDropType.clear();
    giveStats(*turret, stats);
    // The attack distance is a field of the row, not of EnemyStats, so giveStats cannot carry it
    // over.
    turret->m_nAttackDis = row->attackDistance;
    return true;
}

float GameWorld::getEnemyInfo(const std::string& name, EnemyStat what) const {
    const EnemyInfoTable::Row* row = rowOf(*m_pEnemyInfo, name);
    // An unknown name gives 0, which the caller cannot tell from a stat that really is 0.
    if (!row) return 0;
    const EnemyStats& stats = row->stats;
    switch (what) {
        case EnemyStat::CoinsMax: return stats.m_nCoinsMax;
        case EnemyStat::CoinsMin: return stats.m_nCoinsMin;
        case EnemyStat::CoinsProbability: return stats.m_nCoinsProbability;
        case EnemyStat::Huojiantong: return stats.m_nHuoJianTong;
        case EnemyStat::Jiatelin: return stats.m_nJiaTeLin;
        case EnemyStat::SunshineProbability: return stats.m_nSunshineProbability;
        case EnemyStat::Hp: return stats.m_nHPMAX;
        case EnemyStat::HurtHPToHero: return stats.m_fHurtHPToHero;
        case EnemyStat::SunshineMax: return stats.m_nSunshineMax;
        case EnemyStat::SunshineMin: return stats.m_nSunshineMin;
        case EnemyStat::MoveSpeed: return stats.m_fMoveSpeed;
        case EnemyStat::AttackDistance: return row->attackDistance;
    }
    return 0;
}
