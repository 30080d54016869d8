/*
 * Shows the ticket shop over the screen that opened it, with a shade of its own beneath, and keeps
 * the balances current every frame. A tap on an item does not pay: menuBuy() opens a question and
 * leaves the item and the state of the request in the statics isJifei and isUpdateShop. When the
 * state turns to confirmed, myTimer() puts it back to idle, and the balances show the result.
 */
#include "ui/armoury/uiShopLayer.h"

#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/common/Prices.h"
#include "ui/common/uiDialogLayer.h"

namespace {

using namespace DialogConfirmHandshake;

constexpr int kShopDepth = 3;
constexpr int kShadeOpacity = 120;
constexpr int kTicketsPage = 0;

// An item's number is that of its button and of its question.
constexpr DialogTextID kItems[] = {DialogTextID::BuySmallTickets, DialogTextID::BuyLargeTickets};

}  // namespace

void uiShopLayer::open(eng::Node* opener) {
    opener->addChild(create(), kShopDepth);
}

bool uiShopLayer::init() {
    if (!uiBaseLayer::init()) return false;
    m_view = SceneView::load(this, "Scene_Shangdianjiemian.csb");
    m_view.part("shangdianxx").bind("Button_29", this, &uiShopLayer::menuStop);
    // The tag is the page number that menuType() hands to showPage().
    m_view.bind("Buttontype0", this, &uiShopLayer::menuType)->setTag(kTicketsPage);
    for (const DialogTextID item : kItems)
        m_view.bind("buttongoumai" + std::to_string(toInt(item)), this, &uiShopLayer::menuBuy)
            ->setTag(toInt(item));
    showPage(kTicketsPage);
    // Fills in the balances at once, before the first scheduled call.
    myTimer(0);
    schedule("myTimer", 0, [this](float dt) { myTimer(dt); });
    return true;
}

// The shade becomes a sibling of the shop, one depth below it: at depth 3 the shop gets its shade
// at 2, above whatever the opener has lower down.
void uiShopLayer::onEnter() {
    parent()->addChild(eng::ColorLayer::create(eng::kBlack.withAlpha(kShadeOpacity)), depth() - 1,
                       menu::kTagShopShade);
    uiEefect();
}

// Being a sibling, the shade would stay behind if the shop were removed alone, so it is taken away
// by its tag.
void uiShopLayer::onExit() {
    parent()->removeChildByTag(menu::kTagShopShade);
}

void uiShopLayer::uiEefect() {
    menu::unfold(this);
}

void uiShopLayer::myTimer(float) {
    uiTools* menus = uiTools::getInstance();
    if (menus->isUpdateShop == kConfirmed) menus->isUpdateShop = kIdle;
    m_view.setNumber("TicketsHeld", menus->getSaodangquanNum());
    m_view.setNumber("DiamondsHeld", GameWorld::shared()->getZuanValue());
}

void uiShopLayer::showPage(int page) {
    const bool tickets = page == kTicketsPage;
    m_view.show("huobi", tickets);
    m_view.get<eng::Button>("Buttontype0")->setNormalPicture("animation/Shangdian/lvseanniu01_1.png");
    m_view.show("huobihuangzi3", tickets);
    m_view.show("huobihuangzi0", !tickets);
}

void uiShopLayer::menuType(eng::Widget* sender, eng::TouchPhase phase) {
    if (menu::clicked(phase)) showPage(sender->tag());
}

void uiShopLayer::menuBuy(eng::Widget* sender, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // The button's tag is the number of its question, set in init(), so it converts straight back.
    const auto question = static_cast<DialogTextID>(sender->tag());
    const TicketOffer& offer =
        question == DialogTextID::BuySmallTickets ? kSmallTicketOffer : kLargeTicketOffer;
    // Only selects the text to show; having exactly the price is enough.
    const bool affordable = GameWorld::shared()->getZuanValue() >= offer.diamonds;
    uiDialogLayer::open(this, affordable ? question : DialogTextID::NotEnoughDiamonds);
    uiTools::getInstance()->isUpdateShop = kAsked;
    uiTools::isJifei = sender->tag();
}

void uiShopLayer::menuStop(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) runCloseAction();
}

void uiShopLayer::runCloseAction() {
    // The callback runs first because removal may destroy this layer, and m_onClose with it.
    if (m_onClose) m_onClose();
    removeFromParent();
}
