/*
 * Builds the older message box and routes its buttons to handlers that the caller supplies. A
 * message variant starts with buildMessage, which stores the handlers, adds the frame and both
 * buttons and registers them for touch, and then lays its own pictures on top. A press goes
 * through one of the pressed methods into answer, which plays the click and passes the dialog on.
 * A press does not close the box by itself, so a handler that wants it gone has to dismiss it.
 */
#include "older/menus/GeneralDialog.h"

#include <algorithm>

#include "core/Log.h"
#include "extension/advance/NumberLabel.h"
#include "extension/utils/Depth.h"
#include "older/menus/OlderKit.h"
#include "stage/HelpShieldLayer.h"
#include "state/GameWorld.h"

namespace {

constexpr const char* kButtonFrame = "an_fanhui02.png";
constexpr eng::Vec2 kMessagePosition{400, 265};
constexpr DigitAtlas kLevelDigits{"pic/zi_tishi04_17x24.png", 17, 24};

/// The store's lesson that has the player confirm a purchase; also its spotlight's tag.
constexpr int kTeachConfirmBuy = 102;

void addLabel(SpriteButton* button, const char* picture) {
    // The button's own centre is used, so the label stays in the middle whatever the frame's size.
    place::sprite(button, picture, button->size().center());
    // older::button has named the button after its frame, and OK and cancel can share one frame.
    // Renaming it after the label keeps the two apart.
    button->setName(picture);
}

}  // namespace

GeneralDialog* GeneralDialog::open(eng::Node* screen) {
    // The result is a plain pointer that owns nothing: use it only while the dialog is still in
    // the screen.
    return screen->add(create(), older::kDialogDepth);
}

bool GeneralDialog::init() {
    if (!TouchDisableLayer::init()) return false;
    // Depth -100 keeps the shade below the message frame, which goes in at -1.
    older::addShade(this, older::kShadeAlpha, -100, {2400, 1440});
    return true;
}

SpriteButton* GeneralDialog::buildMessage(Handler first, Handler second, std::string_view okFrame) {
    m_onFirst = std::move(first);
    m_onSecond = std::move(second);
    place::sprite(this, "kuang_goumai.png", older::kCentre, -1);

    // An empty okFrame means the shared blank button, which then needs a label. A frame passed in
    // by the caller gets none.
    auto* ok = older::button(this, okFrame.empty() ? kButtonFrame : okFrame, {266, 158}, 0,
                             &GeneralDialog::onFirstPressed);
    if (okFrame.empty()) addLabel(ok, "zi_queding.png");
    auto* cancel = older::button(this, kButtonFrame, {533, 158}, 0, &GeneralDialog::onSecondPressed);
    addLabel(cancel, "zi_quxiao.png");

    older::popIn(this);
    // Only the buttons listed here are registered with the modal layer, so a further button needs
    // its own addDelegate call, as the level-end dialogs do.
    addDelegate({ok, cancel});
    return ok;
}

void GeneralDialog::initWhetherBuyGunDialog(Handler first, Handler second, int diamonds, int coins) {
    SpriteButton* ok = buildMessage(std::move(first), std::move(second));
    place::sprite(this, "zi_gm.png", {411, 290});
    place::sprite(this, "zi_xh.png", {279, 231});
    place::sprite(this, "icon_zhuanshi.png", {344, 231});
    place::sprite(this, "icon_jinbi.png", {493, 231});
    place::number(this, older::kDiamondDigits, {369, 238}, {0, 1})->setValue(diamonds, true);
    place::number(this, older::kCoinDigits, {512, 238}, {0, 1})->setValue(coins, true);

    const GameWorld& world = *GameWorld::shared();
    // The spotlight is the last part of the method, so this return skips nothing else. It is taken
    // once the whole store lesson is over or this step of it is done.
    if (world.m_bStoreTeachOver || world.isThisTeachingComplete(kTeachConfirmBuy)) return;
    const auto shield = HelpShieldLayer::create();
    // This is why buildMessage gives back the OK button: the lesson points at it.
    shield->initLayer(ok, eng::frames::picture("jx_dianji.png"), {135.5f, 188});
    addChild(shield, depth::kOverlay, kTeachConfirmBuy);
    shield->addDarkness({507, 254}, older::kCentre);
}

