/*
 * Checks that the bake library refuses bad data with a message that names the file, layer, picture
 * or table at fault. The table and scene cases go through the fixture: each writes one source,
 * bakes it and compares the collected errors. The animation, map and font cases call the library
 * directly and read the thrown std::runtime_error or the returned fault text. Each test also feeds
 * in good data, so a check that refused everything would fail too.
 */
#include "core/Animation.h"
#include "core/Text.h"
#include "fonts/Fonts.h"
#include "levels/MapFile.h"
#include "tests/bake/BakeFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ShippedFilesTest = BakeFixture;

// What the game would refuse when it loads the file, bake refuses when it writes it, naming the file and the
// object.
TEST_F(ShippedFilesTest, ATableOrSceneThatTheGameWouldRefuseIsNotWritten) {
    // The column line that fills the %s of the w.table texts; the other texts have no %s and do
    // without it.
    constexpr const char* kHeader =
        "  - id name level stuf1 num1 price1 stuf2 num2 price2 coins diamonds stars "
        "attack clip speed interval\n";
    const struct {
        const char *file, *text, *error;
    } cases[] = {
        {"w.table", "table json_weapon.json\n%s  - gun_0 Gun L1 Iron 1 1 Wire 1 1 -500 0 2 14 40 5 6",
         R"(json_weapon.json: gun_0 has -500 in "coins", outside 0 to 10000000)"},
        {"w.table", "table json_weapon.json\n%s  - gun_0 Gun L1 Iron 1 1 Wire -3 1 500 0 2 14 40 5 6",
         R"(json_weapon.json: gun_0 has -3 in "num2", outside 0 to 10000000)"},
        {"w.table", "table json_weapon.json\n%s  - gun_0 Gun L1 Iron 1 1 Wire 1 1 500 0 11 14 40 5 6",
         R"(json_weapon.json: gun_0 has 11 in "stars", outside 0 to 10)"},
        {"g.table", "table plist/weaponSystem.plist\n  gun money=-1000",
         R"(plist/weaponSystem.plist: /gun/money has -1000 in "money", outside 0 to 10000000)"},
        {"g.table", "table plist/skillUpdate.plist\n  skill_0\n    coins 600 -1200",
         R"(plist/skillUpdate.plist: /skill_0/coins has -1200 in "coins")"},
        {"g.table", "table plist/enemyInfo.plist\n  boy hp=1e300",
         "enemyInfo.plist: /boy/hp has 1e+300 in \"hp\""},
        {"s.scene", "scene S.csb\n  node Top\n    node Go size=1e300,40",
         "s.scene:3: S.csb: \"Go\" has the size 1e+300, beyond 100000 either way"},
        {"s.scene", "scene S.csb\n  node - 1e7 0", "s.scene:2: S.csb: a node has the position 10000000"},
        {"s.scene", "scene S.csb\n  node Go\n    animate opacity 0:0 9e9:255",
         "s.scene:3: S.csb: the track of \"Go\" has the frame 9000000000"},
    };
    for (const auto& [file, text, error] : cases) {
        source(file, bake::format(text, kHeader));
        // ElementsAre with one matcher demands exactly one error, so a fault that is reported
        // twice, or drags a second one along, fails as well.
        EXPECT_THAT(tryBake().errors, ElementsAre(HasSubstr(error)));
        // Emptied so that this fault does not turn up again in the next bake, whose case may write
        // to another file.
        source(file, "");
    }
    // The good row sits on the limits: 0 coins, and 10 stars where 11 was refused above.
    source("w.table",
           bake::format("table json_weapon.json\n%s  - gun_0 Gun L1 Iron 1 1 Wire 1 1 0 60 10 459 210 10 10",
                        kHeader));
    bakeAll();
}

TEST(ShippedFiles, AnAnimationShowsOnlyPicturesOfItsSheet) {
    bake::AnimationSet set("anim/a.dat");
    const bake::Piece piece = set.piece(bake::Image(4, 4), 0, 0);
    EXPECT_NO_THROW(set.add({"walk", {{.pieces = {piece}}}}));
    try {
        // The first piece came from the set, so only the hand-made "b#0" can cause the error.
        set.add({"run", {{.pieces = {piece, {.name = "b#0"}}}}});
        ADD_FAILURE() << "a stray piece is written";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(
            error.what(),
            "anim/a.dat: animation \"run\" shows the picture \"b#0\", which its sheet does not hold");
    }
}

TEST(ShippedFiles, AMapHoldsOnlyTilesOfItsSet) {
    bake::levels::TileSet tiles("town");
    bake::levels::MapFile map;
    bake::levels::Grid<bake::levels::TileId> ground(3, 2);
    map.addLayer("ground", ground);
    EXPECT_NO_THROW(map.xml(tiles));
    // Cells count from 0 as column and row, so this is the last cell of the 3 by 2 grid and the
    // check has to reach the end.
    ground[{2, 1}] = 1;
    map.addLayer("top", ground);
    try {
        map.xml(tiles);
        ADD_FAILURE() << "a tile beyond the set is written";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(
            error.what(),
            "layer \"top\" has the tile 1 at column 2, row 1, which the tile set \"town\" does not hold");
    }
}

TEST(ShippedFiles, AFontCutShortIsNamedByItsTable) {
    // One table of four bytes.
    const std::string font = std::string("\0\1\0\0\0\1\0\0\0\0\0\0glyf\0\0\0\0\0\0\0\34\0\0\0\4abcd", 32);
    // The table's four bytes are the last of the 32. A cut to 30 loses two of them, and the table
    // can still be named; a cut to 20 ends before they begin.
    EXPECT_EQ(bake::fontFault(font), "");
    EXPECT_EQ(bake::fontFault(font.substr(0, 30)), "is cut short in its table \"glyf\"");
    EXPECT_EQ(bake::fontFault(font.substr(0, 20)), "is cut short in its table of contents");
    EXPECT_EQ(bake::fontFault(""), "is too short for a font");
}

}  // namespace
