// Nothing in the game leads to the older menus, so this table is the only way to them.
#include "older/menus/OlderMenuScreens.h"

#include "core/Log.h"
#include "level/LiveLevel.h"
#include "older/menus/Dialog.h"
#include "older/menus/DialogLayer.h"
#include "older/menus/GeneralDialog.h"
#include "older/menus/LoadingLayer.h"
#include "older/menus/OlderKit.h"
#include "older/menus/ProgressButton.h"
#include "older/menus/QvGameGiftSprite.h"
#include "older/menus/Slide.h"
#include "older/menus/SlotMachinesLayer.h"
#include "older/menus/UIBeforeGameCGLayer1.h"
#include "older/menus/UIBeforeGameCGLayer2.h"
#include "older/menus/UIBeforeGameCGLayer3.h"
#include "older/menus/UIBeforeGameCGLayer4.h"
#include "older/menus/UIBigLevelLayer.h"
#include "older/menus/UIDifficultyChooseLayer.h"
#include "older/menus/UIGameAbout.h"
#include "older/menus/UIGamePauseLayer.h"
#include "older/menus/UILittleLevelLayer.h"
#include "older/menus/UIMainMenuLayer.h"
#include "older/menus/UIPause.h"
#include "older/menus/UISetDialog.h"
#include "older/menus/uiSplash.h"
#include "older/tools/MapScene.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

using Over = ScreenEntry::Over;

template <class Screen>
void open(eng::Node& scene) {
    // The sheets come first because screens look up their pictures by frame name while they are
    // being created.
    older::loadSheets();
    scene.addChild(Screen::create(), older::kDialogDepth);
}

// Both layers go in at the same depth, so the order of these two calls is what puts Popup on top.
template <class Under, class Popup>
void openOver(eng::Node& scene) {
    open<Under>(scene);
    open<Popup>(scene);
}

// Gives back the scene it was handed, so that callers can chain the add of their widget onto the
// call.
eng::Node* onWall(eng::Node& scene) {
    older::loadSheets();
    place::sprite(&scene, "kit/backdrop.jpg", older::kCentre, -1);
    return &scene;
}

void openLoading(eng::Node& scene) {
    // Set before the layer exists. LoadingLayer changes to the game only while this id is not
    // InLevel, so a value left from an earlier level would keep it on the loading screen.
    GameWorld::shared()->m_nCurSceneId = CurSceneId::LoadingLevel;
    open<LoadingLayer>(scene);
}

void openPauseScene(eng::Node& scene) {
    open<UIMainMenuLayer>(scene);
    // The pause menu is a scene of its own, pushed above this one, so the main menu is what
    // remains underneath when it is popped.
    eng::Director::get().pushScene(UIGamePauseLayer::scene());
}

void openDialog(eng::Node& scene) {
    auto* dialog = onWall(scene)->add(Dialog::create());
    dialog->setTitle("Open the chest?");
    dialog->addNodeInCenter(eng::Sprite::create("icon/chest.png"));
}

void openSlide(eng::Node& scene) {
    constexpr int kPage = 400;
    auto* slide = onWall(scene)->add(Slide::create());
    // The sliding length covers all pages, and the tile length makes the slide snap at each page's
    // width.
    slide->setMaxSlideLength(GameWorld::kBigLevelCount * kPage);
    slide->setTileLength(kPage);
    slide->setIsTileAbsorb(true);
    for (int page = 0; page < GameWorld::kBigLevelCount; ++page) {
        // The card is held by this local pointer while it is being filled and is handed to the
        // slide at the end of the pass.
        const auto card = eng::Sprite::create("bgkuang_guanqia_S.png");
        place::sprite(card, eng::format("dg%d.png", page + 1), card->size().center() + eng::Vec2(0, 10), -1);
        place::sprite(card, "zi_putong.png", card->size().center() + eng::Vec2(110, 70));
        // Each card is centred in its own page: page 0 at 200, page 1 at 600, page 2 at 1000. The
        // pictures are numbered from 1, hence the page + 1 above.
        card->setPosition((page + 0.5f) * kPage, older::kCentre.y);
        slide->addNode(card);
    }
}

void openGift(eng::Node& scene) {
    // No position is set here: the gift centres itself in its init and then drifts on its own.
    onWall(scene)
        ->add(QvGameGiftSprite::createWithFrame(eng::frames::picture("icon/gift.png")))
        ->setZoomInOnHighlight(true);
}

void openProgressButton(eng::Node& scene) {
    constexpr const char* kIcon = "icon/skill_0.png";
    // The cool-down lasts 3 seconds. Both handlers are left empty, which ProgressButton allows, so
    // a press shows only the cool-down itself.
    onWall(scene)
        ->add(ProgressButton::createProgressButton(&scene, 3, "pic/cooldown_cover.png", kIcon, kIcon, {}, {}))
        ->setPosition(older::kCentre);
}

/// One of the message variants, with buttons that only close it.
template <auto Variant, auto... Values>
void openMessage(eng::Node& scene) {
    (GeneralDialog::open(onWall(scene))->*Variant)(older::dismiss, older::dismiss, Values...);
}

// Needs a running level, so it is used only by entries marked Over::Level. The level is paused
// before the HUD is returned to carry a dialog.
HudLayer& pausedHud() {
    live::stage().pauseLevel();
    return live::hud();
}

