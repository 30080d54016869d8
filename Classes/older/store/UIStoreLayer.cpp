/*
 * Runs the store screen: three tabs swap one page in and out, and the pages come back here for
 * payment, dialogs and the level-up animation. The pages are built once and held by this layer, so
 * a closed page lives on without a parent, and that lack of a parent is how the tutorial tells
 * which page is open. The balance is read from GameWorld again on every update. The animation is a
 * chain of callbacks whose last link moves the tutorial on.
 */
#include "older/store/UIStoreLayer.h"

#include "actions/Actions.h"
#include "extension/advance/NumberLabel.h"
#include "older/menus/OlderKit.h"
#include "older/store/SkillUpdateView.h"
#include "older/store/StoreKit.h"
#include "older/store/UIChoosePlayer.h"
#include "older/store/WuQiLayer.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {

struct TabLook {
    eng::Vec2 background;
    eng::Vec2 title;
    const char* selectedTitle;
    const char* otherTitle;
    void (UIStoreLayer::*handler)();
};

// Must stay in the order of the Tab enum, which also orders the pages in showTab.
constexpr TabLook kTabs[] = {
    {{71, 446}, {71, 442}, "zi_wqzb.png", "zi_wqzb02.png", &UIStoreLayer::onBuyGunPressed},
    {{208, 446}, {208, 440}, "zi_jnsj.png", "zi_jnsj02.png", &UIStoreLayer::onJiNengPressed},
    {{345, 446}, {345, 440}, "zi_jsxz01.png", "zi_jsxz02.png", &UIStoreLayer::onPlayerChoosePressed},
};

enum Depth { kBackgroundDepth = -2, kPageDepth = 3, kTabDepth, kReadoutDepth, kHaloDepth, kLevelUpDepth };

constexpr float kFlyInSeconds = 0.3f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kHaloScale = 1.3f;

eng::ActionPtr flyTo(eng::Vec2 position) {
    return act::ease(eng::Ease::ExpoIn, act::moveTo(kFlyInSeconds, position));
}

eng::ActionPtr fadeAway() {
    return act::ease(eng::Ease::ExpoOut, act::fadeOut(kGlowSeconds));
}

}  // namespace

// The constructor and destructor are defined here, where the page classes held by the RefPtr
// members are complete; the header only declares their names.
UIStoreLayer::UIStoreLayer() = default;

UIStoreLayer::~UIStoreLayer() {
    // The next store is built before this one has faded out.
    GameWorld& world = *GameWorld::shared();
    // Clearing the pointer without this test would wipe out the new store's registration.
    if (world.getm_pUIStoreLayer() == this) world.setm_pUIStoreLayer(nullptr);
}

bool UIStoreLayer::init() {
    GameWorld::shared()->setm_pUIStoreLayer(this);
    scheduleUpdate();

    setm_pTiShengSprite(place::sprite(this, "lv_up_R.png", {}, kLevelUpDepth));
    setm_pDengJiSprite(place::sprite(this, "lv_up_L.png", {}, kLevelUpDepth));
    setm_pGuangQuanSprite(place::sprite(this, "lv_up.png", {}, kHaloDepth));
    for (eng::Sprite* sprite : levelUpSprites()) sprite->setVisible(false);

    place::sprite(this, "uistore_bg.png", size().center(), kBackgroundDepth);
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_tabBackgrounds[tab] = place::sprite(this, "an_b.png", kTabs[tab].background, kTabDepth);
        m_tabTitles[tab] = place::sprite(this, kTabs[tab].otherTitle, kTabs[tab].title, kReadoutDepth);
    }

    place::sprite(this, "icon_jinbi.png", {444, 448}, kReadoutDepth);
    place::sprite(this, "icon_zhuanshi.png", {594, 448}, kReadoutDepth);
    m_pCoinLabel = older::number(this, older::kCoinDigits, 0, {463, 455}, store::kTopLeft, kReadoutDepth);
    m_pDiamondLabel =
        older::number(this, older::kDiamondDigits, 0, {617, 455}, store::kTopLeft, kReadoutDepth);
    updateCurrencyValue();

    setm_pWuqiLayer(WuQiLayer::create());
    setm_pJiNengLayer(SkillUpdateView::create());
    setm_pChoosePlayer(UIChoosePlayer::create());
    // Needs all three pages and the tab sprites, since it touches each of them to show one.
    showTab(kWeapons);

    // Comes after the first tab is open, because the spotlights are aimed at controls on the pages
    // and the tabs.
    if (store::isTeaching()) enterTutorial();
    return true;
}

void UIStoreLayer::updateCurrencyValue() {
    m_pCoinLabel->setValue(GameWorld::shared()->getCoinsValue(), true);
    m_pDiamondLabel->setValue(GameWorld::shared()->getZuanValue(), true);
}

// Both balances are checked before either is touched, so a price is taken whole or not at all.
// With 500 coins and 1 diamond against a price of 800 and 5, both fall short and the notice names
// the coins.
bool UIStoreLayer::charge(int coins, int diamonds) {
    GameWorld& world = *GameWorld::shared();
    const bool shortOfCoins = world.getCoinsValue() < coins;
    if (shortOfCoins || world.getZuanValue() < diamonds) {
        showCoinsZuanShiXunZhangNotEnough(shortOfCoins ? NotEnoughKind::Coins : NotEnoughKind::Diamonds);
        return false;
    }
    world.alterCoinsNum(-coins, true);
    world.alterZuanShiNum(-diamonds);
    updateCurrencyValue();
    return true;
}