void GeneralDialog::initCannotGamingWithoutGunDialog(Handler first, Handler second, Prompt kind) {
    buildMessage(std::move(first), std::move(second));
    // Any value but NoGun shows the second picture.
    place::sprite(this, kind == Prompt::NoGun ? "zi_tishi.png" : "tishi_tuichu.png", kMessagePosition);
}

void GeneralDialog::initCoinsZuanShiXunZhangNotEnough(Handler first, Handler second, NotEnoughKind kind) {
    buildMessage(std::move(first), std::move(second));
    place::sprite(this, "zi_tishi03.png", {400, 269});
    place::sprite(this, kind == NotEnoughKind::Coins ? "zi_tishi03_jinqian.png" : "zi_tishi03_zuanshi.png",
                  {434, 290});
}

void GeneralDialog::initGunHasNotUnClock(Handler first, Handler second, int difficulty, int big, int small) {
    constexpr const char* kTitle = "zi_tishi02.png";
    buildMessage(std::move(first), std::move(second));
    place::sprite(this, kTitle, {401.5f, 287.5f}, 1);
    place::sprite(this, "zi_moshi.png", {375.5f, 231}, 1);
    place::sprite(this,
                  difficulty == 0   ? "zi_putong.png"
                  : difficulty == 1 ? "zi_kunnan.png"
                                    : kTitle,
                  {309, 231}, 1);
    // The numbers are printed without adding 1: big 2 and small 4 give "2:4". With difficulty 1
    // the picture beside them is zi_kunnan.png.
    place::number(this, kLevelDigits, {468, 231}, eng::kAnchorCenter, 1)
        ->setText(eng::format("%d:%d", big, small));
}

void GeneralDialog::initUnClockPlayerDialog(Handler first, Handler second) {
    // The OK button brings its own frame here, so buildMessage puts no label on it.
    buildMessage(std::move(first), std::move(second), "an_js.png");
    place::sprite(this, "wenzi_jsyx.png", kMessagePosition);
}

void GeneralDialog::answer(const Handler& handler) {
    older::click();
    // A handler may be empty. The press then makes its sound and the dialog stays open.
    if (handler) handler(this);
}

void GeneralDialog::onFirstPressed(eng::Node*) {
    answer(m_onFirst);
}

void GeneralDialog::onSecondPressed(eng::Node*) {
    answer(m_onSecond);
}

void GeneralDialog::onRebirthPressed(eng::Node*) {
    // Only initGameFailedDialog fills m_onRebirth.
    answer(m_onRebirth);
}

void GeneralDialog::action_fadeOut() {
    // The removal waits for the end of the fade. Until then the dialog is still a child of its
    // screen, with its buttons already disabled.
    older::fadeOut(this, [this] { onDialogFadeOutFinished(); });
}

void GeneralDialog::onDialogFadeOutFinished() {
    removeFromParent();
}

bool GeneralDialog::isAllGunUnClock() {
    using enum GunType;
    // The list is kept by hand: a gun added to GunType does not count until it is entered here.
    // The check stops at the first gun that is still locked.
    constexpr GunType kGuns[] = {Pistol1,  MachineGun1, Shotgun1, Sniper1,     Pistol2,        MachineGun2,
                                 Shotgun2, Sniper2,     Pistol3,  MachineGun3, Shotgun3,       Sniper3,
                                 Pistol4,  MachineGun4, Shotgun4, Sniper4,     RocketLauncher1};
    return std::ranges::all_of(kGuns, [](GunType gun) { return GameWorld::shared()->isGunHasUnClock(gun); });
}
