#pragma once

#include <functional>

#include "ui/common/OptionsLayer.h"

/// The pause screen of a level: back into it or out of it, the sound switches and the help pages.
/// Nothing in the game calls uiEefect.
class uiPauseLayer : public OptionsLayer {
public:
    static eng::RefPtr<uiPauseLayer> create() { return eng::make<uiPauseLayer>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();

    /// Run when the player resumes.
    void bindCloseCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }
    /// Resumes the level.
    void menuBackCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Leaves the level.
    void menuCloseCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// An opening effect: the popup drops in and bounces.
    void uiEefect();

private:
    std::function<void()> m_onClose;
};
