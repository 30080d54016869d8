// The map by itself: what it reads, its walls, its camera, and the files it refuses.
#include <gmock/gmock.h>

#include <set>

#include "core/Log.h"
#include "level/QTMXTiledMap.h"
#include "level/RayAlgorithm.h"
#include "state/GameWorld.h"
#include "tests/support/LevelTest.h"

using eng::Rect;
using eng::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LevelMap : public LevelTest {
protected:
    // Puts the file in place and reads it back through the normal loader. The result is null when
    // the map is refused.
    eng::RefPtr<QTMXTiledMap> load(const FixtureMap& file) { return QTMXTiledMap::create(install(file)); }
};

TEST_F(LevelMap, ReadsAreasByNumberAndDropPointsUpToAGap) {
    // Area 2 is written before area 1 to show that the number in the name decides the order, not
    // the place in the file.
    const auto map = load(FixtureMap()
                              .add("waterarea", {10, 20, 30, 40}, {{"name", "waterarea2"}})
                              .add("waterarea", {50, 60, 70, 80}, {{"name", "waterarea1"}})
                              .add("drop_point", {}, {{"drop_coins", 30}})
                              .add("drop_point", {})
                              .add("drop_point", {}, {{"name", "drop_4"}, {"add_hp", 50}})
                              .emptyGroup("dark"));
    ASSERT_TRUE(map);
    EXPECT_THAT(map->getWaterArea(), ElementsAre(Rect(50, 60, 70, 80), Rect(10, 20, 30, 40)));
    // The points are numbered 1, 2 and 4. Reading ends at the missing 3, so the fourth is left out
    // without a complaint.
    ASSERT_EQ(map->getm_pDropPoints().size(), 2u);
    EXPECT_EQ(map->getm_pDropPoints()[0].getm_pDropGood()->getm_nNum(), 30);
    // A point without goods keeps its place with a null, which leaves the numbers of the points
    // after it right.
    EXPECT_EQ(map->getm_pDropPoints()[1].getm_pDropGood(), nullptr);
    // The group "dark" has no objects: being there is enough.
    EXPECT_TRUE(map->getm_bDarkMode());
    EXPECT_EQ(map->getAwardValueMap(true).get("coin").asInt(), 20);
}

TEST_F(LevelMap, OnlyTheRewardModeStartsAtRandom) {
    const auto path =
        install(FixtureMap().add("hero", {1, 1, 0, 0}).add("hero", {2, 2, 0, 0}).add("hero", {3, 3, 0, 0}));
    const auto starts = [&] {
        std::set<float> seen;
        // If the four starts are equally likely, 60 draws miss one of them about once in eight
        // million runs. The set sorts what it has seen, so the order of the draws doesn't matter.
        for (int i = 0; i < 60; ++i) seen.insert(QTMXTiledMap::create(path)->getm_pHeroPos().x);
        return seen;
    };
    // 200 is the fixture's own start, which is used whenever the mode isn't the reward one.
    EXPECT_THAT(starts(), ElementsAre(200));
    GameWorld::shared()->m_bAwardMode = true;
    EXPECT_THAT(starts(), ElementsAre(1, 2, 3, 200));
}

