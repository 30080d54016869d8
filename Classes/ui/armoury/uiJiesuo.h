#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// The popup that announces an unlocked (jiesuo) weapon and leads to it on the weapon screen.
class uiJiesuo : public uiBaseLayer {
public:
    static eng::RefPtr<uiJiesuo> create() { return eng::make<uiJiesuo>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();
    void onEnter() override;
    void uiEefect();

    /// Shows the weapon's picture.
    void setWeponIndex(int weapon);

    void menuWeaponCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuCloseCallback(eng::Widget* sender, eng::TouchPhase phase);
    void nextUI() {}
    void nextA() {}

    /// The weapon, 0 to 8. The bars are filled from it when the popup is created.
    static inline int weponIndex = 0;

private:
    void close();

    SceneView m_view;
};
