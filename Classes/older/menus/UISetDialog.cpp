/*
 * Puts the shared switches into a settings dialog and adds a return button that plays the click
 * and fades the dialog out.
 */
#include "older/menus/UISetDialog.h"

#include "older/menus/OlderKit.h"

bool UISetDialog::init() {
    // The aiming switch names the mode in force.
    if (!initSwitches({"zi_shezhi.png", 144, "an_zt_zdsd.png", "an_zt_zdmz.png"})) return false;
    addDelegate(
        older::button(this, "jf_an_fanhui.png", {580, 335.5f}, 1, &UISetDialog::onReturnToMainMenuPressed));
    return true;
}

void UISetDialog::onReturnToMainMenuPressed(eng::Node*) {
    older::click();
    action_fadeOut();
}
