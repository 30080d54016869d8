/*
 * Draws one gun as a card whose frame, button and tint follow the gun's state in GameWorld, and
 * turns a tap on the button into the action for that state. setTag gives the card its gun; later
 * the column passes taps to onClicked in the card's own coordinates. The card remembers the state
 * it drew last, so a change of lock, ownership or equipment must be followed by updateCurShow. A
 * purchase goes through a dialog, and only the handler of its yes button charges the player and
 * records the gun.
 */
#include "older/store/SelectGunItem.h"

#include "extension/utils/JniMethods.h"
#include "older/menus/OlderKit.h"
#include "older/store/GunPictures.h"
#include "older/store/GunUpdateLayer.h"
#include "older/store/SelectGunScrollView.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "older/store/WuQiLayer.h"
#include "stage/HelpShieldLayer.h"
#include "state/GameWorld.h"

namespace {

struct CardLook {
    const char* frame;
    const char* button;
    const char* text;
    // White leaves the colours of the art as they are, so only the locked look names a tint.
    eng::Color gunTint = eng::kWhite;
};

// By GunCardState.
constexpr CardLook kLooks[] = {
    {"kuang_zb_hui.png", "an_wjiesuo.png", "zi_wjiesuo.png", {120, 120, 120}},
    {"kuang_zb.png", "an_goumai.png", "zi_goumai.png"},
    {"kuang_zb.png", "an_xiezai.png", "zi_zhuangbei.png"},
    {"kuang_zb.png", "an_xiezai.png", "zi_xiezai.png"},
};

constexpr eng::Vec2 kCardCentre{64, 54};
constexpr int kTagBuyDialog = 10000;

// The order of the tests matters: a locked gun shows as Locked even if it has been bought, and
// equipment is looked at only for a bought gun.
GunCardState stateOf(GunType gun) {
    const GameWorld& world = *GameWorld::shared();
    if (!world.isGunHasUnClock(gun)) return GunCardState::Locked;
    if (!world.isGunHasBuy(gun)) return GunCardState::ForSale;
    return world.isGunHasEquip(gun) ? GunCardState::Equipped : GunCardState::Bought;
}

int priceOf(GunType gun, GunAttribute currency) {
    return static_cast<int>(GameWorld::shared()->getValueOfGunAttribute(gun, currency));
}

WuQiLayer& pageOf(const SelectGunItem& card) {
    return *store::of(card).getm_pWuqiLayer();
}

}  // namespace

bool SelectGunItem::init() {
    setAnchor({0, 0});
    setSize(kSize);
    m_pFrame = place::sprite(this, "kuang_zb.png", kCardCentre, -1);
    m_pGunPicture = add(eng::Sprite::create());
    m_pGunPicture->setPosition(kCardCentre);

    setm_pBtnBg(place::sprite(this, "an_goumai.png", {}, 1));
    // The centre of a size is also half of it, which sets the button into the lower right corner.
    // On a frame 128 wide, a button of 80 by 30 goes to 88, 15.
    const eng::Vec2 halfButton = m_pBtnBg->size().center();
    m_pBtnBg->setPosition(m_pFrame->size().width - halfButton.x, halfButton.y);
    m_pBtnText = place::sprite(this, "zi_goumai.png", {56, 33}, 2, store::kTopLeft);

    m_pHighlight = place::sprite(this, "kuang_zb_act.png", m_pFrame->size().center());
    m_pHighlight->setVisible(false);
    store::pulse(m_pHighlight, 2);

    // Draws the default gun for now; setTag brings the real one and draws again.
    updateCurShow(m_nGun);
    return true;
}

void SelectGunItem::setTag(int tag) {
    ColorLayer::setTag(tag);
    // The gun must be known before the update, which looks up its state. A tag that leads to no
    // card picture keeps the picture already there.
    m_nGun = WuQiLayer::getGunTypeByItemId(tag);
    updateCurShow(m_nGun);
    if (const char* picture = older_guns::cardPicture(m_nGun)) m_pGunPicture->setPicture(picture);
}

void SelectGunItem::updateCurShow(GunType gun) {
    m_nState = stateOf(gun);
    const CardLook& look = kLooks[toInt(m_nState)];
    m_pFrame->setPicture(look.frame);
    m_pBtnBg->setPicture(look.button);
    m_pBtnText->setPicture(look.text);
    // Set on every update, so that a gun that has been unlocked since loses its grey tint.
    m_pGunPicture->setColor(look.gunTint);
}

