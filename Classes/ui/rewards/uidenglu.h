#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// The daily login (denglu) reward over the title screen: a button for each day, of which today's pays once.
/// Nothing in the game calls menuRepalyCallback.
class uidenglu : public uiBaseLayer {
public:
    static eng::RefPtr<uidenglu> create() { return eng::make<uidenglu>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();
    void onEnter() override;
    void uiEefect();

    void menuLingqu(eng::Widget* sender, eng::TouchPhase phase);  // lingqu: claim
    void menuBackCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuRepalyCallback(eng::Widget* sender, eng::TouchPhase phase);
    void uidengluxiaoshi() { removeFromParent(); }  // xiaoshi: disappear
    void removekuang() { removeFromParent(); }

private:
    void buildDay(int day);

    SceneView m_view;
};
