#pragma once

#include <vector>

#include "combat/Enemy.h"

/// The enemies of one kind, handed out in turn whether they are in play or not.
/// Nothing in the game calls hasEnemyOutGame.
class EnemyPool : public eng::Ref {
public:
    static eng::RefPtr<EnemyPool> create() { return eng::make<EnemyPool>(); }

    void putAEnemy(eng::RefPtr<Enemy> enemy) { m_pEnemys.push_back(std::move(enemy)); }
    /// Null when the pool is empty.
    Enemy* getAEnemy();
    bool hasEnemyOutGame() const;

    const std::vector<eng::RefPtr<Enemy>>& getm_pEnemys() const { return m_pEnemys; }
    void setm_pEnemys(std::vector<eng::RefPtr<Enemy>> value) { m_pEnemys = std::move(value); }
    int getm_nGetCount() const { return m_nGetCount; }
    void setm_nGetCount(int value) { m_nGetCount = value; }

private:
    std::vector<eng::RefPtr<Enemy>> m_pEnemys;
    int m_nGetCount = 0;
};
