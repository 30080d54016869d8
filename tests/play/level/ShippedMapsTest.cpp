// Every map that the game ships passes the load-time check, and names nothing that play would skip in
// silence.
#include <gmock/gmock.h>

#include "combat/EnemyType.h"
#include "core/Log.h"
#include "level/LevelFile.h"
#include "level/LevelMapCheck.h"
#include "level/QTMXTiledMap.h"
#include "level/sceneAnimation.h"
#include "scene/SpriteFrame.h"
#include "scene/TileMap.h"
#include "state/GameWorld.h"
#include "tests/support/LevelTest.h"

namespace {

using ShippedMaps = LevelTest;

// The two special maps come first, then the story levels. Index 0 gives "map/1_1f.tmx", with
// chapter and level both counted from 1.
std::vector<std::string> shippedMaps() {
    std::vector<std::string> paths = {"map/endless.tmx", "map/award.tmx"};
    for (int level = 0; level < kStoryLevelCount; ++level) {
        paths.push_back(
            eng::format("map/%d_%df.tmx", level / kLevelsPerChapter + 1, level % kLevelsPerChapter + 1));
    }
    return paths;
}

// A name needs both a type in the code and an entry in the enemy data: either one alone isn't
// enough to spawn it.
bool isSpawnable(const std::string& name) {
    return enemyTypeOfName(name) && GameWorld::shared()->hasEnemyInfo(name);
}

// The monster of a wave entry can also be a command: a drop point, a turret point or a dialog. A
// drop point counts only when it holds goods, since an empty one would do nothing in play.
bool isCommandOf(const LevelFile& file, const std::string& name) {
    if (name.starts_with("drop_")) {
        const MapObject point = file.find("drop_point", name);
        return DropPointInfo(point.properties(), 1).getm_pDropGood() != nullptr;
    }
    return file.find("paota_point", name).exists() || name.starts_with("showdialog_");
}

TEST_F(ShippedMaps, AreSound) {
    // Maps name their picture frames, so the sheet has to be loaded before any of them is checked.
    eng::frames::addSheet("map/mapPic1.plist");
    for (const std::string& path : shippedMaps()) {
        SCOPED_TRACE(path);
        const auto tileMap = eng::TileMap::load(path);
        ASSERT_TRUE(tileMap);
        // ASSERT, because the code below reads the map as sound and would only add failures that
        // follow from the first.
        ASSERT_THAT(checkLevelMap(*tileMap, path), testing::IsEmpty());

        const auto map = QTMXTiledMap::create(path);
        const LevelFile file(*tileMap);
        // The loop below would pass without a single check if the map had no start.
        EXPECT_FALSE(file.numbered("hero", "out").empty());
        for (const MapObject& start : file.numbered("hero", "out")) {
            // A hero who starts outside the map or in a wall could be stuck from the first frame.
            EXPECT_TRUE(map->isPointInMap(start.corner()) &&
                        !map->isPointInCollides_People(start.corner(), true));
        }
        for (const MapObject& area : file.numbered("event_enemy")) {
            // The area gives the common part of the name, and its numbered groups are the waves.
            for (const std::string& wave : file.numberedGroups(area.text("entryname"))) {
                for (const MapObject& entry : file.wave(wave)) {
                    const std::string monster = entry.text("monster");
                    EXPECT_TRUE(isSpawnable(monster) || isCommandOf(file, monster))
                        << wave << ": " << monster;
                }
            }
        }
        for (const MapObject& object : file.numbered("collect")) {
            EXPECT_TRUE(isSpawnable(object.text("objectname"))) << object.name();
        }
        for (const MapObject& object : file.numbered("sceneanimation")) {
            // Kind 0 is what a type that isn't known comes out as.
            EXPECT_NE(sceneAnimation::kindOf(object.text("type")), 0) << object.name();
        }
    }
}

}  // namespace
