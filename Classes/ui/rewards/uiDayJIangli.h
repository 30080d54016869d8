#pragma once

#include "ui/rewards/RewardNotice.h"

/// The notice about the achievement rewards. Once closed it stays in the tree, unseen and letting touches by.
class uiDayJIangli : public RewardNotice {
public:
    static eng::RefPtr<uiDayJIangli> create() { return eng::make<uiDayJIangli>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init() { return initNotice("Scene_Chengjiujiangli.csb"); }

private:
    void close() override {
        setVisible(false);
        touchListener()->swallows = false;
    }
};
