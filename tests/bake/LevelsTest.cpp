/*
 * Checks that level layouts become collision maps and missions, and that a layout the player could
 * not finish is refused. Each test adds its lines to the same two rooms, bakes the level and
 * searches one group of the map or the error. Layouts count in cells, and the map in pixels, 40 to
 * a cell. Correct layouts and errors both depend on the gap between the rooms, the sole way
 * through the wall.
 */
#include "tests/bake/BakeFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Two rooms with a gap in the wall between them.
const std::string kRooms = R"(map 30,14 wall
fill floor 1,2,14,11 16,2,13,11 15,5,1,4
start 3,7
award
)";
// The gate fills the gap at 15,5 exactly, so the hero reaches the exit at 25,7 only after the wave
// has opened the door. The wave holds 3 + 2 = 5 enemies.
const std::string kGuardedExit = R"(gate door 15,5,1,4
exit 25,7
wave 6,2,2,11 from=1,2,14,11 opens=door
  round boy*3 chef*2
)";

class Levels : public BakeFixture {
protected:
    Levels() {
        // The drawings are as small as the baker needs. The crate matters most: it is 60 high,
        // stands on a foot of 40 by 20 and gives cover.
        source("levels/scenery/all.svg", R"(<svg>
            <svg id="floor" viewBox="0 0 40 40"><rect width="40" height="40" fill="gray"/></svg>
            <svg id="wall" viewBox="0 0 40 40"><rect width="40" height="40" fill="red"/></svg>
            <svg id="exit-pad" viewBox="0 0 40 40"/>
            <svg id="switch-pad" viewBox="0 0 40 40"/>
            <svg id="crate" viewBox="0 -60 40 60" data-foot="40 20" data-cover="1"><circle r="9"/></svg>
        </svg>)");
        source("levels/yard.theme",
               "rim shadow\nrim corner\nrim slope\nfloor floor\npit hole texture=wall\nwall wall face=wall");
    }

    void layout(const std::string& lines) const { source("levels/yard/one.level", kRooms + lines); }
    /// The text of one object group of the baked map.
    std::string group(const std::string& name) const {
        // The closing quote and bracket are part of the search, so a name that merely begins with
        // this one does not match. A group that is absent gives an empty string.
        const std::string map = output("map/one.tmx");
        const size_t start = map.find("name=\"" + name + "\">");
        return start == std::string::npos ? "" : map.substr(start, map.find("</objectgroup>", start) - start);
    }
};

TEST_F(Levels, PitsStopWalkersAndCoverStopsShotsToo) {
    layout("fill hole 20,4,2,2\nput crate 10,10\nmissions survive");
    bakeAll();
    // The pit of 2 by 2 cells at 20,4 is 80 by 80 pixels at 800,160. For walkers it grows by 12 to
    // each side and by 6 above and below: 788,154 and 104 by 92.
    EXPECT_THAT(group("collide_people"), HasSubstr(R"(x="788" y="154" width="104" height="92")"));
    EXPECT_THAT(group("collide_bullet"), Not(HasSubstr(R"(x="800" y="160")")));

    // The crate's foot is centred on 400,400 and so reaches down to 410. The picture is 60 high
    // and starts at 350.
    EXPECT_THAT(group("buildlayer1"), HasSubstr(R"(x="380" y="350" width="40" height="60")"));
    // The foot of 40 by 20 at 380,390 grows by 7 on each side for walkers, which gives 373,383 and
    // 54 by 34. The shots' box keeps the foot's width of 40.
    EXPECT_THAT(group("collide_people"), HasSubstr(R"(x="373" y="383" width="54" height="34")"));
    EXPECT_THAT(group("collide_bullet"), HasSubstr(R"(x="380" y="364" width="40")"));
}

TEST_F(Levels, AKillMissionCountsOnlyTheWavesThatBarTheWay) {
    // The second wave opens no door, so its nine boys do not count and the mission asks for 5, not
    // 14.
    layout(kGuardedExit + "wave 2,10,2,2 from=1,2,14,11\n  round boy*9\nmissions kill escape");
    bakeAll();
    EXPECT_THAT(group("task"), HasSubstr(R"(value="kill"/><property name="num" value="5")"));
}

TEST_F(Levels, ALayoutThatCannotBePlayedThroughFails) {
    const std::pair<std::string, std::string> cases[] = {
        {"gate door 15,5,1,4\nexit 25,7\nmissions escape", "one.level:6: the hero cannot get to 25,7"},
        {"gate door 15,5,1,4\nswitch door 20,7\nmissions survive", "the hero cannot get to 20,7"},
        {"put crate 15,5,1,4 every=1,0.5\nexit 25,7\nmissions escape", "the hero cannot get to 25,7"},
        {"gate door 15,5,1,4\nwave 6,2,2,5 from=1,2,14,11 opens=door\n  round boy\nmissions survive",
         "without starting this wave"},
        {"wave 2,2,2,2 from=16,2,13,11\n  round boy\nmissions survive", "too few places have an open line"},
        {"wave 2,2,2,2 from=1,2,14,11\n  round boy@17,3\nmissions survive", "boy has no open line"},
        {"gate door 15,5,1,4 open=1\nwave 16,2,2,11 from=16,2,13,11 at=20,7 seals=door\n  round "
         "boy\nmissions survive",
         "would shut on the hero"},
        {kGuardedExit + "pickup collect 10,7\nmissions kill collect", "nothing for \"kill\" to count"},
        {"pickup collect 10,7\nwave 20,2,2,11 from=16,2,13,11\n  round boss_1\nmissions collect boss",
         "before \"collect\" is complete"},
        {"toxic 10,4 25,7\ncharge 10,7\nmissions blast", "out of reach of every charge"},
        {"fill wall 5,9,3,1\nmissions survive", "the wall at 5,9 must be 2 cells deep"},
        {"switch door 5,5\nmissions survive", "there is no gate \"door\""},
    };
    for (const auto& [lines, error] : cases) {
        // Each case overwrites the same level file, so no mistake is carried into the next one.
        layout(lines);
        EXPECT_THAT(tryBake().errors, ElementsAre(HasSubstr(error))) << lines;
    }
}

}  // namespace
