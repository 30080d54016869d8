#pragma once

#include "combat/Bullet.h"
#include "combat/NodePool.h"

/// The bullets of one level; its weapon manager creates and purges it.
class BulletPool : public NodePool<Bullet> {
public:
    static BulletPool* shared();
    static void purgeData() { m_pSingle.reset(); }

    Bullet* getBullet() { return take(); }
    void freeBullet(Bullet* bullet) { giveBack(bullet, "bullet is null!", "bullet cannot have parent!"); }

private:
    static eng::RefPtr<BulletPool> m_pSingle;
};
