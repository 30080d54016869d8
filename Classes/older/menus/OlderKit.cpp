/*
 * Supplies the shared parts of the older screens: the click sound, buttons, digit labels, shade,
 * panel and the animations that open and close a dialog. Both ways of closing go through
 * fadeOutThen, which first disables the dialog's whole tree and then runs a fade followed by a
 * last action. The functions keep no state of their own and work on the node they are given.
 */
#include "older/menus/OlderKit.h"

#include "actions/Actions.h"
#include "extension/advance/NumberLabel.h"
#include "extension/advance/RemoveSelfAndClean.h"
#include "extension/advance/TouchDisableLayer.h"
#include "extension/utils/MusicHelper.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace older {
namespace {

constexpr float kStepSeconds = 0.1f;

/// Everything in a closing dialog fades with it, and its buttons answer no second press.
void startClosing(eng::Node& node) {
    // Set on each node of the tree on the way down, so that the fade reaches nested children as
    // well as direct ones.
    node.setCascadeOpacity(true);
    if (auto* modal = dynamic_cast<TouchDisableLayer*>(&node)) modal->removeAllDelegate();
    if (auto* pressable = dynamic_cast<SpriteButton*>(&node)) pressable->setTouchEnabled(false);
    for (const auto& child : node.children()) startClosing(*child);
}

void fadeOutThen(eng::Node* dialog, eng::ActionPtr last) {
    // Input has to stop before the fade starts. Otherwise a second press within the 0.1 seconds
    // could run a handler again on a dialog that is already closing.
    startClosing(*dialog);
    dialog->runAction(act::sequence(act::fadeOut(kStepSeconds), std::move(last)));
}

}  // namespace

void click() {
    MusicHelper::shared()->playEffect("raw/anjian.mp3");
}

SpriteButton* button(eng::Node* parent, std::string_view frame, eng::Vec2 position, int depth,
                     SpriteButton::Handler pressedUp) {
    auto* made = parent->add(SpriteButton::createWithPicture(frame, std::move(pressedUp)), depth);
    made->setName(std::string(frame));
    made->setZoomInOnHighlight(true);
    made->setPosition(position);
    return made;
}

NumberLabel* number(eng::Node* parent, const DigitAtlas& atlas, int value, eng::Vec2 position,
                    eng::Vec2 anchor, int depth) {
    auto* label = place::number(parent, atlas, position, anchor, depth);
    // Switched off before the first value is set, so that setting it does not make the label zoom.
    label->setZoomInOnNumberChange(false);
    label->setValue(value, true);
    return label;
}

void addShade(eng::Node* dialog, int alpha, int depth, eng::Size size) {
    auto* shade = dialog->add(eng::ColorLayer::create(eng::kBlack.withAlpha(alpha), size), depth);
    // Placing by anchor lets kCentre be the middle of the shade instead of a corner.
    shade->setPlacedByAnchor(true);
    shade->setPosition(kCentre);
}

void addTitledPanel(eng::Node* dialog, std::string_view title) {
    place::sprite(dialog, "bgkuang_guanqia.png", kCentre, -1);
    place::sprite(dialog, "fenggexiao_jiesuan.png", {400, 299.5f}, 1);
    place::sprite(dialog, title, {393.5f, 338}, 1);
}

void popIn(eng::Node* dialog) {
    // The scale goes to 1.03, then 0.98, then 1. At the smallest point a 900 by 600 shade still
    // measures 882 by 588.
    dialog->runAction(act::sequence(act::scaleTo(kStepSeconds, 1.03f), act::scaleTo(kStepSeconds, 0.98f),
                                    act::scaleTo(kStepSeconds, 1)));
}

void fadeOut(eng::Node* dialog, std::function<void()> finished) {
    fadeOutThen(dialog, act::call(std::move(finished)));
}

// The signature fits GeneralDialog::Handler, so this function can be passed directly as a button's
// handler.
void dismiss(eng::Node* dialog) {
    fadeOutThen(dialog, RemoveSelfAndClean::create());
}

void loadSheets() {
    GameWorld::shared()->retainFrameCache_Game2UI();
}

}  // namespace older
