/*
 * Checks how the baker schedules its work: which jobs run after a change, what is reused, removed
 * or repaired, and what happens on a wrong source. The tests share a small set of sources that
 * depend on each other, bake them once, change something and bake again. They judge the second
 * bake by the report's list of jobs and by the bytes in the output folder.
 */
#include "tests/bake/BakeFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BakerTest : public BakeFixture {
protected:
    // The sources are linked on purpose: a.art includes shapes.inc, a.art and b.art both add
    // pictures to the sheet pic/shared, and the scene shows a.png.
    BakerTest() {
        source("shapes.inc", "template blob color\n  circle 8 8 6 fill={color} shade=2 outline=1 glow=2,red");
        source("a.art",
               "include shapes.inc\nsheet pic/shared\npicture a.png 16 16\n  blob red\ndigits ui/n.png 8 12");
        source("b.art",
               "sheet pic/shared\npicture b.png\n  text 0 0 Brains\npicture ui/b.jpg 8 8\nfont ui/f.fnt 12");
        source("s.scene", "scene S.csb\n  sprite A a.png 1 2");
    }
};

TEST_F(BakerTest, TwoBakesFromNothingGiveTheSameBytes) {
    bakeAll();
    const auto first = allOutputs();
    ASSERT_TRUE(first.contains("pic/shared.png"));
    options.out = path("elsewhere");
    // In the new folder nothing may count as up to date, so the bytes compared next come from a
    // second full bake.
    EXPECT_EQ(bakeAll().upToDate, 0);
    EXPECT_TRUE(allOutputs() == first);
}

TEST_F(BakerTest, RunsOnlyTheJobsThatReadWhatChanged) {
    bakeAll();
    const bake::Report again = bakeAll();
    EXPECT_THAT(again.ran, IsEmpty());
    EXPECT_EQ(again.written, 0);

    // The scene knows the picture's size only, and that stays.
    source("shapes.inc", "template blob color\n  rect 2 2 12 12 fill={color}");
    // a.art reads the changed include and the sheet packs its new pixels. b.art reads neither, and
    // the scene is spared because a.png is still 16 by 16.
    EXPECT_THAT(bakeAll().ran, UnorderedElementsAre("a.art", "sheet pic/shared"));

    source("c.art", "sheet pic/shared\npicture c.png 4 4");
    // A new member changes the sheet, but the other members' own jobs need not run again.
    EXPECT_THAT(bakeAll().ran, UnorderedElementsAre("c.art", "sheet pic/shared"));
    EXPECT_THAT(output("pic/shared.plist"), HasSubstr("c.png"));
}

TEST_F(BakerTest, NoticesThatAPictureOfAnUnchangedSceneHasGone) {
    bakeAll();
    source("a.art", "");
    EXPECT_THAT(tryBake().errors, ElementsAre("content/s.scene:2: there is no picture \"a.png\""));
}

TEST_F(BakerTest, RemovesItsOwnStaleFilesAndRestoresDamagedOnes) {
    bakeAll();
    const std::string scene = output("S.csb");
    // Three files meet three fates: the damaged one is made again, the picture of the deleted
    // b.art is removed, and a file that no bake made is left alone.
    bake::writeFileAtomically(path("out/S.csb"), "damaged");
    bake::writeFileAtomically(path("out/notes.txt"), "not the baker's");
    std::filesystem::remove(path("content/b.art"));
    bakeAll();
    EXPECT_EQ(output("S.csb"), scene);
    EXPECT_FALSE(allOutputs().contains("ui/b.jpg"));
    EXPECT_EQ(output("notes.txt"), "not the baker's");
}

TEST_F(BakerTest, ASecondCheckoutTakesEverythingFromASharedCache) {
    options.sharedCache = path("cache");
    bakeAll();
    const auto first = allOutputs();
    // Both folders now have other paths, and still no job may run. What identifies a cached result
    // must therefore not depend on where the content or the output lies.
    std::filesystem::copy(options.content, path("checkout"), std::filesystem::copy_options::recursive);
    options.content = path("checkout");
    options.out = path("elsewhere");
    EXPECT_THAT(bakeAll().ran, IsEmpty());
    EXPECT_TRUE(allOutputs() == first);
}

