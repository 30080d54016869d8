// What the menus promise about the story levels, and what the story needs of the tables.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "combat/EnemyType.h"
#include "core/Log.h"
#include "level/LevelFile.h"
#include "scene/TileMap.h"
#include "stage/StoryDialogue.h"
#include "state/GameWorld.h"
#include "tests/support/GameTest.h"
#include "ui/home/LevelPanelTable.h"

namespace {

// Loads all story maps once for each test and holds them, since file() builds a new LevelFile on
// the stored map at every call. Levels are counted from 0.
class Campaign : public GameTest {
protected:
    Campaign() {
        for (int level = 0; level < kStoryLevelCount; ++level) {
            // Chapter and number both start at 1 in the file names: level 0 is map/1_1f.tmx, and
            // level kLevelsPerChapter is map/2_1f.tmx.
            m_maps.push_back(eng::TileMap::load(
                eng::format("map/%d_%df.tmx", level / kLevelsPerChapter + 1, level % kLevelsPerChapter + 1)));
        }
    }

    LevelFile file(int level) const { return LevelFile(*m_maps[level]); }
    /// One property of every object in a level's group.
    std::multiset<std::string> values(int level, const std::string& group, const std::string& key) const {
        // A multiset keeps repeats, so count() tells how many objects have a value.
        std::multiset<std::string> found;
        for (const MapObject& object : file(level).all(group)) found.insert(object.text(key));
        return found;
    }

private:
    std::vector<eng::RefPtr<eng::TileMap>> m_maps;
};

TEST_F(Campaign, LevelsPayWhatTheirPanelsShow) {
    for (int level = 0; level < kStoryLevelCount; ++level) {
        for (const bool doufu : {false, true}) {
            SCOPED_TRACE(eng::format("level %d, doufu %d", level, doufu));
            const MapObject award = file(level).find("award", doufu ? "award2" : "award1");
            // The doufu mode pays coins and diamonds fivefold from the map's figures. Materials
            // are compared as they stand, without the factor.
            const int factor = doufu ? 5 : 1;
            std::map<int, int> paid, shown;
            for (const std::string slot : {"1", "2"}) {
                // An amount of 0 marks an unused slot, which must not enter the comparison.
                if (award.integer("num" + slot) == 0) continue;
                // The map numbers materials from 0 while the panel uses picture numbers, so the
                // offset brings both to the same key.
                paid[LevelReward::kFirstMaterial + award.integer("name" + slot)] =
                    award.integer("num" + slot);
            }
            for (const auto& [picture, amount] : levelPanelInfo(level, doufu).rewards) {
                if (picture == LevelReward::kCoins) {
                    // A level may pay more coins than its panel shows but not fewer; diamonds must
                    // match exactly.
                    EXPECT_GE(factor * award.integer("coin"), amount);
                } else if (picture == LevelReward::kDiamonds) {
                    EXPECT_EQ(factor * award.integer("diamond"), amount);
                } else {
                    shown[picture] = amount;
                }
            }
            // Comparing whole maps catches a material that is paid but not shown as well as one
            // shown but not paid.
            EXPECT_EQ(paid, shown);
        }
    }
}

TEST_F(Campaign, DailyTasksAndGoldCupsLeadToTheRightLevels) {
    // Levels count from 0 here, so 2 is the third level. Each listed level must hold exactly one
    // task of its mission type.
    const std::map<std::string, std::vector<int>> goTo = {{"killboss", {2, 5, 11, 17}},
                                                          {"c4", {4, 16}},
                                                          {"destroy", {1, 8, 13}},
                                                          {"get", {7, 15}},
                                                          {"save", {3, 10}}};
    for (const auto& [mission, levels] : goTo) {
        for (const int level : levels)
            EXPECT_EQ(values(level, "task", "missiontype").count(mission), 1u) << level;
    }
    constexpr int kGoldCups = 15;
    for (int level = 0; level < kStoryLevelCount; ++level) {
        // Levels 0 to 14 hold exactly one drop of this name, and the later ones none.
        EXPECT_EQ(values(level, "drops", "dropname").count("c4"), level < kGoldCups ? 1u : 0u) << level;
    }
}

TEST_F(Campaign, EveryLevelOpensWithASceneAndEveryLineIsWritten) {
    for (int level = 0; level < kStoryLevelCount; ++level) {
        // Only the end of a scene switches the sticks on.
        const eng::Vec2 start = file(level).find("hero", "out1").corner();
        EXPECT_TRUE(file(level).find("cameraevent", "cameraevent1").rect().contains(start)) << level;
        EXPECT_EQ(file(level).hasGroup("teachgatearea"), level == 0) << level;
        for (const std::string& session : values(level, "camerachild", "sessionid")) {
            // A scene step without a session is fine; a session that is given must lead to a
            // dialogue, and 0 means that there is none.
            EXPECT_TRUE(session.empty() || story::dialogueOfSession(session) != 0) << session;
        }
    }
    // Dialogue ids run upward from 0 and the first one without lines ends the loop, so they must
    // have no gaps for all texts to be checked.
    for (int id = 0; !story::lineKeys(id).empty(); ++id) {
        for (const std::string& key : story::lineKeys(id))
            EXPECT_NE(GameWorld::shared()->getText(key), "") << key;
    }
}

TEST_F(Campaign, EveryKindThatASpawnNameSelectsAppears) {
    std::set<EnemyType> kinds;
    for (int level = 0; level < kStoryLevelCount; ++level) {
        // Names come from two places: the objects in "collect", and the monsters of each numbered
        // wave group whose stem an "event_enemy" object gives.
        std::multiset<std::string> names = values(level, "collect", "objectname");
        for (const std::string& stem : values(level, "event_enemy", "entryname")) {
            for (const std::string& wave : file(level).numberedGroups(stem))
                names.merge(values(level, wave, "monster"));
        }
        for (const std::string& name : names) {
            // Names that stand for no enemy kind give an empty result and are passed over.
            if (const auto kind = enemyTypeOfName(name)) kinds.insert(*kind);
        }
    }
    // Of the forty kinds, four have no name of their own, and a camera scene brings the story boss.
    EXPECT_EQ(kinds.size(), 35u);
}

}  // namespace
