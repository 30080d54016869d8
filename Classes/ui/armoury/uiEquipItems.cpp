/*
 * Carries out equipping, buying and unlocking for the equipment screen. Equipping and buying gear
 * happen at once in the button handlers, whereas a gun or a skill slot is paid for only after a
 * question. ask() records the subject in uiTools::isJifei and the state in uiTools::isUpdateEquip,
 * and serveConfirmation, called from the screen's timer, acts when that state has become
 * kConfirmed. Refusals use the same two variables with a subject that buys nothing. Payment comes
 * first on every path, so a refusal leaves the items and slots as they were.
 */
#include <algorithm>

#include "actions/Actions.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/armoury/uiEquip.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiDialogLayer.h"

namespace {

namespace act = eng::act;
using namespace DialogConfirmHandshake;

// The gear on sale. The hats, items 0 to 2, are not; the guns' prices are the arsenal's.
struct GearOffer {
    int item;
    int diamonds;
};
constexpr GearOffer EquipItemTable[] = {{3, 0},  {4, 50}, {5, 90}, {6, 50},
                                        {7, 50}, {8, 50}, {9, 98}, {10, 298}};

// A refused purchase of the gear up to this item asks for the player's OK, which pulses the highlights; the
// refusals of the dearer gear only say so.
constexpr int kLastAskingRefusal = 6;

constexpr int kSecondSkillSlotCoins = 500;
constexpr int kThirdSkillSlotDiamonds = 20;

// Values of uiTools::isJifei besides the guns' item ids.
constexpr int kAboutSecondSkillSlot = 1;
constexpr int kAboutThirdSkillSlot = 2;
// An OK to a refusal also ends in buyGun, so this has to stay a value for which arsenal::buyPrice
// finds no price.
constexpr int kAboutNothing = 100;

constexpr int kTagPulse = 2;

uiTools& menus() {
    return *uiTools::getInstance();
}

bool isGunItem(int item) {
    return kSlotItemBands[EquipSlot::kFirstGun].contains(item);
}

}  // namespace

// The guns' band is longer than the weapon catalogue.
bool uiEquip::isOnOffer(int item) {
    return !isGunItem(item) || item - EquipItem::kFirstGun < uiData::kWeaponCount;
}

// Looks through all slots, so a gun carried in one gun slot cannot be put into the other as well.
bool uiEquip::isEquipped(int item) {
    return std::ranges::count(menus().m_nEquipItem, item) > 0;
}

// The second gun slot has a flag of its own and is tested first. Every other slot below
// kSecondSkillSlot is open, and from there on entry 0 of m_nSkillSlotOpen belongs to the second
// skill slot, entry 1 to the third.
bool uiEquip::isSlotOpen(int slot) {
    if (slot == EquipSlot::kSecondGun) return menus().m_nGunSlot2Open != 0;
    return slot < kSecondSkillSlot || menus().m_nSkillSlotOpen[slot - kSecondSkillSlot] != 0;
}

// An index counts from the start of the slot's band, so the band's third item gives 2. An empty
// slot keeps its former index; drawSlots tests for kNone before using one.
void uiEquip::initheroEquip() {
    for (int slot = 0; slot < EquipSlot::kCount; ++slot) {
        const int item = menus().m_nEquipItem[slot];
        if (item != EquipItem::kNone) menus().m_nEquipIndex[slot] = item - kSlotItemBands[slot].first;
    }
}

// ---- Equipping

void uiEquip::menuZhuangbeiCallback(eng::Widget* sender, eng::TouchPhase phase) {
    if (!isSlotOpen(m_nSelectSlot) || !menu::clicked(phase)) return;
    // Only a real change is saved, but the redraw and the pulse below follow a refused item too.
    if (checkHeroInfo(sender->tag())) records::save();
    updateEquipInfo();
    pulseHighlights();
}

bool uiEquip::checkHeroInfo(int item) {
    if (item < EquipItem::kFirstGun) {
        menus().checkHeroInfo(item);
    } else {
        // A card that is still sliding out can be pressed with another page's slot selected.
        if (!kSlotItemBands[m_nSelectSlot].contains(item) || !isOnOffer(item) || isEquipped(item))
            return false;
        menus().m_nEquipItem[m_nSelectSlot] = item;
    }
    // The indices are derived data and must be renewed before the caller saves or draws.
    initheroEquip();
    return true;
}

