#pragma once

#include "older/menus/SwitchesDialog.h"

/// The older pause dialog. Whoever adds it to the HUD pauses the level first; the dialog resumes it.
class UIPause : public SwitchesDialog {
public:
    static eng::RefPtr<UIPause> create() { return eng::make<UIPause>(); }
    bool init();

    void onContinuePressed(eng::Node* sender);
    void onReturnToMainMenuPressed(eng::Node* sender);
    /// Bound to no button, and does nothing.
    void onAgainPressed(eng::Node*) {}

    // The answers to the leave question, which outlives this dialog.
    static void onExitGameYes(eng::Node* question);
    static void onExitGameNo(eng::Node* question);
};