void SelectGunItem::onClicked(float x, float y) {
    const bool onButton = m_pBtnBg->boundingBox().contains(eng::Vec2(x, y));
    // A tap on the button first clears the highlight of every card, so that this one alone is lit.
    // A tap elsewhere on the card lights it and goes no further.
    if (onButton) pageOf(*this).getslectGunView()->removePressClickAffect();
    m_pHighlight->setVisible(true);
    if (!onButton) return;

    // Written before the panel updates, because the panel reads its gun from this static.
    SelectGunScrollView::m_nCurSelectItemGunType = m_nGun;
    pageOf(*this).getUpdatePanel()->updateFourLinePointUI();
    switch (m_nState) {
        case GunCardState::Locked: return explainLock();
        case GunCardState::ForSale: return offerPurchase();
        case GunCardState::Bought: return equip();
        case GunCardState::Equipped: return unload();
    }
}

void SelectGunItem::explainLock() {
    int difficulty = 0;
    int bigLevel = 1;
    int smallLevel = 1;
    GameWorld::unClockGunNeedLevelM(m_nGun, &difficulty, &bigLevel, &smallLevel);

    const auto close = [this](eng::Node* dialog) { onWetherBuyDialogPressNo(dialog); };
    const auto notice = GeneralDialog::create();
    notice->initGunHasNotUnClock(close, close, difficulty, bigLevel, smallLevel);
    store::of(*this).showDialog(notice);
}

void SelectGunItem::offerPurchase() {
    const auto dialog = GeneralDialog::create();
    store::of(*this).showDialog(dialog, kTagBuyDialog);
    dialog->initWhetherBuyGunDialog([this](eng::Node* sender) { onWetherBuyDialogPressYes(sender); },
                                    [this](eng::Node* sender) { onWetherBuyDialogPressNo(sender); },
                                    priceOf(m_nGun, GunAttribute::Zuanshi),
                                    priceOf(m_nGun, GunAttribute::Money));

    // The tutorial points at OK, but a player who cannot pay has to be able to cancel.
    if (auto* shield = dynamic_cast<HelpShieldLayer*>(dialog->childByTag(StoreLesson::kConfirmPurchase))) {
        // Every button among the dialog's children is handed to the shield, found by its type and
        // not by a tag. Without a shield in the dialog the cast above gives null and this is
        // skipped.
        for (const auto& child : dialog->children()) {
            if (dynamic_cast<SpriteButton*>(child.get())) shield->addDelegate(child.get());
        }
    }
}

void SelectGunItem::equip() {
    GameWorld& world = *GameWorld::shared();
    world.equipAGun(m_nGun);
    pageOf(*this).updateFourButtonShow();
    // All cards are drawn again, not just this one, so that a gun that gave up its slot to this
    // one does not keep its equipped look.
    pageOf(*this).updateAllSelectGunItemView();

    if (!store::isTeaching()) return;
    // The finished lesson leaves the store before the next one is put up, and the upgrade lesson
    // follows only if it is still pending.
    store::of(*this).removeChildByTag(StoreLesson::kEquipGun);
    world.doCompleteTeachingType(StoreLesson::kEquipGun);
    if (store::isPending(StoreLesson::kUpgradeGun)) store::of(*this).showTeaching(StoreLesson::kUpgradeGun);
}

void SelectGunItem::unload() {
    GameWorld::shared()->unloadAGun(m_nGun);
    // Only this gun has changed state, so its own card is enough here.
    updateCurShow(m_nGun);
    pageOf(*this).updateFourButtonShow();
    GameWorld::shared()->paddingGunAttribute();
}

void SelectGunItem::onWetherBuyDialogPressYes(eng::Node* dialog) {
    GameWorld& world = *GameWorld::shared();
    if (world.isGunHasBuy(m_nGun)) return;  // a second press while the dialog fades

    UIStoreLayer& shop = store::of(*this);
    const int coins = priceOf(m_nGun, GunAttribute::Money);
    const int diamonds = priceOf(m_nGun, GunAttribute::Zuanshi);
    // When the charge fails, nothing is recorded and the dialog is not dismissed here, so the
    // player can still answer no.
    if (!shop.charge(coins, diamonds)) return;

    // Recorded before the card and the panel are drawn again, since both look up ownership. Adding
    // at the back keeps the list in order of purchase, on which selectUpgradableGun relies.
    world.m_vBoughtGuns.push_back(m_nGun);
    updateCurShow(m_nGun);
    pageOf(*this).getUpdatePanel()->updateFourLinePointUI();
    older::dismiss(dialog);

    // One purchase settles both lessons, whichever of them the tutorial had reached; a completed
    // one is passed over.
    for (const int lesson : {StoreLesson::kBuyGun, StoreLesson::kConfirmPurchase}) {
        if (!world.isThisTeachingComplete(lesson)) world.doCompleteTeachingType(lesson);
    }
    // The card now shows Bought, so the button under the spotlight is the one that equips.
    if (store::isPending(StoreLesson::kEquipGun)) shop.showTeaching(StoreLesson::kEquipGun, m_pBtnBg);
    if (const char* name = older_guns::trackingName(m_nGun)) JniMethods::sendMobBuy(name, 1, 0);
}

void SelectGunItem::onWetherBuyDialogPressNo(eng::Node* dialog) {
    older::dismiss(dialog);
}
