#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayepp.h"

namespace eng {
class Timeline;
}

/// The title screen. It is built once for each start of the game, which is when the daily counters reset,
/// and it offers the day's login reward.
class uiMain : public uiBaseLayepp {
public:
    static eng::RefPtr<uiMain> create() { return eng::make<uiMain>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();
    void onEnter() override;
    /// The back key quits.
    void onKeyReleased();

    /// Ends the entrance: the cover idles and the start button slides in.
    void nextUI();
    void menuPlayCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Opens the login (denglu) reward.
    void denglu();

private:
    SceneView m_foreground;
    eng::RefPtr<eng::Timeline> m_pTimeline;
};
