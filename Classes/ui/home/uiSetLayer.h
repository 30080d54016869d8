#pragma once

#include "ui/common/OptionsLayer.h"

/// The home map's settings: the sound switches, the help pages and a way to quit.
class uiSetLayer : public OptionsLayer {
public:
    static eng::RefPtr<uiSetLayer> create() { return eng::make<uiSetLayer>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();

    void menuCloseCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Quits as soon as the button is touched.
    void menuExit(eng::Widget* sender, eng::TouchPhase phase);
};
