/*
 * Checks the stateless helpers of Tools and depth against tables of inputs and expected results:
 * names, boxes, volleys, turns, drop curves, depths, parsing and wrapped labels. Helpers that draw
 * random numbers are given ranges that leave one answer, or are compared only on the part that is
 * not random.
 */
#include "extension/utils/Tools.h"

#include <gmock/gmock.h>

#include <climits>

#include "extension/utils/Depth.h"
#include "scene/Label.h"
#include "tests/support/ScratchTest.h"

namespace {

using eng::Vec2;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using ToolsTest = ScratchTest;

std::vector<float> heightsOf(const std::vector<Vec2>& points) {
    std::vector<float> heights;
    for (const Vec2 point : points) heights.push_back(point.y);
    return heights;
}

// Pointwise also requires equal lengths, so a missing or extra point fails too.
auto areNear(std::vector<float> values) {
    return Pointwise(FloatNear(1e-3f), values);
}

TEST_F(ToolsTest, AnimationNamesFollowStateFacingAndGun) {
    struct Case {
        int gun, state, facing;
        const char *body, *held;
    };
    // States 0 and 2 share the standing body and 1 and 3 the walking one, while 2 and 3 add "fire"
    // to the gun's name. State 4 has no body animation: EXPECT_STREQ accepts null only against
    // null.
    for (const Case& c :
         {Case{9, 0, 0, "stand_up", "sq_up"}, Case{4, 3, 11, "walk_zxia3", "sdq_fire_zx3"},
          Case{0, 2, 16, "stand_yshang1", "jtl_fire_ys1"}, Case{7, 4, 2, nullptr, "rpg_left"},
          Case{13, 1, 14, "walk_yshang3", "sdq_ys3"}, Case{17, 0, 13, "stand_zxia1", "sdq_zx1"},
          Case{16, 1, 17, "walk_yxia1", "jq_yx1"}, Case{18, 0, 8, "stand_zshang1", "jjq_zs1"}}) {
        const ActionState_Hero state{c.state};
        EXPECT_STREQ(Tools::getHeroAnimNameFromStateADir(state, EightDirection{c.facing}), c.body);
        EXPECT_STREQ(Tools::getGunAnimName(GunType{c.gun}, state, EightDirection{c.facing}), c.held);
    }
}

TEST_F(ToolsTest, AFrameBoxIsScaledAndMirroredAboutItsNode) {
    const auto node = eng::Node::create();
    node->setPosition(100, 50);
    // Mirroring turns the local span 10..30 into -30..-10, which the node's x of 100 moves to
    // 70..90; the width stays positive.
    EXPECT_EQ(Tools::getRectFromQelAnim({10, 0, 20, 40}, node, -1, 1), eng::Rect(70, 50, 20, 40));
    EXPECT_EQ(Tools::getRectFromQelAnim({10, 0, 20, 40}, node, 2, -2), eng::Rect(120, -30, 40, 80));
}

TEST_F(ToolsTest, VolleysRunFromLeftToRight) {
    EXPECT_THAT(heightsOf(Tools::createOrderPointFromStartPos({}, 0, 3, 5)), areNear({5, 0, -5}));
    // An even count leaves the centre line empty: two points on each side, at one and two
    // spacings.
    EXPECT_THAT(heightsOf(Tools::createOrderPointFromStartPos({}, 0, 4, 2)), areNear({4, 2, -2, -4}));
    const auto across = Tools::createRandomPointFromEndPos({}, {10, 0}, 5, 3);
    EXPECT_THAT(heightsOf(across), areNear({3, 6, 0, -3, -6}));
    EXPECT_FLOAT_EQ(across[2].x, 400);
}

TEST_F(ToolsTest, TurnsTakeTheShortWayRound) {
    struct Case {
        float current, wanted, step, result;
    };
    // From 350 to 10 the way is 20 degrees up through 360, so a step of 30 stops at the target.
    // Exact half turns go upward, and a result may be negative, as in 10 to -10.
    for (const Case& c :
         {Case{350, 10, 5, 355}, Case{350, 10, 30, 10}, Case{10, 350, 30, -10}, Case{20, 10, 30, 10},
          Case{0, 180, 5, 5}, Case{180, 0, 5, 185}, Case{-10, -10, 5, 350}}) {
        EXPECT_EQ(Tools::getNextTendDegreesCurToWill_180(c.current, c.wanted, c.step), c.result) << c.current;
    }
}

TEST_F(ToolsTest, DropsArcTowardTheirEndAndSurviveEmptyRanges) {
    Vec2 first, second;
    Tools::createTwoBezierPoint_dropGoods({100, 100}, {60, 60}, first, second);
    EXPECT_THAT((std::vector{first, second}), ElementsAre(Vec2(90, 220), Vec2(80, 220)));
    Tools::createTwoBezierPoint_dropGoods({100, 100}, {140, 140}, first, second);
    EXPECT_THAT((std::vector{first, second}), ElementsAre(Vec2(120, 220), Vec2(130, 220)));

    // Sizes below one leave nothing to draw from, and x loses its fraction.
    EXPECT_EQ(Tools::createARandomPointInRect({7.5f, 9, 0.5f, 0}), Vec2(7, 9));
    EXPECT_NEAR(Tools::createARandomPointInCircle({}, 0.9f, 15).length(), 15, 1e-3);
}

TEST_F(ToolsTest, DepthsSaturateNearAndBelowTheMapsEdge) {
    EXPECT_EQ(depth::at(100.9f), INT_MAX - 100);
    EXPECT_EQ(depth::at(-3), INT_MAX);
    EXPECT_EQ(depth::at(5, 10'000), INT_MAX - 10'005);
    EXPECT_EQ(depth::ofEffect(10), INT_MAX);
    // Floats just below 2^31 lie 128 apart, so 200 below rounds to 256 below; 10 below rounds to
    // 2^31 itself and is clamped to INT_MAX.
    EXPECT_EQ(depth::ofEffect(200), 2147483392);
}

TEST_F(ToolsTest, NamesSplitIntoPartsAndNumbers) {
    EXPECT_THAT(Tools::split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Tools::split("ab", ""), ElementsAre("ab"));
    // An expected -1 means failure: the call returns false and leaves number as it was.
    for (const auto& [name, expected] :
         {std::pair("drop_12", 12), {"12", 12}, {"drop_point", 0}, {"drop_", -1}, {"", -1}}) {
        int number = -1;
        EXPECT_EQ(Tools::getCharLastNum(name, "drop_", number), expected >= 0);
        EXPECT_EQ(number, expected) << name;
    }
    EXPECT_EQ(Tools::getSecondSplit_OfChar("sq_fire_up"), "fire_up");
    EXPECT_EQ(Tools::getSecondSplit_OfChar("name"), "name");
    EXPECT_EQ(Tools::str2num(" -99999999999x"), INT_MIN);
    EXPECT_EQ(Tools::getLeastNumOfFloutDecimalCount(0.125f), 3);
}

TEST_F(ToolsTest, ALabelPerCharacterWrapsAndSurvivesACutText) {
    const float width = eng::Label::create("a", "text", 20)->size().width;
    // Two characters fit in 2.5 widths and the third wraps. The first label is the parent of the
    // other two, and the cut three-byte character at the end adds none.
    const auto first =
        Tools::horizontalSpacingANDverticalSpacing("aaa\xe4\xb8", "text", 20, 0, 4, 2.5f * width);
    ASSERT_EQ(first->children().size(), 2u);
    EXPECT_EQ(first->children()[0]->x(), width);
    EXPECT_LT(first->children()[1]->y(), 0);
    EXPECT_FALSE(Tools::horizontalSpacingANDverticalSpacing("", "text", 20, 0, 0, 100));
}

}  // namespace