TEST_F(LevelMap, WallsComeAndGoWithoutDisturbingEachOther) {
    // Gate and lock overlap between x 520 and 560 and y 400 and 480. The point (540, 420) lies in
    // both, and (540, 580) only in the lock, which lets the checks below tell them apart.
    const Rect fixed{40, 40, 40, 40}, gate{400, 400, 160, 80}, lock{520, 400, 40, 200};
    const auto map = load(FixtureMap().wall(fixed).add("pen", lock));
    // The corners belong to the wall, while a point one unit past the right edge is free.
    for (Vec2 onBorder : {Vec2(40, 40), Vec2(80, 80), Vec2(80, 40), Vec2(40, 80)}) {
        EXPECT_TRUE(map->isPointInCollides_People(onBorder, true));
    }
    EXPECT_FALSE(map->isPointInCollides_People({81, 60}, true));

    map->addThisRect(gate, true);
    map->LockArea("pen");
    // Raising the same area twice counts twice, so it takes two calls of eraseEntryBindArea to
    // bring it down.
    map->LockArea("pen");
    EXPECT_FALSE(map->isPointInCollides_People({420, 420}, false)) << "the plain list holds no gates";
    EXPECT_FALSE(map->isPointInCollides_Bullet({540, 580}, true)) << "shots pass a lock wall";
    // The line comes from the far corner and meets the lock first, yet the walls are listed as
    // fixed, gate, lock: callers can't take the first entry for the nearest. The lock raised twice
    // is listed once.
    EXPECT_THAT(map->getFromPointToPointCollides_People({1e6, 1e6}, {-1e6, -1e6}),
                ElementsAre(fixed, gate, lock));

    map->eraseEntryBindArea("pen");
    EXPECT_TRUE(map->isPointInCollides_People({540, 580}, true)) << "raised twice, dropped once";
    map->eraseEntryBindArea("pen");
    EXPECT_FALSE(map->isPointInCollides_People({540, 580}, true));
    // The gate still stands where the lock overlapped it, so dropping the lock took away only its
    // own wall.
    EXPECT_TRUE(map->isPointInCollides_People({540, 420}, true));

    map->eraseThisRect(gate, true);
    EXPECT_THAT(map->getFromPointToPointCollides_Bullet({0, 0}, {1600, 960}), ElementsAre(fixed));

    // Shots pass the lowest part of a gate: 25 units above its bottom edge the way is free, and 50
    // units above it is blocked.
    map->addThisRect({800, 400, 160, 80}, true);
    EXPECT_TRUE(map->isPointInCollides_Bullet({880, 450}, true));
    EXPECT_FALSE(map->isPointInCollides_Bullet({880, 425}, true))
        << "the muzzle of a hero at the gate's foot";
}

TEST_F(LevelMap, TheViewStaysInsideTheMapAndTheLock) {
    // The expected positions below are worked out for this view size, so it is set before any of
    // them is asked for.
    StageScene::winSize = {800, 480};
    const auto map = load(FixtureMap());
    EXPECT_EQ(map->heroPosToMapPos({100, 100}), Vec2(0, 0));
    // The map moves by half the view minus the hero: 400 - 800 is -400 and 240 - 480 is -240.
    EXPECT_EQ(map->heroPosToMapPos({800, 480}), Vec2(-400, -240));
    // 400 - 1500 would be -1100, but the map is 1600 wide and the view 800, so the shift ends at
    // -800. In the same way -660 ends at -480.
    EXPECT_EQ(map->heroPosToMapPos({1500, 900}), Vec2(-800, -480));
    map->lockSight({1000, 0, 600, 480});
    // The lock is as high as the view, so y has to stay at 0 even for a hero at 900.
    EXPECT_EQ(map->heroPosToMapPos({900, 900}), Vec2(-1000, 0));
    EXPECT_EQ(map->tileCoordForPosition({-5, 965}), Vec2(0, 0));
    // A map narrower than the view isn't centred: it is shifted by the whole difference, 800 -
    // 640.
    EXPECT_EQ(load(FixtureMap({640, 480}))->heroPosToMapPos({0, 0}), Vec2(160, 0));
}

TEST_F(LevelMap, SteeringIsStraightAndOffersADetour) {
    const auto map = load(FixtureMap().add("collide_people", {100, 0, 50, 100}));
    RayAlgorithm steering(map);
    Vec2 next;
    // Gives the straight line to the target even through the wall. The call also has to come
    // first, because getNextPoint() is handed neither the start nor the clearance of 20.
    steering.findPath({0, 50}, {200, 50}, next, RayAlgorithm::kWalker, 20);
    EXPECT_EQ(next, Vec2(200, 50));
    // The wall stops people only, so a shot has no need of a detour.
    EXPECT_FALSE(steering.getNextPoint({200, 50}, next, RayAlgorithm::kShot));
    EXPECT_TRUE(steering.getNextPoint({200, 50}, next, RayAlgorithm::kWalker));
    // The detour goes round the wall's lower left corner (100, 0), moved outwards by the
    // clearance: 100 - 20 and 0 - 20.
    EXPECT_EQ(next, Vec2(80, -20));
}

