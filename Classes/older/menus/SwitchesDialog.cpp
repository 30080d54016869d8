/*
 * Builds three switches for a derived dialog and keeps them in step with the settings. The state
 * itself lives in GameWorld and MusicHelper: each press changes it there, and updateView then
 * redraws all three switches from it.
 */
#include "older/menus/SwitchesDialog.h"

#include "extension/utils/MusicHelper.h"
#include "older/menus/OlderKit.h"
#include "state/GameWorld.h"

namespace {

constexpr eng::Vec2 kMiddleSwitch{405, 211};

// The mark is a child of its button, so it is placed in the button's own coordinates, 47 points in
// from the left and down from the top.
eng::Node* addOffMark(SpriteButton* button) {
    return place::sprite(button, "an_zt_yx02.png", {47, button->size().height - 47});
}

}  // namespace

bool SwitchesDialog::initSwitches(const Layout& layout) {
    if (!TouchDisableLayer::init()) return false;
    // The layout holds bare pointers to its names, and updateView reads two of them on later
    // presses, so the strings must outlive the dialog.
    m_layout = layout;
    older::addShade(this);
    older::addTitledPanel(this, layout.title);

    // With a spacing of 100, music stands at x 305, effects at 405 and aiming at 505.
    const eng::Vec2 step{layout.spacing, 0};
    m_pGameModeBtn =
        older::button(this, "an_zt_zdsd.png", kMiddleSwitch + step, 1, &SwitchesDialog::onGameModePressed);
    auto* effects =
        older::button(this, "an_zt_yx.png", kMiddleSwitch, 1, &SwitchesDialog::onm_pAudioEffectSpPressed);
    auto* music = older::button(this, "an_zt_yy.png", kMiddleSwitch - step, 1,
                                &SwitchesDialog::onm_pAudioMusicSpPressed);
    m_pAudioEffectSp = addOffMark(effects);
    m_pAudioMusicSp = addOffMark(music);
    addDelegate({m_pGameModeBtn, effects, music});

    older::popIn(this);
    // Needs the button and both marks, so it comes after they are made.
    updateView();
    return true;
}

void SwitchesDialog::updateView() {
    const int mode = GameWorld::shared()->m_nGameMode;
    // A mode that is neither of the two leaves the picture as it was, and a press does not change
    // such a mode.
    if (mode == ControlMode::kAutoAim)
        m_pGameModeBtn->setNormalFrame(eng::frames::picture(m_layout.autoAimFrame));
    if (mode == ControlMode::kManualAim)
        m_pGameModeBtn->setNormalFrame(eng::frames::picture(m_layout.manualAimFrame));
    m_pAudioEffectSp->setVisible(!MusicHelper::shared()->getm_bPlayEffect());
    m_pAudioMusicSp->setVisible(!MusicHelper::shared()->getm_bPlayMusic());
}

void SwitchesDialog::onGameModePressed(eng::Node*) {
    older::click();
    int& mode = GameWorld::shared()->m_nGameMode;
    if (mode == ControlMode::kAutoAim) {
        mode = ControlMode::kManualAim;
    } else if (mode == ControlMode::kManualAim) {
        mode = ControlMode::kAutoAim;
    }
    updateView();
}

void SwitchesDialog::onm_pAudioEffectSpPressed(eng::Node*) {
    older::click();
    MusicHelper& audio = *MusicHelper::shared();
    audio.setm_bPlayEffect(!audio.getm_bPlayEffect());
    updateView();
}

void SwitchesDialog::onm_pAudioMusicSpPressed(eng::Node*) {
    older::click();
    MusicHelper& audio = *MusicHelper::shared();
    audio.setm_bPlayMusic(!audio.getm_bPlayMusic());
    updateView();
    // Reads the setting after the flip, so playback follows the new value.
    if (audio.getm_bPlayMusic()) {
        audio.resumeMusic();
    } else {
        audio.pauseMusic();
    }
}

void SwitchesDialog::action_fadeOut() {
    older::fadeOut(this, [this] { onDialogFadeOutFinished(); });
}

void SwitchesDialog::onDialogFadeOutFinished() {
    removeFromParent();
}
