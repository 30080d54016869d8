/*
 * Tests the path finders, the walking figure of the map scene and the player of enemy plans.
 * Results are turned into short strings, so that a whole path or sequence of events is compared at
 * once. The path finder runs on a level built from walls, while the other tools read a map or plan
 * files that the test writes itself.
 */
#include <gmock/gmock.h>

#include "core/Log.h"
#include "level/QTMXTiledMap.h"
#include "older/tools/EnemyBattleArray.h"
#include "older/tools/MapScene.h"
#include "older/tools/MyAstar.h"
#include "scene/TileMap.h"
#include "tests/support/LevelTest.h"
#include "tests/support/ScratchTest.h"

namespace {

// Each tile ends in a space, the last one too, so the expected strings do as well. No path at all
// reads "none", unlike an empty path.
std::string textOf(const Astar::Path* path) {
    if (!path) return "none";
    std::string text;
    for (const AstarItem& tile : *path) text += eng::format("%d,%d ", tile.getcol(), tile.getrow());
    return text;
}

using PathFinder = LevelTest;

TEST_F(PathFinder, FindsItsWayRoundWallsAndCutsCorners) {
    FixtureMap map({1600, 960});
    // Rows count from the top and y from the bottom. Row 4 gives y = 960 - 200 + 5 = 765; the
    // margin of 5 keeps each wall inside its tile of 40.
    const auto wall = [&](int col, int row) { map.wall({col * 40 + 5, 960 - (row + 1) * 40 + 5, 30, 30}); };
    for (const int row : {4, 5, 6}) wall(12, row);
    // A pen that is open at its corners only.
    for (const auto& [col, row] : {std::pair{20, 9}, {19, 10}, {21, 10}, {20, 11}}) wall(col, row);
    play(map);

    struct Case {
        int col, row, targetCol, targetRow;
        const char* path;
    };
    // One finder serves all the cases, so anything kept from a search must not affect the next.
    Astar finder;
    // A target inside a wall is still reached, as (12, 5) shows. A diagonal may pass one wall's
    // corner, from (11, 4) to (12, 3), but not squeeze between two, so the pen has no way out.
    for (const Case& c : {Case{3, 3, 3, 3, "3,3 "},
                          {3, 3, 4, 4, "3,3 4,4 "},
                          {3, 3, 7, 3, "3,3 4,3 5,3 6,3 7,3 "},
                          {9, 5, 12, 5, "9,5 10,5 11,5 12,5 "},
                          {10, 4, 15, 4, "10,4 11,4 12,3 13,4 14,4 15,4 "},
                          {20, 10, 30, 10, "none"}}) {
        EXPECT_EQ(textOf(finder.findPath(c.col, c.row, c.targetCol, c.targetRow, &live::map())), c.path);
    }
}

using OlderTools = ScratchTest;

TEST_F(OlderTools, TheUnfinishedFinderReadsWallsButFindsNothing) {
    const auto map = eng::TileMap::load("iso-test-zorder.tmx");
    ASSERT_TRUE(map);
    MyAstar finder;
    // This must come first: checkmap takes no map and relies on what the search was given.
    EXPECT_EQ(finder.findPath(5, 5, 3, 3, map), 0);
    EXPECT_TRUE(finder.checkmap(0, 0));
    EXPECT_FALSE(finder.checkmap(1, 1)) << "a crate";
    EXPECT_TRUE(finder.checkmap(4, 4)) << "a crate, but beside the target";
}

TEST_F(OlderTools, TheFigureWalksATileIn32Frames) {
    auto* bed = scene->add(MapScene::create());
    const eng::Vec2 start = bed->figurePosition();
    const eng::Vec2 tile = bed->convertto2d(start.x, start.y);
    // The first tile is where the figure stands, so four tiles make three steps. The second step
    // is diagonal and uses up its 32 frames without movement.
    bed->walk({{.col = 5, .row = 5}, {.col = 4, .row = 5}, {.col = 3, .row = 4}, {.col = 3, .row = 3}});
    step(64);
    EXPECT_EQ(bed->figurePosition(), start + eng::Vec2(-32, 16)) << "a diagonal step does not move it";
    step(100);
    // After 164 frames the two straight steps have each moved one tile, one along the columns and
    // one along the rows.
    EXPECT_EQ(bed->convertto2d(bed->figurePosition().x, bed->figurePosition().y), tile - eng::Vec2(1, 1));

    bed->walk({{.col = 4, .row = 4}, {.col = 5, .row = 4}, {.col = 5, .row = 5}});
    step(100);
    EXPECT_EQ(bed->figurePosition(), start) << "the two other directions lead back";
}

// Writes the calls down in order: a group as its interval in brackets, an enemy as its name and
// column.
struct Transcript final : EBAHandle {
    void groupActive(EBAGroup* group) override { text += eng::format("[%g]", group->getInterval()); }
    void generateEnemy(const std::string& name, int column) override {
        text += name + std::to_string(column);
    }

    std::string text;
};

TEST_F(OlderTools, ABattleArrayPlaysItsGroupsLineByLine) {
    // Builds one element per letter; a dot becomes an empty type, which brings no enemy.
    const auto cells = [](std::string_view names) {
        std::string xml;
        for (const char name : names)
            xml += "<element type='" + (name == '.' ? "" : std::string(1, name)) + "'/>";
        return xml;
    };
    struct Case {
        const char* what;
        std::string groups;
        float dt;
        int updates;
        const char* played;
    };
    const Case cases[] = {
        {"columns of five, gaps and a short group", "<group interval='5'>" + cells("ab...c.d") + "</group>",
         0.5f, 10, "[5]a0c1b0d1"},
        {"the last group repeats", "<group interval='1'/><group interval='2'/>", 1, 6, "[1][2][2][2]"},
        {"the pool repeats", "<group interval='1' rand_mode='True'/><group interval='2'/>", 1, 6,
         "[1][2][1][1][1]"},
        {"late lines are skipped", "<group interval='5'>" + cells("abcde") + "</group>", 2, 4, "[5]a0b0[5]"},
        {"no interval, and a stray cell", cells("x") + "<group>" + cells("a") + "</group>", 1, 2, "[0][0]"},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string file = eng::format("plan%d.xml", ++number);
        putFile(resourcePath(file), "<plan>" + c.groups + "</plan>");
        const auto plan = EnemyBattleArray::createWithFile(file);
        Transcript transcript;
        plan->setHandle(&transcript);
        for (int update = 0; update < c.updates; ++update) plan->update(c.dt);
        EXPECT_EQ(transcript.text, c.played) << c.what;
    }

    const auto unreadable = EnemyBattleArray::createWithFile("nowhere.xml");
    // A plan that could not be read is still an object, and updating it must do no harm.
    unreadable->update(1);
    EXPECT_TRUE(unreadable->getTypeList().empty());

    // The groups are never closed; the nesting limit must stop the reader long before the end of
    // the text.
    std::string deep = "<plan>";
    for (int level = 0; level < 50000; ++level) deep += "<group>";
    putFile(resourcePath("deep.xml"), deep);
    std::string logged;
    eng::setLogListener([&](std::string_view line) { logged.append(line).append("\n"); });
    EXPECT_TRUE(EnemyBattleArray::createWithFile("deep.xml")->getTypeList().empty());
    // The listener refers to a local string, so it has to be removed before the test returns.
    eng::setLogListener({});
    EXPECT_THAT(logged, testing::HasSubstr("deep.xml: line 1: elements nest more than 128 deep"));
}

}  // namespace