TEST_F(LevelMap, ABrokenFileIsRefusedWithItsNameAndTheObjectAtFault) {
    // A wave area with its one wave, sound as long as no binding is given. Any refusal is then due
    // to what the caller adds.
    const auto waves = [](eng::ValueMap bindings) {
        return FixtureMap().waveArea({}, "zone", std::move(bindings)).spawn("zone1", "boy", {9, 9});
    };
    // Each file has a single fault, paired with a part of the message it must cause. The number
    // 1e30 doesn't fit an int and is reported as the largest one, 2147483647, so it can't wrap
    // round to a value in range.
    const std::pair<FixtureMap, const char*> broken[] = {
        {FixtureMap().without("collide_bullet"), R"(the group "collide_bullet" is missing)"},
        {FixtureMap().emptyGroup("task"), R"(the group "task" is empty)"},
        {FixtureMap().add("waterarea", {}).add("waterarea", {}, {{"name", "pond"}}),
         R"(lacks the object "waterarea2")"},
        {FixtureMap().add("colidegate", {}, {{"open", 0}}), R"(colidegate1 lacks the property "gatename")"},
        {FixtureMap().add("lockkey", {}, {{"colidename", "wall7"}}),
         R"(lockkey1 names the wall group "wall7")"},
        {FixtureMap().add("gateswitch", {}, {{"gatename", "g"}, {"need", 1}}),
         R"(gateswitch1 names the colidegate object "g")"},
        {FixtureMap().add("trapkey", {}), R"(trapkey1 lacks the property "trapname")"},
        {FixtureMap().add("traps", {}, {{"objecttype", "laser"}, {"objectname", "l"}, {"direction", 5}}),
         "trap1 names the laser direction"},
        {FixtureMap().add("arrowshow", {}, {{"direction", "north"}}),
         R"(arrowshow1 names the direction "north")"},
        {FixtureMap().add("buildlayer1", {}, {{"filename", "no.png"}}), R"(build1 names the frame "no.png")"},
        {FixtureMap().add("camerachild", {}, {{"delaytime", 1}, {"linkevent", "camerachild1"}}),
         "with no end"},
        {FixtureMap().mission("dance", {}), R"(task1 names the mission type "dance")"},
        {FixtureMap().mission("kill", {{"num", 1}, {"type", "cat"}}), R"(task1 names the enemy "cat")"},
        {FixtureMap().waveArea({}, "zone"), R"(event_enemy1 names the wave group "zone1")"},
        {waves({}).emptyGroup("zone2"), R"(the wave "zone2" is empty)"},
        {waves({{"bindcamera", "c"}}), R"(event_enemy1 names the camerachild object "c")"},
        {waves({{"binddirection", "d"}}), R"(event_enemy1 names the direction object "d")"},
        {FixtureMap().waveArea({}, "zone").spawn("zone1", "boy", {9, 9}, {{"num", 1e30}}),
         "entry_time1 of zone1 sends 2147483647 enemies, not 0 to 500"},
    };
    // The helper's plain map must load, or the wave faults in the table would prove nothing.
    ASSERT_TRUE(load(waves({})));

    std::vector<std::string> lines;
    eng::setLogListener([&](std::string_view line) { lines.emplace_back(line); });
    for (const auto& [file, fault] : broken) {
        lines.clear();
        EXPECT_FALSE(load(file)) << fault;
        // The list has one matcher, so the refusal must log exactly one line, with both the file's
        // name and the fault in it.
        EXPECT_THAT(lines, ElementsAre(testing::AllOf(HasSubstr("map/1_1f.tmx: "), HasSubstr(fault))));
    }
    // The listener writes to a local vector by reference, so it has to be taken off before the
    // test returns.
    eng::setLogListener({});
}

TEST_F(LevelMap, TheLoaderTurnsBackFromABrokenFile) {
    install(FixtureMap().without("hero"));
    GameWorld& world = *GameWorld::shared();
    world.replaceToLoading();
    ASSERT_TRUE(runUntil([&] { return world.m_nCurSceneId == CurSceneId::LoadingMenus; }, 5));
    // The loader has to turn back before a stage exists, not after building one from a map that
    // was refused.
    EXPECT_EQ(StageScene::stageScene, nullptr);
}

}  // namespace