bool UIStoreLayer::onTouchBegan(const eng::Touch& touch) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The touch is compared with boxes in this layer's own coordinates without conversion,
        // which relies on the layer sitting at the screen's origin.
        if (!m_tabBackgrounds[tab]->boundingBox().contains(touch.location)) continue;
        const auto handler = kTabs[tab].handler;
        (this->*handler)();
        return true;
    }
    return false;
}

void UIStoreLayer::onBuyGunPressed() {
    older::click();
    // The page is opened before the tutorial moves on, since the next spotlight points at a
    // control on it.
    showTab(kWeapons);
    advanceTutorialByTab(StoreLesson::kBackToWeapons, StoreLesson::kStartAgain);
}

void UIStoreLayer::onJiNengPressed() {
    older::click();
    showTab(kSkills);
    advanceTutorialByTab(StoreLesson::kOpenSkills, StoreLesson::kUpgradeSkill);
}

void UIStoreLayer::onPlayerChoosePressed() {
    older::click();
    showTab(kHeroes);
}

void UIStoreLayer::showTab(Tab chosen) {
    eng::Node* const pages[kTabCount] = {m_pWuqiLayer.get(), m_pJiNengLayer.get(), m_pChoosePlayer.get()};
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_tabBackgrounds[tab]->setPicture(tab == chosen ? "an_a.png" : "an_b.png");
        m_tabTitles[tab]->setPicture(tab == chosen ? kTabs[tab].selectedTitle : kTabs[tab].otherTitle);
        // Every page is detached, the chosen one too, so addChild gets a page without a parent
        // even when the open tab is pressed again. Without cleanUp a page keeps its running
        // actions, such as the turning ring on the skill cards, for its next showing.
        pages[tab]->removeFromParent(/*cleanUp=*/false);
    }
    addChild(pages[chosen], kPageDepth);
}

std::array<eng::Sprite*, 3> UIStoreLayer::levelUpSprites() const {
    return {m_pTiShengSprite.get(), m_pDengJiSprite.get(), m_pGuangQuanSprite.get()};
}

void UIStoreLayer::createUpdateAnimation() {
    for (eng::Sprite* sprite : levelUpSprites()) {
        sprite->setVisible(sprite != m_pGuangQuanSprite.get());
        sprite->removeAllChildren();
        sprite->stopAllActions();
        // The last run faded the sprites out and left the halo at 1.3 times its size; opacity and
        // scale are put back here.
        sprite->setOpacity(255);
    }
    m_pGuangQuanSprite->setScale(1);

    m_pDengJiSprite->setPosition(0, 173);
    // Both words fly for the same time, so one callback is enough to start the halo when they have
    // landed.
    m_pDengJiSprite->runAction(act::sequence(flyTo({355, 238}), act::call([this] { dengjiCallBack(); })));
    m_pTiShengSprite->setPosition(800.5f, 290.5f);
    m_pTiShengSprite->runAction(flyTo({478.5f, 251.5f}));
}

void UIStoreLayer::dengjiCallBack() {
    m_pGuangQuanSprite->setVisible(true);
    m_pGuangQuanSprite->setPosition(391.5f, 240);
    m_pGuangQuanSprite->runAction(
        act::sequence(act::spawn(act::ease(eng::Ease::ExpoOut, act::fadeIn(kGlowSeconds)),
                                 act::scaleTo(kGlowSeconds, kHaloScale)),
                      act::call([this] { guangquanCallBack(); })));
}

// The three fades last equally long, so the halo's callback stands for the end of all of them.
void UIStoreLayer::guangquanCallBack() {
    m_pGuangQuanSprite->runAction(
        act::sequence(fadeAway(), act::call([this] { guangquanFadeoutCallBack(); })));
    m_pDengJiSprite->runAction(fadeAway());
    m_pTiShengSprite->runAction(fadeAway());
}

void UIStoreLayer::guangquanFadeoutCallBack() {
    for (eng::Sprite* sprite : levelUpSprites()) sprite->setVisible(false);
    // The tutorial waits until here so that its next spotlight does not cover the animation.
    if (store::isTeaching()) advanceTutorialByUpgrade();
}

void UIStoreLayer::showDialog(eng::RefPtr<eng::Node> dialog, int tag) {
    dismissSpotlight();
    addChild(std::move(dialog), older::kDialogDepth, tag);
}

void UIStoreLayer::showCoinsZuanShiXunZhangNotEnough(NotEnoughKind kind) {
    const auto close = [this](eng::Node* dialog) { onBuZuDialogNoPressed(dialog); };
    // Both buttons of the notice only close it. It is shown without a tag, so it is dismissed
    // through the node handed to the callback.
    const auto notice = GeneralDialog::create();
    notice->initCoinsZuanShiXunZhangNotEnough(close, close, kind);
    showDialog(notice);
}

void UIStoreLayer::onBuZuDialogNoPressed(eng::Node* dialog) {
    older::dismiss(dialog);
}

WuQiLayer* UIStoreLayer::getm_pWuqiLayer() const {
    return m_pWuqiLayer;
}

// Swaps the held page only. showTab detaches just the pages held at that time, so a page must be
// replaced while it is not on show.
void UIStoreLayer::setm_pWuqiLayer(eng::RefPtr<WuQiLayer> page) {
    m_pWuqiLayer = std::move(page);
}

SkillUpdateView* UIStoreLayer::getm_pJiNengLayer() const {
    return m_pJiNengLayer;
}

void UIStoreLayer::setm_pJiNengLayer(eng::RefPtr<SkillUpdateView> page) {
    m_pJiNengLayer = std::move(page);
}

UIChoosePlayer* UIStoreLayer::getm_pChoosePlayer() const {
    return m_pChoosePlayer;
}

void UIStoreLayer::setm_pChoosePlayer(eng::RefPtr<UIChoosePlayer> page) {
    m_pChoosePlayer = std::move(page);
}