void uiEquip::pulseHighlights() {
    for (eng::Node* highlight : {m_pGunHighlight, m_pHighlight}) {
        // A second press within the half second would otherwise leave two pulses setting the scale
        // of one node.
        highlight->stopActionByTag(kTagPulse);
        highlight->runAction(act::sequence(act::scaleTo(0.25f, 1.5f), act::scaleTo(0.25f, 1)), kTagPulse);
    }
}

// ---- Buying

void uiEquip::menuBuyCallback(eng::Widget* sender, eng::TouchPhase phase) {
    if (!isSlotOpen(m_nSelectSlot) || !menu::clicked(phase)) return;
    const int item = sender->tag();
    if (isGunItem(item)) {
        const int weapon = item - EquipItem::kFirstGun;
        // Without a price there is no question. Nothing is paid here: buyGun looks the price up
        // again after the answer.
        if (arsenal::buyPrice(weapon)) ask(buyWeaponText(weapon), item);
    } else if (buyGear(item)) {
        pulseHighlights();
    }
}

bool uiEquip::buyGear(int item) {
    uiTools::isJifei = item;
    const GearOffer* offer = std::ranges::find(EquipItemTable, item, &GearOffer::item);
    // An item without an offer costs nothing and changes nothing, yet counts as served, so the
    // caller still pulses the highlights.
    if (offer == std::end(EquipItemTable)) return true;
    if (!arsenal::payDiamonds(offer->diamonds)) {
        if (item <= kLastAskingRefusal) return refuse(DialogTextID::NotEnoughDiamonds);
        // This bypasses ask(), so closing the message is not awaited as an answer.
        uiDialogLayer::open(this, DialogTextID::NotEnoughDiamonds);
        return false;
    }
    // Ownership and the equipped item are both set before the save, so that one record holds the
    // payment and what it bought.
    menus().m_nOwnedItem[item] = 1;
    checkHeroInfo(item);
    records::saveTrade();
    updateEquipInfo();
    return true;
}

bool uiEquip::buyGun(int item) {
    const int weapon = item - EquipItem::kFirstGun;
    const std::optional<int> price = arsenal::buyPrice(weapon);
    if (!price) return true;
    if (!arsenal::payDiamonds(*price)) return refuse(DialogTextID::NotEnoughDiamonds);
    arsenal::grant(weapon, uiData::getCurWeaponLevel(weapon));
    // The result is ignored on purpose of ownership: if the selected slot no longer takes guns,
    // the gun is still owned, just not equipped.
    checkHeroInfo(item);
    records::saveTrade();
    updateEquipInfo();
    return true;
}

// ---- Unlocking the skill slots

void uiEquip::askToUnlock(int slot) {
    if (isSlotOpen(slot)) return;
    // Only these two slots can be unlocked here; any other locked slot is selected without a
    // question.
    if (slot == kSecondSkillSlot) ask(DialogTextID::UnlockSecondSkillSlot, kAboutSecondSkillSlot);
    if (slot == kThirdSkillSlot) ask(DialogTextID::UnlockThirdSkillSlot, kAboutThirdSkillSlot);
}

bool uiEquip::unlockSlot(int slot) {
    if (slot == kSecondSkillSlot) {
        if (!arsenal::payCoins(kSecondSkillSlotCoins)) return refuse(DialogTextID::NotEnoughCoins);
    } else {
        if (!arsenal::payDiamonds(kThirdSkillSlotDiamonds)) return refuse(DialogTextID::NotEnoughDiamonds);
    }
    menus().m_nSkillSlotOpen[slot - kSecondSkillSlot] = 1;
    records::saveTrade();
    updateEquipInfo();
    return true;
}

// ---- Questions and answers

void uiEquip::ask(DialogTextID question, int subject) {
    // There is room for one pending question: a new one overwrites the subject and the state of
    // the last.
    uiDialogLayer::open(this, question);
    uiTools::isJifei = subject;
    uiTools::isUpdateEquip = kAsked;
}

bool uiEquip::refuse(DialogTextID message) {
    ask(message, kAboutNothing);
    return false;
}

bool uiEquip::serveConfirmation() {
    if (uiTools::isUpdateEquip != kConfirmed) return true;
    // The state must be cleared before serving. A refusal inside unlockSlot or buyGun sets it to
    // kAsked again, and clearing it afterwards would lose that.
    uiTools::isUpdateEquip = kIdle;
    const int subject = uiTools::isJifei;
    const bool served = subject == kAboutSecondSkillSlot  ? unlockSlot(kSecondSkillSlot)
                        : subject == kAboutThirdSkillSlot ? unlockSlot(kThirdSkillSlot)
                                                          : buyGun(subject);
    if (served) pulseHighlights();
    return served;
}
