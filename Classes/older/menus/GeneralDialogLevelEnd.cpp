// The dialogs that end a level of the older game.
#include "actions/Actions.h"
#include "extension/advance/NumberLabel.h"
#include "older/menus/GeneralDialog.h"
#include "older/menus/OlderKit.h"
#include "older/store/GunNamePictures.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace {

// Indexed by the big level counted from 0, so level 0 pays 500 and level 5 pays 1000. addRewards
// pays 0 for an index outside the table.
constexpr int kCoinsByChapter[] = {500, 600, 700, 800, 900, 1000};
constexpr int kFirstClearDiamonds = 1;
constexpr float kCoinCountSeconds = 2;
// Inclusive: a win with 0 hurts or 1 hurt counts for the task.
constexpr int kMostHurtsForTopRating = 1;
constexpr float kRatingStartScale = 7;
constexpr eng::Vec2 kLeftMiddle{0, 0.5f};

/// The heights of the reward lines, which move up to make room for a new gun.
struct RewardLines {
    float coinIcon, coins, diamondIcon, diamonds;
};
constexpr RewardLines kPlainLines{259, 257, 203.5f, 204};
// Against the plain lines the coin row sits 15 higher (257 to 272) and the diamond row 25 higher
// (204 to 229), which frees the space around 183.5 for the gun row.
constexpr RewardLines kLinesAboveGun{274, 272, 228.5f, 229};

// Both level-end buttons use the same frame, so they are renamed after their labels. The button is
// returned so that the call can be nested in addDelegate.
SpriteButton* labelled(SpriteButton* button, std::string_view label) {
    place::sprite(button, label, button->size().center() + eng::Vec2(0, 3));
    button->setName(std::string(label));
    return button;
}

}  // namespace

void GeneralDialog::buildLevelEnd(Handler first, Handler second, std::string_view title,
                                  std::string_view secondLabel) {
    constexpr const char* kFrame = "an_jiesuan.png";
    // This plays the part for level ends that buildMessage plays for messages. The callers add
    // their pictures afterwards; as children of the dialog these still scale with the pop-in
    // started at the end.
    m_onFirst = std::move(first);
    m_onSecond = std::move(second);
    older::addTitledPanel(this, title);
    addDelegate(labelled(older::button(this, kFrame, {233, 136}, 1, &GeneralDialog::onFirstPressed),
                         "zi_js_chongshi.png"));
    addDelegate(
        labelled(older::button(this, kFrame, {572, 137}, 1, &GeneralDialog::onSecondPressed), secondLabel));
    older::popIn(this);
}

void GeneralDialog::initGameFailedDialog(Handler retry, Handler back, Handler revive) {
    // The third handler is stored here because buildLevelEnd knows only the first two.
    m_onRebirth = std::move(revive);
    buildLevelEnd(std::move(retry), std::move(back), "zi_zdsb.png", "zi_js_fanhui.png");
    place::sprite(this, "shibaijs_zi.png", {330, 228}, 1);
    // The balance is read once, while the dialog is built, so a later change to it does not show
    // in this label.
    place::number(this, older::kDiamondDigits, {385, 200}, {0, 1}, 2)
        ->setValue(GameWorld::shared()->getZuanValue(), true);
    addDelegate(
        older::button(this, "shibaijs_an.png", {561.5f, 226.5f}, 2, &GeneralDialog::onRebirthPressed));
}

void GeneralDialog::initGameWinDialog(Handler retry, Handler nextLevel, int hurtCount) {
    buildLevelEnd(std::move(retry), std::move(nextLevel), "zi_zdsl.png", "zi_js_xiayiguan.png");
    // The rewards are paid while the dialog is being built, not on a button press. Building it
    // twice for one level pays the coins twice.
    addRewards();
    addRating(hurtCount);
}

void GeneralDialog::addRewards() {
    GameWorld& world = *GameWorld::shared();
    const int difficulty = world.m_nCurDifficulty;
    const int big = world.m_nCurBigLevel;
    const int small = world.m_nCurSmallLevel;

    const int coins = big >= 0 && big < std::ssize(kCoinsByChapter) ? kCoinsByChapter[big] : 0;
    // The flag has to be read before the next line sets it, or the first clear would pay no
    // diamond. A first clear of big level 2 pays 700 coins and 1 diamond, a replay 700 coins and
    // 0.
    const int diamonds = world.isLittleLevelHasGiveJiangli(difficulty, big, small) ? 0 : kFirstClearDiamonds;
    world.setLittleLevelHasGiveJiangli(difficulty, big, small);
    world.alterCoinsNum(coins);
    world.alterZuanShiNum(diamonds);

    const GunType gun = GameWorld::getUnClockGunFromLevel(difficulty, big, small);
    // Worked out before the gun is unlocked and kept, because the layout below needs the answer
    // too. A level without a gun, or with one already unlocked, uses the plain lines.
    const bool newGun = gun != GunType::None && !world.isGunHasUnClock(gun);
    if (newGun) {
        world.unClockAGun(gun);
        place::sprite(this, "zi_yjswq.png", {237.5f, 183.5f}, 1)->setScale(0.6f, 0.69f);
        // A gun may have no name picture. The row then shows just its caption.
        if (const char* name = gunNamePicture(gun))
            place::sprite(this, name, {296, 183.5f}, 1, kLeftMiddle)->setScale(0.69f);
    }

    const RewardLines& lines = newGun ? kLinesAboveGun : kPlainLines;
    place::sprite(this, "zi_hdjli.png", {244, 272}, 1);
    place::sprite(this, "icon_jinbi.png", {327, lines.coinIcon}, 1);
    place::sprite(this, "icon_zhuanshi.png", {326.5f, lines.diamondIcon}, 1);
    auto* coinLabel = place::number(this, older::kCoinDigits, {355, lines.coins}, kLeftMiddle, 2);
    // The rate is in coins per second, so the count takes about two seconds whatever the sum: 700
    // coins run at 350. It is set before the value that starts the count.
    coinLabel->setRate(coins / kCoinCountSeconds);
    coinLabel->setValue(coins, false);
    place::number(this, older::kDiamondDigits, {355, lines.diamonds}, kLeftMiddle, 2)
        ->setValue(diamonds, false);
}

void GeneralDialog::addRating(int hurtCount) {
    place::sprite(this, "bg_pingjia.png", {568.5f, 230}, 1);
    auto* rating = add(eng::Sprite::create(), 2);
    // The sprite is created without a picture, and this call chooses one from the hurt count.
    GameWorld::setWinSpriteFromHeroHurt(rating, hurtCount);
    rating->setPosition(569, 230.5f);
    // The rating starts at seven times its size and drops to normal in 0.4 seconds, like a stamp.
    rating->setScale(kRatingStartScale);
    rating->runAction(eng::act::scaleTo(0.4f, 1));
    if (hurtCount <= kMostHurtsForTopRating) GameTask::shared()->updateData(TodayTaskKind::TopRating);
}
