/*
 * Builds the parts that the derived choice screens have in common, and opens the dialogs behind
 * the two icons. The return and continue buttons are bound to pure virtual methods, so a press
 * lands in the derived screen, while the wheel and task icons are handled here by adding a dialog
 * on top of the current screen.
 */
#include "older/menus/ChoiceScreen.h"

#include "actions/Actions.h"
#include "older/menus/OlderKit.h"
#include "older/menus/SlotMachinesLayer.h"
#include "older/store/UITaskLayer.h"

void ChoiceScreen::addFrame(std::string_view title) {
    place::sprite(this, "uistore_bg.png", older::kCentre, -1);
    older::button(this, "an_return.png", {84, 36}, 2, &ChoiceScreen::onReturnPressed);
    older::button(this, "an_continue.png", {711, 36}, 2, &ChoiceScreen::onContinuePressed);
    place::sprite(this, "biaoti.png", {400, 446.5f}, 1);
    place::sprite(this, title, {400, 455}, 1);
}

void ChoiceScreen::addIcons() {
    constexpr const char* kWheel[] = {"zhuanpan_icon02.png", "zhuanpan_icon03.png", "zhuanpan_icon04.png"};
    constexpr float kWheelFrameSeconds = 0.15f;

    auto* icon = older::button(this, kWheel[0], {42.5f, 168}, 1, &ChoiceScreen::onZuanPanPressed);
    std::vector<eng::RefPtr<eng::SpriteFrame>> frames;
    for (const char* name : kWheel) frames.emplace_back(eng::frames::picture(name));
    // The turning wheel is a child of the button and covers its still picture, so it follows the
    // button's position. Three pictures of 0.15 s each make a loop of 0.45 s.
    place::sprite(icon, kWheel[0], icon->size().center(), 10)
        ->runAction(eng::act::forever(eng::act::animate(std::move(frames), kWheelFrameSeconds)));

    older::button(this, "renwu_icon.png", {49.5f, 315.5f}, 1, &ChoiceScreen::onTaskPressed);
}

void ChoiceScreen::onZuanPanPressed(eng::Node*) {
    older::click();
    addChild(SlotMachinesLayer::create(), older::kDialogDepth);
}

void ChoiceScreen::onTaskPressed(eng::Node*) {
    older::click();
    addChild(UITaskLayer::create(), older::kDialogDepth);
}
