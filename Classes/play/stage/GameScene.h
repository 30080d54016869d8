#pragma once

#include "scene/Layer.h"

/// Hosts one level: the stage at depth 0 and the HUD above it.
class GameScene : public eng::Scene {
public:
    static eng::RefPtr<GameScene> create() { return eng::make<GameScene>(); }
    bool init() { return true; }
};
