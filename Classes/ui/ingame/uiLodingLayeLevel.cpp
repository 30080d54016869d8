// The loading screen's level build. The costly steps fall on separate frames.
#include "combat/EnemyHurtFSPool.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "core/Log.h"
#include "extension/utils/Depth.h"
#include "level/GameEventManager.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "scene/Director.h"
#include "scene/TileMap.h"
#include "scene/Transition.h"
#include "stage/GameScene.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/ingame/LevelExit.h"
#include "ui/ingame/uiLodingLaye.h"

namespace {

/// The frame on which each step runs.
enum LevelBuildStep {
    // Each value is compared with m_nFrame, so the values must differ, and a frame without a step
    // falls through to the default case. Their order matters too: kStage makes the stage that kMap
    // fills, kMapSize and kBoxes read that map, and kConnect needs the HUD from kHud.
    kSave = 4,
    kEquip = 5,
    kSheets = 9,
    kStage = 10,
    kMap = 20,
    kEnemies = 40,
    kMapSize = 60,
    kGuns = 70,
    kHud = 80,
    kConnect = 95,
    kBoxes = 99,
    kStart = 100,
};

constexpr float kFadeSeconds = 0.4f;

// What the items of each equipment slot do, by their place in the slot's band.
enum GearSlot { kArmourSlot = 1, kKnackSlot = 2, kAmmoSlot = 3 };
// The values are item indexes in the knack slot, counted from 0, so their order must match that of
// the items.
enum Knack { kMarksman, kSprinter, kDodger };
// Indexed by the item in the armour slot: item 0 adds no health, item 1 adds 200 and item 2 adds
// 500.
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
    // Both ends are checked before the table is indexed. The bullet price table has two entries,
    // so item 2 gives null there.
    const int item = uiTools::getInstance()->m_nEquipIndex[slot];
    return item >= 0 && item < Count ? &table[item] : nullptr;
}

// Copies the equipment chosen in the menus into the game world. An index that fits none of the
// branches changes nothing, so that gun or skill stays as the world had it.
void equipFromMenus() {
    GameWorld& world = *GameWorld::shared();
    const int* items = uiTools::getInstance()->m_nEquipIndex;
    eng::log("uiTools::getInstance()->heroUIInfoIndex[4] = %d", items[EquipSlot::kFirstGun]);

    for (const int key : {GunSlot::kFirst, GunSlot::kSecond}) {
        // The gun slot's number doubles as the offset from kFirstGun in the menu's equipment.
        const int weapon = items[EquipSlot::kFirstGun + key];
        if (weapon == EquipItem::kNone) {
            // A level starts with the first gun in hand, also after a lost record has emptied its slot.
            world.equipGun(key, key == GunSlot::kFirst ? GunType::MachineGun1 : GunType::None);
        } else if (weapon >= 0 && weapon < uiData::kWeaponCount) {
            // The weapon number is cast as it is, so GunType must list the guns in the same order
            // as the menus.
            world.equipGun(key, static_cast<GunType>(weapon));
        } else if (weapon >= uiData::kWeaponCount && weapon < kSlotItemBands[EquipSlot::kFirstGun].count) {
            // The band's last two items have no gun of their own.
            world.equipGun(key, GunType::RocketLauncher1);
        }
    }
    for (int button = 0; button < kSkillButtonCount; ++button) {
        const int slot = EquipSlot::kFirstSkill + button;
        if (items[slot] == EquipItem::kNone) {
            // An empty slot clears its button, whereas an item beyond the table leaves the button
            // untouched.
            world.equipSkill(button, SillButtonID::None);
        } else if (const SillButtonID* skill = entryOfItem(kSkillsByItem, slot)) {
            world.equipSkill(button, *skill);
        }
    }
}

void buildMapObjects(QTMXTiledMap& map) {
    map.initNpcArea();
    map.initDoorArea();
    map.initBoomArea();
    map.initTieDoor();
    map.initTrapArea();
    map.initGateSwitchArea();
    map.initSceneAnimation();
    map.initTaskTargetArea();
    map.initBiochemistry();
}

/// A level starts at the first revive price until a revive has been bought that day, and then at the second.
void resetRevivePrice() {
    uiTools& menus = *uiTools::getInstance();
    // A count of 3 with the daily flag already cleared becomes 1; a count of 0, or the first level
    // after the daily reset, gives 0.
    menus.m_nReviveCount = menus.m_bDailyLevelFlag || menus.m_nReviveCount == 0 ? 0 : 1;
    menus.m_bDailyLevelFlag = false;
}

}  // namespace

void uiLodingLaye::noteSelectedLevel() {
    GameWorld& world = *GameWorld::shared();
    const bool story = !world.getEndlessMode() && !world.m_bAwardMode;
    const int index = uiTools::getInstance()->m_nCurLevelIndex;
    // If a chapter had 10 levels, index 23 would give chapter 2 and level 4 here, while
    // selectedMapFile would name map/3_4f.tmx, since it counts chapters from 1.
    world.m_nCurBigLevel = story ? index / kLevelsPerChapter : 0;
    world.m_nCurSmallLevel = story ? index % kLevelsPerChapter + 1 : 0;
}

