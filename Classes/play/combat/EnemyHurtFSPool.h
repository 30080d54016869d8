#pragma once

#include "combat/EnemyHurtFS.h"
#include "combat/NodePool.h"

/// The damage numbers, made while the first level loads and kept from then on.
class EnemyHurtFSPool : public NodePool<EnemyHurtFS> {
public:
    static EnemyHurtFSPool* shared();
    static void purgeData() { m_pSingle.reset(); }

    EnemyHurtFS* getEnemyHurtFS() { return take(); }
    void freeEnemyHurtFS(EnemyHurtFS* number) { giveBack(number, "fs is null!", "fs cannot have parent!"); }

private:
    static eng::RefPtr<EnemyHurtFSPool> m_pSingle;
};
