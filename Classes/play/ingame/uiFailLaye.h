#pragma once

#include "ui/common/uiBaseLayer.h"

namespace eng {
class Widget;
}

/// Closes a level that the player has given up: play it again, or go back to the map.
/// Nothing in the game calls uiEefect.
class uiFailLaye : public uiBaseLayer {
public:
    static eng::RefPtr<uiFailLaye> create() { return eng::make<uiFailLaye>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();
    void onEnter() override;

    void menuRepalyCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuBackCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// A livelier opening effect than the one it enters with.
    void uiEefect();
};
