#pragma once

#include "ingame/LevelBuilder.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

/// The older loading screen: water rises in a tank while the game state's current chapter and level, both
/// counted from 0, are built. It saves nothing and takes no equipment from the newer menus.
class LoadingLayer : public eng::Layer, public LevelBuilder {
public:
    static eng::RefPtr<LoadingLayer> create() { return eng::make<LoadingLayer>(); }
    bool init();
    void update(float dt) override;

private:
    void showWater();

    int m_nStep = -1;
    eng::Sprite* m_pWater = nullptr;
    eng::RefPtr<eng::SpriteFrame> m_pWaves;  ///< two windows wide
    int m_nWaterOffset = 0;
};