TEST_F(BakerTest, OnlyLeavesOtherSourcesAloneUnlessALaterStageNeedsThem) {
    // b.art's sheet also holds a picture of a.art, so this first bake has to run a.art too, and
    // ui/n.png appears with it.
    options.only = "b.art";
    bakeAll();
    const std::string digits = output("ui/n.png");
    ASSERT_NE(digits, "");

    source("a.art", "sheet pic/shared\npicture a.png 16 16\ndigits ui/n.png 20 30");
    // The sheet's needs are already met by the earlier results, so the edit of a.art waits until
    // the filter is cleared.
    EXPECT_THAT(bakeAll().ran, IsEmpty());
    EXPECT_EQ(output("ui/n.png"), digits);
    options.only.clear();
    bakeAll();
    EXPECT_NE(output("ui/n.png"), digits);
}

TEST_F(BakerTest, AWrongSourceNamesItsLineAndChangesNoResource) {
    bakeAll();
    const auto before = allOutputs();
    // A valid source stands beside each wrong one. If new.json appeared in the output, the error
    // would not have held back the whole bake.
    source("good.table", "table new.json\n  a 1");
    const struct {
        const char *file, *text, *error;
    } cases[] = {
        {"x.art", "picture ok.png 4 4\npicture p.png 4 4\n  rect 0 0 4 4 fill=mauve",
         "x.art:3: \"mauve\" is not a colour"},
        {"x.art", "picture p.png 4 4\n  rect 0 0 4", "x.art:2: \"rect\" lacks argument 4"},
        {"x.art", "picture p.png 4 4\n  rect 0 0 4 4 fil=red", "x.art:2: \"rect\" has no attribute \"fil\""},
        {"x.art", "\npicture p.png 4 4\n  <rect", "x.art:2: the drawing's SVG is wrong"},
        {"x.art", "picture p.png 4 4\n  use p", "x.art:2: a symbol uses itself"},
        {"x.art", "alias p.png q\nalias q.png nothing", "x.art:2: there is no picture or symbol \"nothing\""},
        {"x.art", "include shapes.inc\npicture p.png 4 4\n  blob 7",
         "shapes.inc:2: \"7\" is not a colour (called from content/x.art:3)"},
        {"x.art", "animations x.dat\n  animation a\n    frame duration=0",
         "x.art:3: a frame lasts 1 unit or more"},
        {"x.art", "picture ../p.png 4 4", "x.art:1: \"../p.png\" is not a path inside the output folder"},
        {"x.art", "sheet pic/other\npicture a.png 4 4", "x.art: a.png is also made by a.art"},
        {"x.scene", "scene X.csb\n  file F Absent.csb", "x.scene:2: there is no file \"Absent.csb\""},
        {"x.scene", "scene X.csb\n  node N\n    animate scale 9:1 3:2",
         "x.scene:3: the keys are not in order"},
        {"x.scene", "scene X.csb\n  node N\n  node N\n    animate scale 0:1",
         "x.scene:3: an earlier node named N"},
        {"x.table", "table x.json\n  a 1\n  a 2", "x.table:3: the key \"a\" is given twice"},
        {"x.table", "table x.json\ntable x.json", "x.table:2: x.json is made twice"},
        {"x.particles", "particles x.plist picture=a.png lives=9",
         "x.particles:1: particles have no attribute"},
    };
    for (const auto& [file, text, error] : cases) {
        source(file, text);
        // ElementsAre with one matcher demands exactly one error, so a mistake must not set off
        // further messages.
        EXPECT_THAT(tryBake().errors, ElementsAre(HasSubstr(error)));
        EXPECT_TRUE(allOutputs() == before) << error;
        // Emptying the file keeps this mistake out of the next case, which may use a file of
        // another name.
        source(file, "");
    }
}

}  // namespace
