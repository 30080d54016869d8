#pragma once

#include <functional>

#include "ui/common/uiBaseLayer.h"

namespace eng {
class Widget;
}

/// Stands over a lost level, which the HUD has paused, and offers a revival ("fuhuo"): an ordinary one whose
/// price climbs with each use, or a super one that is free once a day. Giving up leaves the level paused.
/// Nothing in the game calls uiEefect.
class uiFuhuoLaye : public uiBaseLayer {
public:
    static eng::RefPtr<uiFuhuoLaye> create() { return eng::make<uiFuhuoLaye>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();
    void onEnter() override;

    /// Run after a revival, never on giving up.
    void bindCloseCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }
    /// The ordinary revival.
    void menuOKCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// The super revival.
    void menuBuyCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Gives up.
    void menuExitCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Brings the hero back with god mode, a bombardment and top speed.
    void menuBuySuccess();
    /// A livelier opening effect than the one it enters with.
    void uiEefect();

private:
    void closeRevived();

    std::function<void()> m_onClose;
};
