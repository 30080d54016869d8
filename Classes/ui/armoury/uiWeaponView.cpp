/*
 * Redraws the weapon screen from the game state. updateView() draws the selected weapon's figures,
 * next step and buttons, then the cards, and leaves the highlights to the end, where three passes
 * build on each other: drawCards() sets them for new weapons, checkWuqi() adds the one whose step
 * can be paid, and the selected card's is switched off. It runs every frame, so it keeps no record
 * of what changed.
 */
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/armoury/WeaponReadouts.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/common/MenuKit.h"
#include "ui/common/Prices.h"

namespace {

constexpr int kBadgeDepth = 1;
constexpr readout::BarScale kBarScale{.attack = 511, .clip = 300};
constexpr const char* kCostNodes[] = {"AtlasLabel_w_money", "AtlasLabel_stuf100", "AtlasLabel_stuf222",
                                      "ProjectNode_stuf1",  "ProjectNode_stuf2",  "hechengcailiao"};

}  // namespace

void uiWeapon::updateView() {
    const WeaponInfo row = arsenal::currentRow(m_nCurWeapon);
    // Pictures lie kFramesPerPicture frames apart, so weapon 2 is found at twice that frame.
    m_pGunPicture->hold(m_nCurWeapon * menu::kFramesPerPicture);
    readout::showBars(m_view, row, kBarScale);
    readout::showStars(m_view, row);
    readout::showLevel(m_view, m_nCurWeapon, 1);
    drawStep();
    drawActions();
    drawCards();
    checkWuqi();
    // Has to follow both calls above, as either may have lit the selected card.
    m_cards[m_nCurWeapon].highlight->setVisible(false);
}

void uiWeapon::drawCards() {
    for (int weapon = 0; weapon < uiData::kWeaponCount; ++weapon) {
        const Card& card = m_cards[weapon];
        const bool unlocked = uiData::weaponIsUnLock(weapon);
        // New means unlocked but not yet marked as viewed; menuGunCallback() and leaving the
        // screen do the marking.
        const bool isNew = unlocked && !uiTools::getInstance()->m_nWeaponViewed[weapon];
        // An unlocked card shows exactly one of these two frames. A locked one shows neither, even
        // when selected, and gets the lock parts instead.
        card.selectedFrame->setVisible(unlocked && weapon == m_nCurWeapon);
        card.unlockedFrame->setVisible(unlocked && weapon != m_nCurWeapon);
        for (eng::Node* part : {card.lockedFrame, card.lock, card.lockShade}) part->setVisible(!unlocked);
        card.highlight->setVisible(isNew);
        card.newMark->setVisible(isNew);
    }

    eng::Node* selected = m_cards[m_nCurWeapon].button;
    for (eng::Node* badge : {m_pUnlockedBadge, m_pLockedBadge}) {
        // One pair of badges serves all the cards. They move only when the selection has changed,
        // not at every redraw.
        if (badge->parent() != selected) uiTools::moveNodeTo(badge, badge->name(), selected, kBadgeDepth);
    }
    m_pUnlockedBadge->setVisible(uiData::weaponIsUnLock(m_nCurWeapon));
    m_pLockedBadge->setVisible(!m_pUnlockedBadge->isVisible());
}

void uiWeapon::drawActions() {
    const uiTools* menus = uiTools::getInstance();
    const bool unlocked = uiData::weaponIsUnLock(m_nCurWeapon);
    const bool owned = uiData::weanponIsBuy(m_nCurWeapon);
    const bool carried = menus->isHaveZhuangbei(m_nCurWeapon);
    // False for a weapon that is not owned as well as for one at the top level, so both upgrade
    // buttons go in either case.
    const bool upgrades = owned && !arsenal::isAtTopLevel(m_nCurWeapon);
    const bool elite = arsenal::isElite(m_nCurWeapon);

    m_view.show("ProjectNode_w_buy", !owned);
    m_view.show("ProjectNode_duanzao", unlocked && !owned && !elite);
    m_view.show("LockedNote", !unlocked);
    m_view.show("ProjectNode_w_up", upgrades);
    m_view.show("ProjectNode_w_upmax", upgrades);
    m_view.show("ProjectNode_zhuanbei", owned && !carried);
    m_view.show("Sprite_havaBuy", carried);
    // Elite weapons are not forged, so their materials matter only while an owned one can still be
    // upgraded.
    m_view.show("Panel_heChenCaiLiao", !elite || upgrades);
    m_view.show("ProjectNode_899_0", menus->m_nWeaponForged[m_nCurWeapon] != 0);
    // A weapon without a price gives an empty value, drawn as 0.
    m_view.setNumber("BuyPrice", arsenal::buyPrice(m_nCurWeapon).value_or(0));
    m_view.setNumber("MaxUpgradePrice", maxUpgradePrice(m_nCurWeapon));
}

void uiWeapon::drawStep() {
    const WeaponInfo step = arsenal::stepRow(m_nCurWeapon);
    readout::showStep(m_view, step);
    readout::showPrice(m_view, step, false);
    const auto materials = arsenal::materialsOf(step);
    for (std::size_t i = 0; i < materials.size(); ++i)
        m_materialPictures[i]->hold(materials[i].id * menu::kFramesPerPicture);

    const bool finished = arsenal::isAtTopLevel(m_nCurWeapon);
    m_view.show("yimanji", finished);
    // Set both ways, since the next selection may be a weapon with steps left.
    for (const char* name : kCostNodes) m_view.show(name, !finished);
    if (finished) {
        // These two are only hidden here, never shown again, unlike the nodes in kCostNodes.
        m_view.hide("xiaojinbi");
        m_view.hide("xiaozuanshi");
    }
}

bool uiWeapon::checkWuqi() {
    const std::optional<int> weapon = firstPayableWeapon();
    // Only adds a highlight and clears none, so it relies on drawCards() having set all the cards
    // just before.
    if (weapon) m_cards[*weapon].highlight->setVisible(true);
    // An empty result equals no index, so both marks are hidden when no weapon can be paid for, as
    // well as when the payable one is not selected.
    m_view.show("ProjectNode_898", weapon == m_nCurWeapon);
    m_view.show("ProjectNode_899", weapon == m_nCurWeapon);
    return weapon.has_value();
}
