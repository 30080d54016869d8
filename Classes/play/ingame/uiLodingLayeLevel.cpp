// What the loading screen adds to a level's build: the selected level and the menus' equipment.
#include "combat/Hero.h"
#include "core/Log.h"
#include "ingame/uiLodingLaye.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"

namespace {

/// The frames of this loader's own steps, which come before those of every level.
enum { kSave = 4, kEquip = 5 };

// What the items of each equipment slot do, by their place in the slot's band.
enum GearSlot { kArmourSlot = 1, kKnackSlot = 2, kAmmoSlot = 3 };
enum Knack { kMarksman, kSprinter, kDodger };
constexpr float kArmourHealth[] = {0, 200, 500};
constexpr float kKnackChance = 30;
constexpr float kSprinterSpeed = 52;
constexpr float kBulletPriceRates[] = {0.5f, 0};
constexpr SillButtonID kSkillsByItem[] = {SillButtonID::Blast, SillButtonID::TopSpeed,
                                          SillButtonID::UnlimitedAmmo, SillButtonID::GodMode};
constexpr int kSkillButtonCount = 3;

/// The table's entry for the item in that equipment slot; null for an empty slot or an item beyond the table.
template <class Entry, int Count>
const Entry* entryOfItem(const Entry (&table)[Count], int slot) {
    const int item = uiTools::getInstance()->m_nEquipIndex[slot];
    return item >= 0 && item < Count ? &table[item] : nullptr;
}

void equipFromMenus() {
    GameWorld& world = *GameWorld::shared();
    uiTools& menus = *uiTools::getInstance();
    const int* items = menus.m_nEquipIndex;
    eng::log("uiTools::getInstance()->heroUIInfoIndex[4] = %d", items[EquipSlot::kFirstGun]);
    // A level starts with the first gun in hand, also after a lost record has emptied its slot; the armoury
    // then shows that gun as carried.
    if (items[EquipSlot::kFirstGun] == EquipItem::kNone)
        menus.setZhuangbei(GunSlot::kFirst, toInt(GunType::MachineGun1));

    for (const int key : {GunSlot::kFirst, GunSlot::kSecond}) {
        const int weapon = items[EquipSlot::kFirstGun + key];
        if (weapon == EquipItem::kNone) {
            // Only when the machine gun is carried second.
            world.equipGun(key, key == GunSlot::kFirst ? GunType::MachineGun1 : GunType::None);
        } else if (weapon >= 0 && weapon < uiData::kWeaponCount) {
            world.equipGun(key, static_cast<GunType>(weapon));
        } else if (weapon >= uiData::kWeaponCount && weapon < kSlotItemBands[EquipSlot::kFirstGun].count) {
            // The band's last two items have no gun of their own.
            world.equipGun(key, GunType::RocketLauncher1);
        }
    }
    for (int button = 0; button < kSkillButtonCount; ++button) {
        const int slot = EquipSlot::kFirstSkill + button;
        if (items[slot] == EquipItem::kNone) {
            world.equipSkill(button, SillButtonID::None);
        } else if (const SillButtonID* skill = entryOfItem(kSkillsByItem, slot)) {
            world.equipSkill(button, *skill);
        }
    }
}

/// A level starts at the first revive price until a revive has been bought that day, and then at the second.
void resetRevivePrice() {
    uiTools& menus = *uiTools::getInstance();
    menus.m_nReviveCount = menus.m_bDailyLevelFlag || menus.m_nReviveCount == 0 ? 0 : 1;
    menus.m_bDailyLevelFlag = false;
}

}  // namespace

void uiLodingLaye::noteSelectedLevel() {
    GameWorld& world = *GameWorld::shared();
    const bool story = !world.getEndlessMode() && !world.m_bAwardMode;
    const int index = uiTools::getInstance()->m_nCurLevelIndex;
    world.m_nCurBigLevel = story ? index / kLevelsPerChapter : 0;
    world.m_nCurSmallLevel = story ? index % kLevelsPerChapter + 1 : 0;
}

std::string uiLodingLaye::selectedMapFile() {
    if (GameWorld::shared()->getEndlessMode()) return "map/endless.tmx";
    if (GameWorld::shared()->m_bAwardMode) return "map/award.tmx";
    const int index = uiTools::getInstance()->m_nCurLevelIndex;
    return eng::format("map/%d_%df.tmx", index / kLevelsPerChapter + 1, index % kLevelsPerChapter + 1);
}

void uiLodingLaye::runLevelBuildStep() {
    if (m_nFrame == kSave) records::save(records::Second::Always);
    if (m_nFrame == kEquip) equipFromMenus();
    // The stage chooses its start state by the level.
    if (m_nFrame == kStage) noteSelectedLevel();

    if (!runBuildStep(m_nFrame, selectedMapFile())) return stopBuilding();
    if (m_nFrame == kFinish) {
        resetRevivePrice();
        stopBuilding();
        changeToGaming();
    }
}

void uiLodingLaye::initHeroPropties() {
    Hero& hero = *m_pStageScene->getm_pHero();
    const float* health = entryOfItem(kArmourHealth, kArmourSlot);
    if (health && !GameWorld::shared()->m_bDoufuMode) hero.addHpMax(*health);

    switch (uiTools::getInstance()->m_nEquipIndex[kKnackSlot]) {
        case kMarksman: hero.setBaoji(kKnackChance); break;
        case kSprinter: hero.addSpeed(kSprinterSpeed); break;
        case kDodger: hero.setDoge(kKnackChance); break;
        default: break;
    }
    if (const float* rate = entryOfItem(kBulletPriceRates, kAmmoSlot)) hero.m_fBulletPriceRate = *rate;
}
