#pragma once

#include "scene/Layer.h"

/// The older start-up loader: a white screen that prepares the game, a step a frame, for the main menu.
class UILoadingGameLayer : public eng::ColorLayer {
public:
    static eng::RefPtr<UILoadingGameLayer> create() { return eng::make<UILoadingGameLayer>(); }
    UILoadingGameLayer() : ColorLayer(eng::kWhite) {}
    bool init();
    void update(float dt) override;

private:
    int m_nCurIndex = -1;
};
