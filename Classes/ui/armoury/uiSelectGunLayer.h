/*
 * Declares a popup whose two slot buttons share one handler, with the weapon given by setGunIndex
 * after creation.
 */
#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// The popup that puts the weapon screen's weapon into one of the two gun slots.
class uiSelectGunLayer : public uiBaseLayer {
public:
    static eng::RefPtr<uiSelectGunLayer> create() { return eng::make<uiSelectGunLayer>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();

    void setGunIndex(int weapon);
    void myTimer(float dt);

    void menuOneCallback(eng::Widget*, eng::TouchPhase phase) { choose(0, phase); }
    void menuTwoCallback(eng::Widget*, eng::TouchPhase phase) { choose(1, phase); }
    void menuCloseCallback(eng::Widget* sender, eng::TouchPhase phase);
    void teachLayerCallBack1() {}

private:
    void choose(int slot, eng::TouchPhase phase);

    SceneView m_view;
    // Stays at weapon 0 until setGunIndex is called, so call that before the player can tap a
    // slot.
    int m_nGunIndex = 0;
    // Which slot is marked, 0 or 1; the first is marked before any tap.
    int m_nSelectedSlot = 0;
};
