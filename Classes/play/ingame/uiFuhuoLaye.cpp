/*
 * Offers two ways to revive the hero, or a way to give up. Both revivals take their price, bring
 * the hero back, resume the level and release the HUD's touches, then run the close callback and
 * remove the layer. Giving up resumes nothing: it puts the endless results or the fail screen on
 * the same parent. The count of ordinary revivals and the flag for the free super one live in
 * uiTools, so they outlast this layer.
 */
#include "ingame/uiFuhuoLaye.h"

#include <algorithm>

#include "actions/Timeline.h"
#include "combat/Hero.h"
#include "extension/utils/MusicHelper.h"
#include "ingame/uiFailLaye.h"
#include "ingame/uiWinLaye.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/common/SceneView.h"

namespace {

// Prices are diamonds.
constexpr int kRevivePrices[] = {0, 2, 4, 6, 8};
constexpr int kTopRevivePrice = 10;
constexpr int kSuperRevivePrice = 18;
constexpr float kInvincibleSeconds = 5;
constexpr float kSuperSeconds = 30;

/// The fewest kills that earn an endless run grades 1 to 4.
constexpr int kKillsForGrade[] = {2000, 1000, 500, 101};
constexpr int kEndlessCoins = 100;
constexpr int kGivenUpDepth = 100;

// Counts 0 to 4 give 0, 2, 4, 6 and 8; a count of 5 or more, or one below 0, gives 10.
int revivePrice() {
    const int count = uiTools::getInstance()->m_nReviveCount;
    return count >= 0 && count < std::ssize(kRevivePrices) ? kRevivePrices[count] : kTopRevivePrice;
}

int superRevivePrice() {
    return uiTools::getInstance()->m_bDailyReviveFlag ? 0 : kSuperRevivePrice;
}

bool canPay(int price) {
    return GameWorld::shared()->getZuanValue() >= price;
}

// Takes nothing when it returns false. A free revival passes without a change to the diamonds.
bool pay(int price) {
    if (!canPay(price)) return false;
    if (price > 0) GameWorld::shared()->alterZuanShiNum(-price);
    return true;
}

void showOffer(const SceneView& view, const char* button, const char* priceTag, const char* freeTag,
               int price) {
    view.show(priceTag, price > 0);
    view.show(freeTag, price == 0);
    // An offer out of reach is only dimmed here; pay refuses it when it is pressed.
    view.get<eng::Button>(button)->setBright(canPay(price));
}

eng::RefPtr<uiWinLaye> endlessResults() {
    const int kills = live::hud().m_nEndlessKillNum;
    // Each threshold missed lowers the grade by one step: 600 kills miss 2000 and 1000, so the
    // grade is kBestGrade + 2, and 100 kills miss all four.
    const auto missed = std::ranges::count_if(kKillsForGrade, [kills](int needed) { return kills < needed; });
    return uiWinLaye::create(live::map().getAwardValueMap(false), kBestGrade + static_cast<int>(missed),
                             false, kEndlessCoins, 0);
}

}  // namespace

bool uiFuhuoLaye::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    const SceneView view = SceneView::load(this, "Scene_Jixuzhandou.csb");
    view.bind("Button_3", this, &uiFuhuoLaye::menuOKCallback);
    view.bind("Button_4", this, &uiFuhuoLaye::menuBuyCallback);
    view.bind("Button_39", this, &uiFuhuoLaye::menuExitCallback);

    // Each "free" sign gets the timeline of its own scene file, which stands still until something plays it.
    for (const char* freeSign : {"xueliang0", "xueliang1"}) {
        view.get(freeSign)->runAction(eng::Timeline::load("Node_xuelianggg.csb"));
    }
    showOffer(view, "Button_3", "Node_1", "xueliang0", revivePrice());
    showOffer(view, "Button_4", "Node_1_0", "xueliang1", superRevivePrice());
    view.setNumber("AtlasLabel_baoshinum0", revivePrice());
    view.setNumber("AtlasLabel_baoshinum1", kSuperRevivePrice);
    menu::showFullAd("passlevel");
    return true;
}

void uiFuhuoLaye::onEnter() {
    menu::popIn(this);
    MusicHelper::shared()->playEffect("raw/failure.mp3");
}

void uiFuhuoLaye::uiEefect() {
    menu::bounceIn(this);
}

void uiFuhuoLaye::menuOKCallback(eng::Widget*, eng::TouchPhase phase) {
    // The click test must come first, or pay would take diamonds on other touch phases too.
    if (!menu::clicked(phase) || !pay(revivePrice())) return;
    live::stage().rebirthHero();
    live::stage().resumeLevel();
    live::hero().addOneHeroState(Hero::kInvincible, kInvincibleSeconds);
    // Raised after the price was taken, so this revival is charged at the old count.
    ++uiTools::getInstance()->m_nReviveCount;
    live::hud().doReleaseTouch();
    closeRevived();
}

void uiFuhuoLaye::menuBuyCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase) || !pay(superRevivePrice())) return;
    // Uses up the free revival; the next one costs the full price while the flag stays false.
    uiTools::getInstance()->m_bDailyReviveFlag = false;
    menuBuySuccess();
    closeRevived();
}

void uiFuhuoLaye::menuBuySuccess() {
    StageScene& stage = live::stage();
    stage.rebirthHero();
    stage.resumeLevel();
    stage.doGodMode(kSuperSeconds);
    stage.doBoom();
    stage.doMaxSpeed(kSuperSeconds);
    live::hud().doReleaseTouch();
}

void uiFuhuoLaye::closeRevived() {
    // Runs before the removal, which can release this layer and the callback with it.
    if (m_onClose) m_onClose();
    removeFromParent();
}

void uiFuhuoLaye::menuExitCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // A hero who only ran out of time may still have a pounding heart.
    live::hero().stopLifeDangerEffect();
    // The next screen needs parent(), which is there only while this layer is attached, so it is
    // added before the removal.
    if (GameWorld::shared()->getEndlessMode()) {
        parent()->addChild(endlessResults(), kGivenUpDepth);
    } else {
        parent()->addChild(uiFailLaye::create(), kGivenUpDepth);
    }
    removeFromParent();
}
