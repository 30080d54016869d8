#pragma once

#include "extension/advance/TouchDisableLayer.h"

class SpriteButton;

/// What the older settings and pause dialogs share: the switches for aiming, sound effects and music.
class SwitchesDialog : public TouchDisableLayer {
public:
    void updateView();
    void onGameModePressed(eng::Node* sender);
    void onm_pAudioEffectSpPressed(eng::Node* sender);
    void onm_pAudioMusicSpPressed(eng::Node* sender);
    void action_fadeOut();

protected:
    struct Layout {
        const char* title;
        float spacing;  ///< between the three switches
        /// What the aiming switch shows in each control mode.
        const char* autoAimFrame;
        const char* manualAimFrame;
    };

    bool initSwitches(const Layout& layout);

private:
    void onDialogFadeOutFinished();

    Layout m_layout{};
    SpriteButton* m_pGameModeBtn = nullptr;
    // The marks that strike out a switch that is off.
    eng::Node* m_pAudioEffectSp = nullptr;
    eng::Node* m_pAudioMusicSp = nullptr;
};
