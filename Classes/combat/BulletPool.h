#pragma once

#include "extension/advance/BasePool.h"

class Bullet;

/// The level's bullets. One is in play exactly while it has a parent.
class BulletPool : public BasePool {
public:
    static BulletPool* shared();
    static void purgeData();

    Bullet* getBullet();
    void freeBullet(Bullet* bullet);
    /// Strips every bullet and takes it off the map.
    void clear();

protected:
    eng::RefPtr<eng::Ref> createNewObject(int index) override;
    bool isObjectFree(eng::Ref* object) override;
    int indexOfObject(eng::Ref* object) override;

private:
    static eng::RefPtr<BulletPool> m_pSingle;
};
