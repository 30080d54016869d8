/*
 * Adds continue and leave buttons to the shared switches. Continue resumes the level and fades the
 * dialog out, while leave hands over to a question that either exits to the menus or resumes.
 */
#include "older/menus/UIPause.h"

#include "ingame/LevelExit.h"
#include "level/LiveLevel.h"
#include "older/menus/GeneralDialog.h"
#include "older/menus/OlderKit.h"
#include "stage/HudLayer.h"

bool UIPause::init() {
    // The aiming switch names the mode that a press leads to.
    if (!initSwitches({"zi_yxzt.png", 96, "an_zt_zdmz.png", "an_zt_zdsd.png"})) return false;
    addDelegate(older::button(this, "an_zt_jxyx.png", {597, 211}, 1, &UIPause::onContinuePressed));
    addDelegate(older::button(this, "an_zt_tczc.png", {213, 211}, 1, &UIPause::onReturnToMainMenuPressed));
    return true;
}

void UIPause::onContinuePressed(eng::Node*) {
    older::click();
    live::stage().resumeLevel();
    action_fadeOut();
}

void UIPause::onReturnToMainMenuPressed(eng::Node*) {
    older::click();
    // The level isn't resumed here, so it stays paused while the question is open. The question
    // hangs on the HUD because this dialog is going away, and its handlers are static for the same
    // reason.
    action_fadeOut();
    GeneralDialog::open(&live::hud())
        ->initCannotGamingWithoutGunDialog(onExitGameYes, onExitGameNo, GeneralDialog::Prompt::Leave);
}

void UIPause::onExitGameYes(eng::Node* question) {
    older::click();
    level_exit::toMenus();
    older::dismiss(question);
}

void UIPause::onExitGameNo(eng::Node* question) {
    older::click();
    live::stage().resumeLevel();
    older::dismiss(question);
}
