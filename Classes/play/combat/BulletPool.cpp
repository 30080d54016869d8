/*
 * Builds the single bullet pool on first use and gives the game reset a step that purges it.
 */
#include "combat/BulletPool.h"

#include "extension/utils/GameResetStep.h"

eng::RefPtr<BulletPool> BulletPool::m_pSingle;

namespace {
const GameResetStep forget([] { BulletPool::purgeData(); });
}  // namespace

BulletPool* BulletPool::shared() {
    if (!m_pSingle) {
        m_pSingle = new BulletPool;
        m_pSingle->init();
    }
    return m_pSingle;
}
