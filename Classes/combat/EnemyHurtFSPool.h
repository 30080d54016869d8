#pragma once

#include "combat/EnemyHurtFS.h"
#include "extension/advance/BasePool.h"

/// The damage numbers, made while the first level loads and kept from then on.
class EnemyHurtFSPool : public BasePool {
public:
    static EnemyHurtFSPool* shared();
    static void purgeData();

    EnemyHurtFS* getEnemyHurtFS();
    void freeEnemyHurtFS(EnemyHurtFS* number);
    /// Strips every number of its digits; the pool cannot be used afterwards.
    void clear();

protected:
    eng::RefPtr<eng::Ref> createNewObject(int index) override;
    bool isObjectFree(eng::Ref* object) override;
    int indexOfObject(eng::Ref* object) override;

private:
    static eng::RefPtr<EnemyHurtFSPool> m_pSingle;
};
