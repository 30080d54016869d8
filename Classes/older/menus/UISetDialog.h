/*
 * A settings dialog whose switches come from SwitchesDialog; this class adds the way out.
 */
#pragma once

#include "older/menus/SwitchesDialog.h"

/// The older main menu's settings.
class UISetDialog : public SwitchesDialog {
public:
    static eng::RefPtr<UISetDialog> create() { return eng::make<UISetDialog>(); }
    bool init();

    void onReturnToMainMenuPressed(eng::Node* sender);
};
