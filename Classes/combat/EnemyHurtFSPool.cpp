/*
 * Makes the one pool of damage numbers on first use and fills it with 80.
 */
#include "combat/EnemyHurtFSPool.h"

eng::RefPtr<EnemyHurtFSPool> EnemyHurtFSPool::m_pSingle;

EnemyHurtFSPool* EnemyHurtFSPool::shared() {
    if (!m_pSingle) {
        m_pSingle = new EnemyHurtFSPool;
        m_pSingle->init();
    }
    return m_pSingle;
}