std::string uiLodingLaye::selectedMapFile() {
    // Tested first, so endless mode wins should both mode flags be set.
    if (GameWorld::shared()->getEndlessMode()) return "map/endless.tmx";
    if (GameWorld::shared()->m_bAwardMode) return "map/award.tmx";
    const int index = uiTools::getInstance()->m_nCurLevelIndex;
    return eng::format("map/%d_%df.tmx", index / kLevelsPerChapter + 1, index % kLevelsPerChapter + 1);
}

// Does at most one step per call, chosen by m_nFrame alone. A step does not check that the earlier
// ones ran, so no step's frame may be skipped.
void uiLodingLaye::runLevelBuildStep() {
    switch (m_nFrame) {
        case kSave: menu::saveRecords(true); break;
        case kEquip: equipFromMenus(); break;
        case kSheets: GameWorld::shared()->releaseAndRetainFrameCache_UI2Game(); break;
        case kStage:
            // The stage chooses its start state by the level.
            noteSelectedLevel();
            m_pStageScene = StageScene::create();
            EnemyHurtFSPool::shared();
            m_pStageScene->setm_pPropManager(std::make_unique<PropManager>());
            break;
        case kMap: buildMap(); break;
        case kEnemies:
            m_pStageScene->setm_pEnemyManager(std::make_unique<EnemyManager>());
            m_pStageScene->getm_pEnemyManager()->initEnemys();
            // The old instance goes first, so that getInstance makes a new manager for this level
            // and does not hand back the last level's.
            GameEventManager::destroyInstance();
            m_pStageScene->setm_pEventManger(GameEventManager::getInstance());
            break;
        case kMapSize: {
            const eng::Size size = m_pStageScene->getm_pQTMXTiledMap()->getm_pTileMap()->size();
            // These are static members, so until this step they still hold the size of the level
            // built before.
            StageScene::m_FMapWidth = size.width;
            StageScene::m_FMapHeight = size.height;
            break;
        }
        case kGuns: GameWorld::shared()->paddingGunAttribute(); break;
        case kHud: m_pHudLayer = HudLayer::create(); break;
        case kConnect:
            m_pHudLayer->setm_pDelegate(m_pStageScene);
            m_pStageScene->setm_pHud(m_pHudLayer);
            break;
        case kBoxes:
            m_pStageScene->getm_pQTMXTiledMap()->initMbox();
            m_pStageScene->getm_pQTMXTiledMap()->initMapDrops();
            break;
        case kStart:
            m_pStageScene->getm_pQTMXTiledMap()->getm_pTileMap()->layer("background")->setSmooth(true);
            // Left to the last step, so a level whose map fails to load does not use up the daily
            // flag.
            resetRevivePrice();
            changeToGaming();
            break;
        default: break;
    }
}

void uiLodingLaye::buildMap() {
    const auto map = QTMXTiledMap::create(selectedMapFile());
    if (!map) {
        // The map has logged what is wrong with it.
        stopBuilding();
        // The build has to be stopped by now, because the later steps use m_pStageScene without a
        // null check and it is dropped just below.
        level_exit::toMenus();
        m_pStageScene = nullptr;
        return;
    }
    m_pStageScene->setm_pQTMXTiledMap(map);
    m_pStageScene->addChild(map, -1);
    m_pStageScene->setm_pWeaponManager(std::make_unique<WeaponManager>());

    const auto hero = Hero::create();
    // initHeroPropties fetches the hero from the stage, so the stage must have it first.
    m_pStageScene->setm_pHero(hero);
    initHeroPropties();
    hero->setPosition(map->getm_pHeroPos());
    // The depth is worked out from the hero's y, so the position has to be set before this.
    map->addChild(hero, depth::at(hero->y()));
    map->setm_pHero(hero);
    // Comes last, when the map is in the stage and has its hero.
    buildMapObjects(*map);
}

void uiLodingLaye::initHeroPropties() {
    Hero& hero = *m_pStageScene->getm_pHero();
    const float* health = entryOfItem(kArmourHealth, kArmourSlot);
    // Doufu mode skips only the armour's health; the knack and the bullet price rate below still
    // apply.
    if (health && !GameWorld::shared()->m_bDoufuMode) hero.addHpMax(*health);

    switch (uiTools::getInstance()->m_nEquipIndex[kKnackSlot]) {
        case kMarksman: hero.setBaoji(kKnackChance); break;
        case kSprinter: hero.addSpeed(kSprinterSpeed); break;
        case kDodger: hero.setDoge(kKnackChance); break;
        default: break;
    }
    // Item 0 sets the rate to 0.5 and item 1 sets it to 0. For any other index the hero keeps the
    // rate it was created with.
    if (const float* rate = entryOfItem(kBulletPriceRates, kAmmoSlot)) hero.m_fBulletPriceRate = *rate;
}

void uiLodingLaye::changeToGaming() {
    // Stops the build before the scene change, so no further step runs during the fade.
    stopBuilding();
    const auto scene = GameScene::create();
    scene->addChild(m_pStageScene, 0);
    scene->addChild(m_pHudLayer, 1);
    eng::Director::get().replaceScene(eng::Transition::fade(kFadeSeconds, scene));
    // The scene is replaced here without GameWorld::switchScene, so the scene id has to be set by
    // hand.
    GameWorld::shared()->m_nCurSceneId = CurSceneId::InLevel;
}
