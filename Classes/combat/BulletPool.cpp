/*
 * Makes the one bullet pool on first use and fills it with 80.
 */
#include "combat/BulletPool.h"

eng::RefPtr<BulletPool> BulletPool::m_pSingle;

BulletPool* BulletPool::shared() {
    if (!m_pSingle) {
        m_pSingle = new BulletPool;
        m_pSingle->init();
    }
    return m_pSingle;
}
