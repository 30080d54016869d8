/*
 * Checks the contents of the baked files: sheets, animations, pictures, digit atlases, scenes and
 * tables. Most tests write a small source, bake it through the fixture and compare positions,
 * pixels or text with values worked out by hand. Sources measure in points and pictures in pixels,
 * two to a point, so many expected numbers are doubled. The packing test calls bake::pack
 * directly.
 */
#include "core/Sheet.h"
#include "tests/bake/BakeFixture.h"

namespace {

using FormatsTest = BakeFixture;
using testing::HasSubstr;

constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

// Looks for the frame's name first and for the key only after it, so values of earlier frames are
// passed over. The key must exist in that frame, or a later frame's value is read.
int frameValue(const std::string& sheet, const std::string& frame, const std::string& key) {
    const std::string start = "<key>" + key + "</key><integer>";
    return std::stoi(sheet.substr(sheet.find(start, sheet.find("<key>" + frame)) + start.size()));
}

// Gives the numbers as raw 32-bit values in the machine's byte order, to compare with the binary
// animation file.
std::string integers(std::initializer_list<int32_t> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(int32_t)};
}

TEST_F(FormatsTest, SheetFramesAreTrimmedAndIdenticalOnesShareTheirPixels) {
    source("a.art", R"(sheet s
picture one.png 20 10
  rect 3 2 4 5 fill=red
picture moved.png 8 8
  rect 0 0 4 5 fill=red
picture other.png 4 5
  rect 0 0 4 5 fill=blue)");
    bakeAll();
    const std::string sheet = output("s.plist");
    // The 4 by 5 rectangle at 3,2 becomes 8 by 10 pixels at 6,4 once the empty margin is trimmed,
    // while the source size stays 20 by 10 points, or 40 by 20 pixels.
    const std::map<std::string, int> expected = {{"width", 8}, {"height", 10},      {"left", 6},
                                                 {"top", 4},   {"sourceWidth", 40}, {"sourceHeight", 20}};
    for (const auto& [key, value] : expected) EXPECT_EQ(frameValue(sheet, "one.png", key), value) << key;

    const auto cornerOf = [&](const char* name) {
        return std::pair(frameValue(sheet, name, "x"), frameValue(sheet, name, "y"));
    };
    // Trimmed, both hold the same red 8 by 10 pixels, so one place in the sheet serves them
    // although their original offsets differ.
    EXPECT_EQ(cornerOf("one.png"), cornerOf("moved.png"));
    const bake::Image texture = picture("s.png");
    for (const auto& [name, color] : {std::pair("one.png", kRed), std::pair("other.png", kBlue)}) {
        const auto [x, y] = cornerOf(name);
        // x + 7 and y + 9 is the last pixel of an 8 by 10 frame. The next check looks one pixel
        // outside the opposite corner, where the edge colour must be repeated.
        EXPECT_EQ(texture.at(x + 7, y + 9), color);
        EXPECT_EQ(texture.at(x - 1, y - 1), color) << "smooth scaling would fade the edge";
    }
}

TEST(Packing, KeepsBoxesApartAndInside) {
    std::vector<bake::Box> boxes;
    // The sizes run from 2 to 91 wide and from 2 to 71 high, in mixed order.
    for (int i = 0; i < 200; ++i) boxes.push_back({0, 0, 2 + i * 37 % 90, 2 + i * 53 % 70});
    const bake::Box whole = bake::pack(boxes);
    bake::Image used(whole.width, whole.height);
    for (const bake::Box& box : boxes) {
        // Each box is grown by one pixel on each side. Requiring the grown boxes to stay inside
        // and apart leaves a rim of its own around each frame.
        const bake::Box rim = {box.x - 1, box.y - 1, box.width + 2, box.height + 2};
        ASSERT_EQ(whole.united(rim), whole);
        // The image serves as a counter per pixel: the old value must be 0, so a second box on the
        // same pixel fails at once.
        for (int i = 0; i < rim.width * rim.height; ++i)
            ASSERT_EQ(used.at(rim.x + i % rim.width, rim.y + i / rim.width)++, 0u);
    }
    std::vector<bake::Box> tooMany(5, {0, 0, 2040, 2040});
    EXPECT_THROW(bake::pack(tooMany), std::runtime_error);
}

