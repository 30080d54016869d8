/*
 * Runs a popup whose messages are all nodes of one scene file, of which the text id reveals one.
 * The id also decides which figures are filled in and which buttons show, so it is set right after
 * creation and before the dialog enters the scene. OK runs the bound callback or, without one,
 * confirms pending questions in the shared uiTools words and carries out a ticket sale. Cancel and
 * close share one path that withdraws pending requests. Either way the dialog then removes itself.
 */
#include "ui/common/uiDialogLayer.h"

#include "extension/utils/GameResetStep.h"
#include "scene/Label.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "ui/armoury/uiEquip.h"
#include "ui/common/MenuKit.h"
#include "ui/common/Prices.h"
#include "ui/common/uiTeachLayer.h"
#include "ui/home/uiHomeScene.h"

namespace {

using enum DialogTextID;
using namespace DialogConfirmHandshake;

constexpr int kShadeOpacity = 180;
constexpr int kTextCount = 73;

// Null means that the id is no ticket offer; arrangeButtons and menuOKCallback both rely on that.
const TicketOffer* ticketOfferOf(DialogTextID id) {
    if (id == BuySmallTickets) return &kSmallTicketOffer;
    if (id == BuyLargeTickets) return &kLargeTicketOffer;
    return nullptr;
}

// Expects the balance to cover the price; offerSweepTickets checks this before it opens the large
// offer. Saving comes after both changes, so that the record holds the payment together with the
// tickets.
void grantTickets(const TicketOffer& offer) {
    GameWorld::shared()->alterZuanShiNum(-offer.diamonds);
    uiTools::getInstance()->setsaodangquanNum(offer.tickets);
    records::saveTrade();
    menu::showFullAd("passlevel");
}

// Only a word that holds a question is changed, so a dialog that asked nothing leaves idle words
// alone. The weapon word has a second question, for the maximum upgrade, with an answer of its
// own.
void confirmHandshake() {
    for (int* word :
         {&uiTools::isUpdateWeapon, &uiTools::isUpdateEquip, &uiTools::getInstance()->isUpdateShop}) {
        if (*word == kAsked) *word = kConfirmed;
    }
    if (uiTools::isUpdateWeapon == kMaxUpgradeAsked) uiTools::isUpdateWeapon = kMaxUpgradeConfirmed;
}

bool isTeachingSecondSkill() {
    return GameWorld::shared()->m_nTeachingStep == TeachStep::kSecondSkill;
}

const GameResetStep restart = GameResetStep::restoring(uiDialogLayer::level);

}  // namespace

uiDialogLayer* uiDialogLayer::open(eng::Node* opener, DialogTextID id) {
    const eng::RefPtr<uiDialogLayer> dialog = create();
    // The id must be set before the dialog is added, because onEnter reads it to decide whether to
    // show the lesson.
    dialog->setTextID(id);
    return opener->add(dialog);
}

void uiDialogLayer::offerSweepTickets(eng::Node* opener) {
    // A balance equal to the price is enough; below it no dialog opens.
    if (GameWorld::shared()->getZuanValue() >= kLargeTicketOffer.diamonds) open(opener, BuyLargeTickets);
}

bool uiDialogLayer::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    m_view = SceneView::load(this, "Scene.csb");
    m_view.bind("Button_gunexitExit00", this, &uiDialogLayer::menuCloseCallback);
    m_view.bind("Button_queding0", this, &uiDialogLayer::menuOKCallback);
    m_view.bind("Button_yesAd", this, &uiDialogLayer::menuOKCallback)->setVisible(false);
    m_view.bind("Button_quxiao0", this, &uiDialogLayer::menuCancleCallback);
    m_view.showFirst("wenzi", kTextCount, 0);
    return true;
}

void uiDialogLayer::onEnter() {
    menu::addShade(this, kShadeOpacity, -1);
    menu::unfold(this);
    if (m_eTextID == UnlockSecondSkillSlot && isTeachingSecondSkill()) {
        addChild(uiTeachLayer::create("teach_38.png", {490, 203}, {330, 150}, false));
    }
}

void uiDialogLayer::onExit() {
    // During the second-skill lesson, leaving the equipment screen's dialog by any button moves
    // the lesson on. Dialogs with another parent do not.
    uiEquip* equipment = uiHomeScene::layerZhangbei;
    if (isTeachingSecondSkill() && equipment && parent() == equipment) equipment->doEquipSecSkill();
}

void uiDialogLayer::setTextID(DialogTextID id) {
    m_eTextID = id;
    // Meant for one call per dialog: it reveals the text of this id but hides no earlier one.
    m_view.get("wenzi", toInt(id))->setVisible(true);
    fillFigures();
    arrangeButtons();
}

void uiDialogLayer::fillFigures() {
    // The maximum-upgrade ids must stay consecutive, one per weapon. Each weapon's price is filled
    // in, though only the text of the chosen id is revealed.
    if (m_eTextID >= MaxUpgrade && m_eTextID < maxUpgradeText(uiData::kWeaponCount)) {
        for (int weapon = 0; weapon < uiData::kWeaponCount; ++weapon) {
            auto* price = m_view.get<eng::TextNode>("huangjinshuzi", toInt(maxUpgradeText(weapon)));
            price->setNumber(maxUpgradePrice(weapon));
        }
    } else if (m_eTextID == LevelLocked) {
        // The static level must be set before setTextID runs. With six levels to a chapter, level
        // 13 reads as 3 and 2.
        m_view.setNumber("guankaDabig", level / kLevelsPerChapter + 1);
        m_view.setNumber("guankaxiaobig", level % kLevelsPerChapter + 1);
    }
}

void uiDialogLayer::arrangeButtons() {
    // This is a range test, so the order of the ids in DialogTextID decides which of them are
    // notices. A notice keeps neither OK nor cancel, a refusal keeps only cancel, centred and
    // renamed, and a ticket offer swaps the usual OK for Button_yesAd.
    const bool isNotice = m_eTextID >= DoufuModeOpened && m_eTextID <= GoldCups;
    const bool isRefusal = m_eTextID == NotEnoughDiamonds || m_eTextID == NotEnoughCoins;
    const bool isOffer = ticketOfferOf(m_eTextID) != nullptr;
    m_view.show("Button_queding0", !isNotice && !isRefusal && !isOffer);
    m_view.show("Button_yesAd", isOffer);

    eng::Node* cancel = m_view.get("Button_quxiao0");
    cancel->setVisible(!isNotice);
    if (isRefusal) {
        cancel->setX(size().center().x);
        m_view.get<eng::TextNode>("CancelCaption")->setText("Close");
    }
}

void uiDialogLayer::menuOKCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // A bound callback replaces the handshake and the ticket sale altogether.
    if (m_onOK) {
        m_onOK();
    } else {
        confirmHandshake();
        if (const TicketOffer* offer = ticketOfferOf(m_eTextID)) grantTickets(*offer);
    }
    removeFromParent();
}

void uiDialogLayer::menuCloseCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // Runs before the words are reset, so the callback can still read what was pending.
    if (m_onClose) m_onClose();
    uiTools::isJifei = kNoItem;
    uiTools::isUpdateWeapon = kIdle;
    uiTools::isUpdateEquip = kIdle;
    removeFromParent();
}

void uiDialogLayer::teachLayerCloseCallback() {
    menu::press(this, &uiDialogLayer::menuOKCallback);
}
