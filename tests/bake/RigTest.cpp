/*
 * Tests the rig: a figure of joints and shapes, posed and drawn into animation frames. bakeRig
 * feeds a text through the figure reader and the animator and returns the finished set, whose
 * pieces the tests compare by name, position and size. Pieces with the same name share a picture,
 * which is how reuse is checked. The facing test stops earlier and looks at the staged figure
 * without drawing it.
 */
#include <gmock/gmock.h>

#include "rig/Animator.h"
#include "rig/FigureReader.h"

namespace bake::rig {
namespace {

/// A ball with an arm on each side. The trunk is a layer, and carries a muzzle 20 points ahead of it.
const std::string kFigure = R"(joint trunk root 0,0,20 layer
joint arm trunk 12,0,0 pair
on trunk
  ball #ff0000 0,0,0 10
  muzzle 0,20,0
on arm
  limb #0000ff 0,0,0 0,0,-14 2
)";

AnimationSet bakeRig(const std::string& text) {
    const Lines lines = parseLines(text, "test.rig");
    FigureReader reader(lines);
    AnimationSet set("anim/test.dat");
    Animator animator(reader.figure(), set);
    for (const Line& line : lines) {
        // The figure reader gets each line first, and what it does not take goes to the animator,
        // which rejects unknown words. The animator draws from the reader's figure, so joints and
        // shapes must come before the frames that use them.
        if (!reader.read(line)) animator.read(line);
    }
    return set;
}

TEST(Rig, AFigurePointsExactlyAlongItsFacingOnTheScreen) {
    const Lines lines = parseLines(kFigure, "test.rig");
    FigureReader reader(lines);
    for (const Line& line : lines) reader.read(line);
    for (const float facing : {0.f, 22.5f, 135.f, 247.5f}) {
        const Staging staging = stage(reader.figure(), {}, {facing});
        // The muzzle lies straight ahead of the trunk, so the direction from the trunk's origin to
        // it must equal the facing.
        const Vec3 barrel = *staging.muzzle - staging.layerOrigins[1];
        // atan2 gives -112.5 degrees where the facing is 247.5. The remainder removes the full
        // turn between them, so only a real error is left.
        EXPECT_NEAR(std::remainder(std::atan2(barrel.y, barrel.x) - radians(facing), 2 * kPi), 0, 1e-3)
            << facing;
    }
}

TEST(Rig, ALayerIsDrawnAgainOnlyWhenItLooksDifferent) {
    // The arms are not layers, so they are drawn into the trunk's picture and a changed arm needs
    // a new one. The frames, counted from 0, are the plain figure, one raised by 3.3, one sunk by
    // 24, the wave, the mirrored wave, and the mirrored wave spelled out for the left arm.
    const AnimationSet set = bakeRig(kFigure + R"(pose wave armR=0,90,0
animation test
  frame 1
  frame 1 trunk.move=0,0,3.3
  frame 1 trunk.move=0,0,-24
  frame 1 wave
  frame 1 ~wave
  frame 1 armL=0,90,0
)");
    std::vector<Piece> trunks;
    for (const Frame& frame : set.animations()[0].frames) trunks.push_back(frame.pieces.at(0));
    EXPECT_EQ(trunks[1].name, trunks[0].name);
    // The lift of 3.3 moves the same picture by 3 whole steps, and up on the screen is a smaller
    // y.
    EXPECT_EQ(trunks[1].y, trunks[0].y - 3);
    // The trunk's centre goes from 20 to -4, so part of the ball is below the ground and is cut
    // off.
    EXPECT_LT(set.picture(trunks[2].name).height(), set.picture(trunks[0].name).height())
        << "sunk in the ground";
    EXPECT_NE(trunks[4].name, trunks[3].name);
    // Mirroring turns the right arm's pose into the left arm's, so frames 4 and 5 look the same
    // and share one picture.
    EXPECT_EQ(trunks[4].name, trunks[5].name);
}

TEST(Rig, ALaterLayerIsCutAwayWhereAnEarlierOneIsNearer) {
    // Only the gun's layer is put out, but the trunk still hides it. The small ball sits 14 ahead
    // of the trunk's ball of radius 10. Facing 270 it is the nearer one and gives a piece; in the
    // second frame it is wholly behind the trunk, and an empty layer gives no piece at all.
    const AnimationSet set = bakeRig(kFigure + R"(joint gun trunk 0,0,0 layer
on gun
  ball #00ff00 0,14,0 2
only gun
animation test
  frame 1 facing=270
  frame 1 facing=90 gun=-32
)");
    EXPECT_EQ(set.animations()[0].frames[0].pieces.size(), 1u);
    EXPECT_TRUE(set.animations()[0].frames[1].pieces.empty());
}

TEST(Rig, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"on tail", "test.rig:8: there is no joint \"tail\""},
        {"on arm\n  ball pink 0 1", "test.rig:9: there is no colour \"pink\""},
        {"on arm\n  ball #ffffff 0 0", "test.rig:9: the size \"0\" is not above 0"},
        {"on arm\n  ball #ffffff 0 1 glows", "test.rig:9: \"glows\" means nothing here"},
        {"animation a\n  frame 1 jump", "test.rig:9: there is no pose \"jump\""},
        {"animation a\n  frame 1 hit", "test.rig:9: no reach has been given for the blow"},
        {"animaton a", "test.rig:8: \"animaton\" means nothing in a rig"},
    };
    for (const auto& [text, message] : cases) {
        // The whole message is compared, so a change of wording in the rig's errors has to be
        // repeated here.
        EXPECT_THAT([&] { bakeRig(kFigure + text); }, testing::ThrowsMessage<Error>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace bake::rig
