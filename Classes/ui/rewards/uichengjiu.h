/*
 * Loads its scene through initNotice and, when closed, takes itself out of the tree instead of
 * merely hiding.
 */
#pragma once

#include "ui/rewards/RewardNotice.h"

/// The notice about the online rewards.
class uichengjiu : public RewardNotice {
public:
    static eng::RefPtr<uichengjiu> create() { return eng::make<uichengjiu>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init() { return initNotice("Scene_Zaixianjiangli.csb"); }

private:
    void close() override { removeFromParent(); }
};
