#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// The panel of the selected level (guanka), in the mode that the home map shows: its task, difficulty and
/// rewards, and the buttons that start it or sweep it for a ticket.
class uiGuankaLaye : public uiBaseLayer {
public:
    static eng::RefPtr<uiGuankaLaye> create() { return eng::make<uiGuankaLaye>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    /// Shows the opener's cover and pops the panel in above it.
    static uiGuankaLaye* open(eng::Node* opener);

    bool init();
    void onEnter() override;
    void update(float dt) override;
    void uiEefect();

    void menuSaodangCallback(eng::Widget* sender, eng::TouchPhase phase);  // saodang: sweep
    void uiKaishiLaye(eng::Widget* sender, eng::TouchPhase phase);         // kaishi: start
    void menuExit(eng::Widget* sender, eng::TouchPhase phase);
    /// Presses start.
    void onGotoLevelPressed();
    void nextUI() {}
    void nextA() {}

private:
    void showLevel(int level, bool doufu);
    void prepareRun();

    SceneView m_view;
    eng::Button* m_pSweep = nullptr;
    eng::TextNode* m_pTickets = nullptr;
};