void openFailed(eng::Node&) {
    HudLayer& hud = pausedHud();
    // The HUD's call reports nothing back, so the diamond balance is compared before and after it.
    // An unchanged balance means that no revival was paid for, and the dialog stays open with the
    // level paused. A changed one resumes the level and closes the dialog.
    const auto revive = [&hud](eng::Node* dialog) {
        const int diamonds = GameWorld::shared()->getZuanValue();
        hud.onGameFailedDialogRebirthPressed(dialog);
        if (GameWorld::shared()->getZuanValue() == diamonds) return;
        live::stage().resumeLevel();
        older::dismiss(dialog);
    };
    // The dialog is a child of the HUD that its handlers capture by reference. The order is retry,
    // back, revive.
    GeneralDialog::open(&hud)->initGameFailedDialog(
        [&hud](eng::Node* dialog) { hud.onGameFailedDialogChongShiPressed(dialog); },
        [&hud](eng::Node*) { hud.onGameFailedDialogNextLevelPressed(); }, revive);
}

void openWon(eng::Node&) {
    // This has to come before the dialog is made, because addRewards reads the level from the game
    // state. It changes the live state, not a copy.
    GameWorld::shared()->m_nCurSmallLevel = 0;  // the older menus count levels from 0
    HudLayer& hud = pausedHud();
    // The last argument is the hurt count. With 0 the win also counts towards the top-rating task,
    // and opening the entry pays the rewards for real.
    GeneralDialog::open(&hud)->initGameWinDialog(
        [&hud](eng::Node*) { hud.onGameWinDialogChongShiPressed(); },
        [&hud](eng::Node*) { hud.onGameWinDialogNextLevelPressed(); }, 0);
}

using Box = GeneralDialog;

// An entry holds a name, what the screen must be opened over, and the function that opens it.
// Openers marked Over::Level ignore the scene they are given and use the live level's HUD instead.
// The part of a name after the colon tells the variants of one class apart. The values given to
// openMessage follow the variant's own parameters: 20 and 5000 are diamonds and coins, while 1, 2,
// 4 are difficulty, big and small and show "2:4".
constexpr ScreenEntry kScreens[] = {
    {"uiSplash", Over::Nothing, open<uiSplash>},
    {"UILoadingGameLayer", Over::Nothing, [](eng::Node&) { GameWorld::shared()->runUILoadingGameLayer(); }},
    {"UIMainMenuLayer", Over::Nothing, open<UIMainMenuLayer>},
    {"UISetDialog", Over::Nothing, openOver<UIMainMenuLayer, UISetDialog>},
    {"UIGameAbout", Over::Nothing, openOver<UIMainMenuLayer, UIGameAbout>},
    {"UIGamePauseLayer", Over::Nothing, openPauseScene},
    {"UIDifficultyChooseLayer", Over::Nothing, open<UIDifficultyChooseLayer>},
    {"UIBigLevelLayer", Over::Nothing, open<UIBigLevelLayer>},
    {"UILittleLevelLayer", Over::Nothing, open<UILittleLevelLayer>},
    {"SlotMachinesLayer", Over::Nothing, openOver<UIBigLevelLayer, SlotMachinesLayer>},
    {"LoadingLayer", Over::Nothing, openLoading},
    {"UIBeforeGameCGLayer1", Over::Nothing, open<UIBeforeGameCGLayer1>},
    {"UIBeforeGameCGLayer2", Over::Nothing, open<UIBeforeGameCGLayer2>},
    {"UIBeforeGameCGLayer3", Over::Nothing, open<UIBeforeGameCGLayer3>},
    {"UIBeforeGameCGLayer4", Over::Nothing, open<UIBeforeGameCGLayer4>},

    {"GeneralDialog", Over::Nothing, openMessage<&Box::initCannotGamingWithoutGunDialog, Box::Prompt::NoGun>},
    {"GeneralDialog:buy", Over::Nothing, openMessage<&Box::initWhetherBuyGunDialog, 20, 5000>},
    {"GeneralDialog:short", Over::Nothing,
     openMessage<&Box::initCoinsZuanShiXunZhangNotEnough, NotEnoughKind::Coins>},
    {"GeneralDialog:locked", Over::Nothing, openMessage<&Box::initGunHasNotUnClock, 1, 2, 4>},
    {"GeneralDialog:hero", Over::Nothing, openMessage<&Box::initUnClockPlayerDialog>},
    {"GeneralDialog:failed", Over::Level, openFailed},
    {"GeneralDialog:won", Over::Level, openWon},
    {"UIPause", Over::Level,
     [](eng::Node&) { pausedHud().addChild(UIPause::create(), older::kDialogDepth); }},

    {"Dialog", Over::Nothing, openDialog},
    {"DialogLayer", Over::Nothing, openOver<UIMainMenuLayer, DialogLayer>},
    {"Slide", Over::Nothing, openSlide},
    {"QvGameGiftSprite", Over::Nothing, openGift},
    {"ProgressButton", Over::Nothing, openProgressButton},
    {"MapScene", Over::Nothing, open<MapScene>},
};

}  // namespace

// The span points into a table with static lifetime, so callers may keep it.
std::span<const ScreenEntry> olderMenuScreens() {
    return kScreens;
}
