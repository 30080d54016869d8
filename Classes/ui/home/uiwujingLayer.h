#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// The panel shown before an endless (wujing) or a reward-mode run; uiTools::m_bEndlessPanel says which.
class uiwujingLayer : public uiBaseLayer {
public:
    enum class Mode { Award, Endless };
    enum class Cover { Shown, Hidden };

    static eng::RefPtr<uiwujingLayer> create() { return eng::make<uiwujingLayer>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    /// Sets the mode's flags, shows the opener's cover unless asked not to and pops the panel in above it.
    static uiwujingLayer* open(eng::Node* opener, Mode mode, Cover cover = Cover::Shown);
    /// The reward mode has entries left today, and no wait between two of them runs.
    static bool canEnterAwardMode();

    bool init();
    void uiEefect();

    void uiKaishiLaye(eng::Widget* sender, eng::TouchPhase phase);  // kaishi: start
    void menuExit(eng::Widget* sender, eng::TouchPhase phase);
};
