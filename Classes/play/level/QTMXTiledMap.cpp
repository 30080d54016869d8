/*
 * Builds the level map node from one level file and keeps the start state that the rest of the
 * class works on. init loads and checks the file, stores the tile map, creates the floor layer and
 * the two pointer sprites, then runs the steps that read objects, drop points, the start point,
 * walls and the dark flag. Those steps reach the file through file(), which wraps m_pTileMap, so
 * the tile map has to be stored first.
 */
#include "level/QTMXTiledMap.h"

#include "combat/Hero.h"
#include "core/Log.h"
#include "core/Random.h"
#include "extension/utils/Depth.h"
#include "extension/utils/GameResetStep.h"
#include "level/BoomArea.h"
#include "level/GateSwitch.h"
#include "level/LevelFile.h"
#include "level/LevelMapCheck.h"
#include "level/biochemistry.h"
#include "level/dici.h"
#include "level/door.h"
#include "level/layser.h"
#include "level/mmNPC.h"
#include "level/tiedoor.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"
#include "scene/TileMap.h"
#include "state/GameWorld.h"

namespace {
constexpr int kTileMapDepth = -depth::kOverlay;
constexpr int kFloorSpritesDepth = 0;
constexpr int kRewardModeStarts = 4;
// Both fields are constant-initialised to 0, so they already hold that value when this object is
// built during dynamic initialisation, whatever the order of the source files.
const GameResetStep restart = GameResetStep::restoring(QTMXTiledMap::m_FMapWidth, QTMXTiledMap::m_FMapHeight);

}  // namespace

eng::RefPtr<QTMXTiledMap> QTMXTiledMap::create(const std::string& path) {
    return eng::make<QTMXTiledMap>(path);
}

// Constructor and destructor are defined here because the header only forward-declares the types
// its RefPtr members hold; the includes above complete them.
QTMXTiledMap::QTMXTiledMap() = default;
QTMXTiledMap::~QTMXTiledMap() = default;

bool QTMXTiledMap::init(const std::string& path) {
    const auto tileMap = eng::TileMap::load(path);
    if (!tileMap) return false;
    eng::frames::addSheet("map/mapPic1.plist");
    const auto faults = checkLevelMap(*tileMap, path);
    // The whole list of faults is logged before init gives up, so a broken map can be mended in
    // one go. The static map size is written only after this check, so a rejected file leaves the
    // earlier size in place.
    for (const std::string& fault : faults) eng::logError("%s", fault.c_str());
    if (!faults.empty()) return false;

    setm_pTileMap(add(tileMap, kTileMapDepth));
    setm_pBackground(tileMap->layer("ground"));
    m_FMapWidth = tileMap->size().width;
    m_FMapHeight = tileMap->size().height;
    // Must exist before addObjLayer runs, since addObject hangs the floor sprites on it.
    setm_pMapObjBatchNode(add(eng::Node::create(), kFloorSpritesDepth));
    setm_pNearestEnemyDir(add(eng::Sprite::create("uiButtonInGame/lanjiantou.png"), depth::kOverlay));
    m_pNearestEnemyDir->setAnchor({1, 0.5f});
    setm_pNearestEnemyTou(add(eng::Sprite::create("uiButtonInGame/jstou.png"), depth::kOverlay - 1));

    addObjLayer();
    addDropPoints();
    addEntrys();
    addCollides();
    addCollidesToCell();
    initDarkMode();
    return true;
}

LevelFile QTMXTiledMap::file() const {
    return LevelFile(*m_pTileMap);
}

void QTMXTiledMap::addObjLayer() {
    for (const std::string& group : file().numberedGroups("buildlayer")) addObject(group);
}

// A sprite with a "buh" of 1 or more lies on the floor in that order; any other stands among the actors.
void QTMXTiledMap::addObject(const std::string& group) {
    for (const MapObject& object : file().numbered(group, "build")) {
        const auto sprite = eng::Sprite::create(object.text("filename"));
        sprite->setAnchor({0, 0});
        sprite->setPosition({object.integer("x"), object.integer("y")});
        if (const int floorOrder = object.integer("buh"); floorOrder >= 1) {
            m_pMapObjBatchNode->addChild(sprite, floorOrder - depth::kOverlay);
        } else {
            // The anchor is the lower left corner, so position().y is the sprite's bottom edge,
            // and that edge decides its depth among the actors.
            addChild(sprite, depth::at(sprite->position().y));
        }
    }
}

void QTMXTiledMap::addDropPoints() {
    std::vector<DropPointInfo> points;
    int number = 0;
    for (const MapObject& point : file().numbered("drop_point", "drop_")) {
        // Numbers start at 1 and follow the order of the list: three points get 1, 2 and 3.
        points.emplace_back(point.properties(), ++number);
    }
    setm_pDropPoints(std::move(points));
}

void QTMXTiledMap::addEntrys() {
    // Outside award mode the hero starts at "out1". In award mode a draw of 0 to 3 becomes "out1"
    // to "out4", so m_bAwardMode must be set before the map is built.
    const int start = GameWorld::shared()->m_bAwardMode ? eng::random::below(kRewardModeStarts) + 1 : 1;
    setm_pHeroPos(file().find("hero", "out" + std::to_string(start)).corner());
}

void QTMXTiledMap::initDarkMode() {
    // The group's presence alone turns dark mode on; its objects are not read here.
    m_bDarkMode = file().hasGroup("dark");
}

Hero* QTMXTiledMap::getm_pHero() const {
    return m_pHero.get();
}

void QTMXTiledMap::setm_pHero(Hero* hero) {
    // The raw pointer goes into a RefPtr, so the map shares ownership of the hero; until this call
    // getm_pHero returns null.
    m_pHero = hero;
}
