#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// What the settings and the pause screen share: the two sound switches and the help pages. A derived
/// screen binds the two buttons that differ, kCloseButton and kLeaveButton.
class OptionsLayer : public uiBaseLayer {
public:
    void menuSoundCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuMusicCallback(eng::Widget* sender, eng::TouchPhase phase);

    void menuHelp(eng::Widget* sender, eng::TouchPhase phase);
    void menuhelpExit(eng::Widget* sender, eng::TouchPhase phase);
    void menuZuo(eng::Widget* sender, eng::TouchPhase phase);  // zuo: left
    void menuYou(eng::Widget* sender, eng::TouchPhase phase);  // you: right
    /// A sideways swipe turns the help pages.
    void onTouchEnded(const eng::Touch& touch) override;

protected:
    static constexpr const char* kCloseButton = "Button_6_0";
    static constexpr const char* kLeaveButton = "Button_more";

    /// Plays the opening sound, darkens what lies behind, loads the scene file and sets up the shared part.
    bool initOptions(std::string_view sceneFile);

    SceneView m_view;

private:
    void showSwitches();
    void setHelpOpen(bool open);
    void showHelpPage(int page);

    int m_nHelpPage = 0;
    bool m_bHelpOpen = false;
};
