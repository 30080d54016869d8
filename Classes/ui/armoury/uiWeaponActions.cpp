/*
 * Carries out what the player pays for on the weapon screen. Forging and upgrading take their
 * price and materials at once and open the materials popup when that fails. Purchases for diamonds
 * first ask: the button handler opens a dialog and records the request in isJifei and
 * isUpdateWeapon, and serveConfirmation(), called from the timer, acts on the answer. In either
 * case payment comes before the weapon or level is granted, and a save follows.
 */
#include "extension/utils/MusicHelper.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/armoury/uiSelectGunLayer.h"
#include "ui/armoury/uiShamozhiyingLaye.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/common/MenuKit.h"
#include "ui/common/Prices.h"
#include "ui/common/uiDialogLayer.h"

using namespace DialogConfirmHandshake;

// ---- Steps, paid with a price and two materials

bool uiWeapon::checkIsUp(bool up) {
    // Forging pays for the row of the weapon's present level, an upgrade for the row above: at
    // level 3 an upgrade pays for row 4. At kTopLevel the sum passes the limit, and the check
    // below stops before a row is fetched or anything is taken.
    const int level = uiData::getCurWeaponLevel(m_nCurWeapon) + (up ? 1 : 0);
    return level <= uiData::kTopLevel &&
           arsenal::payStep(uiData::getInstance()->getWeapon(m_nCurWeapon, level));
}

bool uiWeapon::forge() {
    if (!checkIsUp(false)) return false;
    // Forging grants the weapon at the level it already has; only an upgrade raises that.
    arsenal::grant(m_nCurWeapon, uiData::getCurWeaponLevel(m_nCurWeapon));
    uiTools::getInstance()->m_nWeaponForged[m_nCurWeapon] = 1;
    celebrate("duanzaochenggeong", "Node_Duanzaocg.csb");
    return true;
}

bool uiWeapon::upgrade() {
    if (!checkIsUp(true)) return false;
    uiData::upWeaponLevel(m_nCurWeapon);
    celebrate("shengjichengogng", "Node_Shenjicg.csb");
    return true;
}

void uiWeapon::celebrate(const char* effect, const char* sceneFile) {
    eng::Node* node = m_view.get(effect);
    node->setVisible(true);
    // Ends a run still under way, so that a second step in quick succession plays the effect from
    // its start.
    node->stopAllActions();
    menu::playOnce(node, sceneFile);
    MusicHelper::shared()->playEffect("raw/levelup.mp3");
    menu::countDailyTask(DAILYTASK::UpgradeWeapon, this);
    updateView();
}

void uiWeapon::menuEquipDuanzaoCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    const bool paid = forge();
    if (!paid) openMaterials();
    markAllSeen();
    // Opening the popup still saves, but with the weaker setting for the second record; a paid
    // step has that record written always.
    records::save(paid ? records::Second::Always : records::Second::AfterTutorial);
}

void uiWeapon::menuUpCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    const bool paid = upgrade();
    if (!paid) openMaterials();
    markAllSeen();
    records::save(paid ? records::Second::Always : records::Second::AfterTutorial);
}

void uiWeapon::openMaterials() {
    menu::showCover(this);
    // The popup reads this index while it is being created, so it has to be set first.
    uiShamozhiyingLaye::setWeponIndex(m_nCurWeapon);
    add(uiShamozhiyingLaye::create())->uiEefect();
}

void uiWeapon::serveCompletedMaterials() {
    // The flag is cleared as it is read, so one completed set of materials leads to one attempt at
    // payment.
    if (!std::exchange(uiTools::getInstance()->m_bMaterialsChanged, false)) return;
    // An owned weapon can only be upgraded, any other is forged. If the step cannot be paid after
    // all, nothing is saved.
    if (uiData::weanponIsBuy(m_nCurWeapon) ? upgrade() : forge()) records::saveTrade();
}

// ---- Purchases for diamonds, after a question

void uiWeapon::menuBuyCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase) || !arsenal::buyPrice(m_nCurWeapon)) return;
    uiDialogLayer::open(this, buyWeaponText(m_nCurWeapon));
    // The item number is the weapon's index shifted by kFirstGun; buy() subtracts it again, so
    // weapon 3 comes back as 3.
    uiTools::isJifei = EquipItem::kFirstGun + m_nCurWeapon;
    uiTools::isUpdateWeapon = kAsked;
}

void uiWeapon::menuUpManCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    uiDialogLayer::open(this, maxUpgradeText(m_nCurWeapon));
    uiTools::isJifei = EquipItem::kFirstGun + m_nCurWeapon;
    // Differs from the state that menuBuyCallback() leaves, which lets serveConfirmation() tell
    // the two kinds of purchase apart.
    uiTools::isUpdateWeapon = kMaxUpgradeAsked;
    markSelectedSeen();
}

bool uiWeapon::serveConfirmation() {
    const int answer = uiTools::isUpdateWeapon;
    if (answer != kConfirmed && answer != kMaxUpgradeConfirmed) return true;
    // Reset before the purchase is tried, so that one answer is served once, whether it succeeds
    // or is refused.
    uiTools::isUpdateWeapon = kIdle;
    if (answer == kConfirmed ? buy() : upgradeToTop()) return true;
    uiDialogLayer::open(this, DialogTextID::NotEnoughDiamonds);
    return false;
}

bool uiWeapon::buy() {
    const std::optional<int> price = arsenal::buyPrice(uiTools::isJifei - EquipItem::kFirstGun);
    // True although nothing was bought: false stands for too few diamonds and would bring up that
    // message.
    if (!price) return true;
    if (!arsenal::payDiamonds(*price)) return false;
    arsenal::grant(m_nCurWeapon, uiData::getCurWeaponLevel(m_nCurWeapon));
    records::saveTrade();
    updateView();
    openSlotChoice();
    return true;
}

bool uiWeapon::upgradeToTop() {
    if (!arsenal::payDiamonds(maxUpgradePrice(m_nCurWeapon))) return false;
    arsenal::grant(m_nCurWeapon, uiData::kTopLevel);
    uiTools::getInstance()->checkHeroInfo(EquipItem::kFirstGun + m_nCurWeapon);
    records::saveTrade();
    updateView();
    return true;
}

// ---- Equipping

void uiWeapon::menuZhuangbeiCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    openSlotChoice();
    markSelectedSeen();
}

// Reached from the equip button and from buy(), so a weapon just bought goes straight on to the
// choice of its slot.
void uiWeapon::openSlotChoice() {
    add(uiSelectGunLayer::create())->setGunIndex(m_nCurWeapon);
}
