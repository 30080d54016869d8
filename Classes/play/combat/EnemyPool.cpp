/*
 * Keeps a cursor into the stored enemies that getAEnemy advances and wraps, while the pool stays
 * their owner.
 */
#include "combat/EnemyPool.h"

#include <algorithm>

Enemy* EnemyPool::getAEnemy() {
    if (m_pEnemys.empty()) return nullptr;
    // With three enemies the fourth call returns the first again.
    if (m_nGetCount >= std::ssize(m_pEnemys)) m_nGetCount = 0;
    return m_pEnemys[m_nGetCount++].get();
}

bool EnemyPool::hasEnemyOutGame() const {
    return std::ranges::any_of(m_pEnemys, [](const auto& enemy) { return !enemy->parent(); });
}
