/*
 * Builds the title screen in stages, each started by the end of the one before: the logo scales
 * in, the plate with the start button rises, and then the settings and about buttons are added.
 * The exit button is there from the start. Presses open a dialog over this layer or ask GameWorld
 * for the next scene.
 */
#include "older/menus/UIMainMenuLayer.h"

#include "actions/Actions.h"
#include "extension/utils/JniMethods.h"
#include "older/menus/GeneralDialog.h"
#include "older/menus/OlderKit.h"
#include "older/menus/UIGameAbout.h"
#include "older/menus/UISetDialog.h"
#include "older/store/UITaskLayer.h"
#include "scene/Director.h"
#include "scene/Particles.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {
constexpr int kAboutDepth = 1000;
constexpr int kHostActionMoreGames = 3;
}  // namespace

bool UIMainMenuLayer::init() {
    GameWorld& world = *GameWorld::shared();
    // The request to show the tasks is cleared as it is served, so coming back to the menu doesn't
    // open them again.
    if (world.getm_bIsShowGameTask()) {
        world.setm_bIsShowGameTask(false);
        addChild(UITaskLayer::create(), older::kDialogDepth);
    }

    place::sprite(this, "pic/fengmianbeijMainmenu.jpg", older::kCentre, -100);
    older::button(this, "fanhui.png", {72, 40}, 1, &UIMainMenuLayer::menuCloseCallback);

    auto* logo = place::sprite(this, "logo.png", {593.5f, 372}, 1);
    logo->setScale(0.001f);
    // Overshoots to 1.3, dips to 0.95 and settles at 1 within 0.6 s; only then does the plate
    // start to rise.
    logo->runAction(act::sequence(act::scaleTo(0.3f, 1.3f), act::scaleTo(0.2f, 0.95f), act::scaleTo(0.1f, 1),
                                  act::call([this] { biaotiActionCallBack(); })));

    // Starts below the bottom edge and stays there until biaotiActionCallBack lifts it to y =
    // 94.5.
    m_pStartPlate = place::sprite(this, "kaishi1.png", {650.5f, -124}, 1);
    // The button is a child of the plate, so it rises with it. The lambda brings the press back to
    // this layer.
    older::button(m_pStartPlate, "kaishi2.png", m_pStartPlate->size().center() + eng::Vec2(-2, 60), 0,
                  [this](eng::Node* sender) { onStartGamePressed(sender); });
    place::sprite(this, "gebo1.png", {335.5f, 40}, 1);
    return true;
}

void UIMainMenuLayer::biaotiActionCallBack() {
    m_pStartPlate->setScale(0.9f);
    // Scaling and rising run together for 0.4 s, and the small buttons follow when both are done.
    m_pStartPlate->runAction(act::sequence(
        act::spawn(act::scaleTo(0.4f, 1), act::ease(eng::Ease::BackOut, act::moveTo(0.4f, {650.5f, 94.5f}))),
        act::call([this] { playBgDoneCallBack(); })));

    const eng::Vec2 bump{0, 2};
    // Both targets are worked out now, before the layer moves: from y = 0 it goes to 2 and then to
    // -2.
    runAction(act::sequence(act::moveTo(0.25f, position() + bump), act::moveTo(0.05f, position() - bump)));

    auto* earth = add(eng::Particles::create("particle/uimainmanu_unearth2.plist"), 10);
    // The burst removes itself when it has played, so no pointer to it is kept.
    earth->setRemovedWhenDone(true);
    earth->setPosition(651, -20);
}

void UIMainMenuLayer::playBgDoneCallBack() {
    older::button(this, "an_shezhi.png", {50, 440}, 1, &UIMainMenuLayer::setGamePressed);
    older::button(this, "an_guanyu.png", {648, 40}, 1, &UIMainMenuLayer::onAboutClickCallBack);
}

void UIMainMenuLayer::onStartGamePressed(eng::Node*) {
    older::click();
    GameWorld& world = *GameWorld::shared();
    // The first start goes straight to loading and clears the flag; later starts go to the chapter
    // choice.
    if (std::exchange(world.m_bFirstPlay, false)) {
        world.replaceToLoading();
    } else {
        world.replaceToBigLevelUI();
    }
}

void UIMainMenuLayer::setGamePressed(eng::Node*) {
    addChild(UISetDialog::create(), older::kDialogDepth);
}

void UIMainMenuLayer::onAboutClickCallBack(eng::Node*) {
    addChild(UIGameAbout::create(), kAboutDepth);
}

void UIMainMenuLayer::menuCloseCallback(eng::Node*) {
    older::click();
    // Leaving is only asked for here. Yes ends the director, while no dismisses the dialog and
    // leaves the menu as it was.
    GeneralDialog::open(this)->initCannotGamingWithoutGunDialog(
        std::bind_front(&UIMainMenuLayer::onExitGameYes, this),
        std::bind_front(&UIMainMenuLayer::onExitGameNo, this), GeneralDialog::Prompt::Leave);
}

void UIMainMenuLayer::onExitGameYes(eng::Node*) {
    older::click();
    eng::Director::get().end();
}

void UIMainMenuLayer::onExitGameNo(eng::Node* dialog) {
    older::click();
    older::dismiss(dialog);
}

void UIMainMenuLayer::onMoreGamePressedCallBack(eng::Node*) {
    JniMethods::doHostAction(kHostActionMoreGames);
}

void UIMainMenuLayer::m_pBtnStartGameDownCallBack(eng::Node*) {
    constexpr float kShake = 0.01f;
    m_pStartPlate->runAction(
        act::sequence(act::moveTo(kShake, {650.5f, 92.5f}), act::moveTo(kShake, {650.5f, 96.5f}),
                      act::moveTo(kShake, {650, 92.5f}), act::moveTo(kShake, {651, 92.5f})));
}
