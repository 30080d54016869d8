/*
 * Creates the one shared pool on first use and drops it on a game reset, so the next call builds a
 * new one.
 */
#include "combat/EnemyHurtFSPool.h"

#include "extension/utils/GameResetStep.h"

eng::RefPtr<EnemyHurtFSPool> EnemyHurtFSPool::m_pSingle;

namespace {
const GameResetStep forget([] { EnemyHurtFSPool::purgeData(); });
}  // namespace

EnemyHurtFSPool* EnemyHurtFSPool::shared() {
    if (!m_pSingle) {
        m_pSingle = new EnemyHurtFSPool;
        m_pSingle->init();
    }
    return m_pSingle;
}
