#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// The materials screen: what a weapon's next step still lacks, to be bought for diamonds or collected
/// (shouji) in a level. Once nothing is missing it closes, and the weapon screen pays for the step.
class uiShamozhiyingLaye : public uiBaseLayer {
public:
    static eng::RefPtr<uiShamozhiyingLaye> create() { return eng::make<uiShamozhiyingLaye>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    static void setWeponIndex(int weapon) { weponIndex = weapon; }
    bool init();
    void update(float dt) override;
    void uiEefect();

    void menuBuyCailiao(eng::Widget* sender, eng::TouchPhase phase);  // cailiao: materials
    void menuShoujiCallback0(eng::Widget*, eng::TouchPhase phase) { collect(0, phase); }
    void menuShoujiCallback1(eng::Widget*, eng::TouchPhase phase) { collect(1, phase); }
    void uiShangchengLaye(eng::Widget* sender, eng::TouchPhase phase);  // shangcheng: shop
    void menuCloseCallback(eng::Widget* sender, eng::TouchPhase phase);
    void nextUI() {}
    void nextA() {}

    /// The weapon shown, 0 to 8. Set it before creating the screen.
    static inline int weponIndex = 0;

private:
    void drawStep();
    void collect(int material, eng::TouchPhase phase);

    SceneView m_view;
};
