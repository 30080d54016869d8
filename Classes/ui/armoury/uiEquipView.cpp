/*
 * Binds the item cards once and then redraws slots, guns and cards from the state in uiTools. The
 * order within updateEquipInfo matters: the slot pictures need fresh indices, and the cards read
 * the gun ownership that drawGuns has just copied.
 */
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/armoury/WeaponReadouts.h"
#include "ui/armoury/uiEquip.h"
#include "ui/common/MenuKit.h"

namespace {

// The slots that "Sprite_jiesuoxing0" to "2" mark as locked.
constexpr int kMarkedSlots[] = {EquipSlot::kSecondGun, EquipSlot::kFirstSkill + 1,
                                EquipSlot::kFirstSkill + 2};

}  // namespace

// Has to run after buildSlots, because the redraw at its end uses the slot buttons. Guns beyond
// the catalogue are passed over, so no widgets are looked up for them.
void uiEquip::initEquipInfo() {
    for (int item = 0; item < EquipItem::kCount; ++item) {
        if (!isOnOffer(item)) continue;
        const std::string id = std::to_string(item);
        eng::Button* buy = m_view.bind("Button_goumai" + id, this, &uiEquip::menuBuyCallback);
        eng::Button* equip = m_view.bind("Button_zhuangbei" + id, this, &uiEquip::menuZhuangbeiCallback);
        buy->setTag(item);
        equip->setTag(item);
        menu::playLooping(buy, "Node_Goumai.csb");
        menu::playLooping(equip, "Node_Zhuangbei.csb");
        m_view.hide("suo" + id);
    }
    updateEquipInfo();
}

void uiEquip::updateEquipInfo() {
    initheroEquip();
    drawSlots();
    drawGuns();
    drawCards();
}

void uiEquip::drawSlots() {
    const uiTools* menus = uiTools::getInstance();
    for (int slot = 0; slot < EquipSlot::kCount; ++slot) {
        const bool empty = menus->m_nEquipItem[slot] == EquipItem::kNone;
        m_view.get("jia", slot)->setVisible(empty);
        // Picture 0 stands for an empty slot, so index 0 shows picture 1.
        menu::showPicture(m_vSlotButtons[slot], "Node_Equip_pic" + std::to_string(slot + 1) + ".csb",
                          empty ? 0 : menus->m_nEquipIndex[slot] + 1);
    }
    for (int marker = 0; marker < std::ssize(kMarkedSlots); ++marker) {
        const int slot = kMarkedSlots[marker];
        m_view.get("Sprite_jiesuoxing", marker)->setVisible(!isSlotOpen(slot));
        // A locked slot shows its mark without the "jia" node. This must follow the loop above,
        // which turns that node on for every empty slot.
        if (!isSlotOpen(slot)) m_view.get("jia", slot)->setVisible(false);
    }
}

// The gun cards follow the weapon catalogue, wherever a gun was come by.
void uiEquip::drawGuns() {
    for (int weapon = 0; weapon < kSlotItemBands[EquipSlot::kFirstGun].count; ++weapon) {
        const int item = EquipItem::kFirstGun + weapon;
        // For guns this entry is only a copy, overwritten at each redraw; a value set elsewhere
        // does not last.
        uiTools::getInstance()->m_nOwnedItem[item] = uiData::weanponIsBuy(weapon);
        if (isOnOffer(item))
            readout::showStars(m_view.part("xingxing" + std::to_string(weapon + 1)),
                               arsenal::currentRow(weapon));
    }
}

void uiEquip::drawCards() {
    for (int item = 0; item < EquipItem::kCount; ++item) {
        if (!isOnOffer(item)) continue;
        // Exactly one of the three widgets shows: buy when not owned, equip when owned but not in
        // a slot, and the equipped mark when both hold.
        const bool owned = uiTools::getInstance()->m_nOwnedItem[item] != 0;
        m_view.get("Button_goumai", item)->setVisible(!owned);
        m_view.get("Button_zhuangbei", item)->setVisible(owned && !isEquipped(item));
        m_view.get("mage_yizhuangbei", item)->setVisible(owned && isEquipped(item));
    }
}