TEST_F(FormatsTest, BothAnimationFormsHoldPiecesFlagsAndBoxes) {
    source("a.art", R"(for file in anim/d.dat anim/x.xml
  animations {file} green=-5,-9,10,9
    animation hit duration=3
      frame flag=2 red=1,2,3,4
        rect -4 -10 8 6 fill=red)");
    bakeAll();
    // Each text follows its length: 1 before "d", 3 before "hit" and 3 before "d#0". Between the
    // last two stand the duration 3 and the flag 2. After the piece's name come its offset -4,-10,
    // two zeros for flip and rotation, and then the red and the green box.
    EXPECT_THAT(output("anim/d.dat"),
                testing::EndsWith(integers({1}) + "d" + integers({1, 3}) + "hit" + integers({1, 3, 2, 1, 3}) +
                                  "d#0" + integers({-4, -10, 0, 0, 1, 2, 3, 4, -5, -9, 10, 9})));
    EXPECT_THAT(output("anim/x.xml"), HasSubstr(R"(<frame duration="3" flag="2">
   <module name="x#0" x="-4" y="-10" flip="0" rotate="0"/>
   <red_rect x="1" y="2" width="3" height="4"/>
   <green_rect x="-5" y="-9" width="10" height="9"/>)"));
    EXPECT_EQ(frameValue(output("anim/d.plist"), "d#0", "sourceWidth"), 16);
}

TEST_F(FormatsTest, EveryEffectLeavesTheDrawingVisibleAndAliasesFindTheKit) {
    source("art/kit/dot.art", "picture kit/dot.png 20 20\n  circle 10 10 4 fill=red");
    source("a.art", R"(alias big.png kit/dot scale=2
alias fitted.png kit/dot 60 20
alias outlined.png kit/dot outline=3 ink=blue
alias glowing.png kit/dot glow=4,blue shadow=2
alias grey.png kit/dot grey=1)");
    bakeAll();
    // The dot spans 6 to 14 points, which is 12 to 28 pixels, and scale 2 makes that 24 to 56: a
    // box at 24 that is 32 wide.
    EXPECT_EQ(picture("big.png").visibleBounds(), (bake::Box{24, 24, 32, 32}));
    // The height of 20 points allows no enlargement, so the dot keeps its 16 pixels and is centred
    // in 120 by 40: 60 - 8 = 52 and 20 - 8 = 12.
    EXPECT_EQ(picture("fitted.png").visibleBounds(), (bake::Box{52, 12, 16, 16}));
    EXPECT_EQ(picture("outlined.png").at(20, 20), kRed);
    // The dot's radius is 8 pixels around 20,20. A point 11 pixels out is past the red and within
    // the outline of 3 points, or 6 pixels.
    EXPECT_EQ(picture("outlined.png").at(31, 20), kBlue);
    EXPECT_EQ(picture("glowing.png").at(20, 20), kRed);
    EXPECT_NE(picture("glowing.png").at(30, 20), 0u);
    EXPECT_EQ(picture("grey.png").at(20, 20), 0xff363636);
}

TEST_F(FormatsTest, EachDigitFillsItsOwnCell) {
    source("a.art", "for w,h in 9 24 30 14\n  digits n{w}.png {w} {h}");
    bakeAll();
    for (const int width : {9, 30}) {
        const bake::Image atlas = picture("n" + std::to_string(width) + ".png");
        const int cell = width * bake::kPixelsPerPoint;
        // The atlas has eleven cells. The loop below checks the ten digits in the first ten.
        ASSERT_EQ(atlas.width(), 11 * cell);
        for (int digit = 0; digit < 10; ++digit) {
            const bake::Box ink = atlas.cropped({digit * cell, 0, cell, atlas.height()}).visibleBounds();
            EXPECT_GT(ink.height, atlas.height() / 2);
            // The left column of each cell must stay less than half opaque, so that a digit does
            // not run into its neighbour's cell.
            for (int y = 0; y < atlas.height(); ++y)
                ASSERT_LT(atlas.at(digit * cell, y) >> 24, 128u) << digit;
        }
    }
}

TEST_F(FormatsTest, ScenesTakeSlicesCellsAndPressedLooksFromTheirPictures) {
    source("a.art", "picture b.png 10 10 slice=3\npicture b_pressed.png 10 10\ndigits n.png 8 12");
    // The button is 100 by 40, so 100%-10 and 50% give the position 90,20. The atlas has no name
    // of its own, and since the animation must refer to its node, it is called animated1. The last
    // key, at 30, sets the duration.
    source("s.scene", R"(scene S.csb
  button Go b.png 5 6 size=100,40
    atlas - n.png 100%-10 50% text=12
      animate opacity 0:0:quadOut 30:255)");
    bakeAll();
    for (const char* expected :
         {R"("slice":[3,3,3,3],"pressed":"b_pressed.png","name":"Go")", R"("position":[90,20],"text":"12")",
          R"("cell":[8,12],"first":"0","name":"animated1")", R"("duration":30)",
          R"({"node":"animated1","property":"opacity")", R"({"frame":0,"value":0,"ease":"quadOut"})"}) {
        EXPECT_THAT(output("S.csb"), HasSubstr(expected));
    }
}

TEST_F(FormatsTest, TablesKeepTypesAndEscapeText) {
    // The leading quote keeps '3 a text, where 1 and 2.5 become numbers. The line break is escaped
    // in JSON but stays a real one in the property list.
    source("t.table", R"(for file in t.json t.plist
  table {file}
    - 1 2.5 '3 "a \"<b>\"\n")");
    bakeAll();
    EXPECT_EQ(output("t.json"), "[\n [1,2.5,\"3\",\"a \\\"<b>\\\"\\u000a\"]]\n");
    for (const char* expected : {"<integer>1<", "<real>2.5<", "<string>3<", "a &quot;&lt;b&gt;&quot;\n<"}) {
        EXPECT_THAT(output("t.plist"), HasSubstr(expected));
    }
}

}  // namespace
