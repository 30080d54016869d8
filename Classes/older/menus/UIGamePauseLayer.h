#pragma once

#include "scene/Layer.h"

/// A pause scene of one button, to be pushed over the scene that it pauses.
class UIGamePauseLayer : public eng::Layer {
public:
    static eng::RefPtr<UIGamePauseLayer> create() { return eng::make<UIGamePauseLayer>(); }
    static eng::RefPtr<eng::Scene> scene() { return eng::Scene::create(create()); }
    bool init();

    void onResumeGamePressed(eng::Node* sender);
};
