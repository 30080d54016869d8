// Trigger areas and the objects they work, played through the real stage.
#include "combat/Enemy.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "level/GameEventManager.h"
#include "level/MissionManager.h"
#include "level/QTMXTiledMap.h"
#include "level/biochemistry.h"
#include "level/door.h"
#include "level/mmNPC.h"
#include "level/tiedoor.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "tests/support/LevelTest.h"

using eng::Rect;
using eng::Vec2;

namespace {

// kSpot and kOtherSpot lie 400 points apart, and an area from around() reaches 40 points each way
// by default, so standing at one does not set off a default area at the other.
constexpr Vec2 kSpot{600, 400};
constexpr Vec2 kOtherSpot{1000, 400};
constexpr Vec2 kAway = FixtureMap::kHeroStart;
constexpr Rect kGate{1200, 600, 160, 80};

using TriggerAreas = LevelTest;

// The gate is the map's first colidegate object, and switches and waves name it colidegate1,
// whatever gatename it carries. An open of 0 starts it shut and 1 starts it open.
FixtureMap withGate(const char* name = "north", int open = 0) {
    return FixtureMap().add("colidegate", kGate, {{"gatename", name}, {"open", open}});
}
bool blocks(Vec2 point) {
    return live::map().isPointInCollides_People(point, true);
}
int& teachStep() {
    return GameWorld::shared()->m_nTeachingStep;
}
int hits() {
    return live::hero().getm_nHasGetHurtNum();
}
// At kOtherSpot the switch lies inside the 200-point lesson area, so the hero stands in both at
// once. A need of 1 makes the switch wait for a hold, while 0 works it at once.
FixtureMap tutorial() {
    return withGate("teachgate")
        .add("teachgatearea", around(kSpot), {{"name", "teachmovetarget"}})
        .add("teachgatearea", around(kOtherSpot, 200), {{"name", "teachgatearea1"}})
        .add("gateswitch", around(kOtherSpot), {{"gatename", "colidegate1"}, {"need", 1}});
}

TEST_F(TriggerAreas, TheMoveTargetEndsOnlyTheMoveLesson) {
    for (const auto& [before, after] :
         {std::pair{TeachStep::kMove, TeachStep::kFire}, {TeachStep::kResults, TeachStep::kResults}}) {
        play(tutorial());
        teachStep() = before;
        standAt(kSpot);
        EXPECT_EQ(teachStep(), after);
    }
}

TEST_F(TriggerAreas, TheGateLessonWaitsForItsStepAndEndsWithTheHold) {
    play(tutorial());
    const auto& gate = live::map().getm_pDoor().front();
    // The sign is found as the gate's last child, so a node added to the gate after it would be
    // watched in its place.
    const eng::Node* sign = gate->children().back();
    teachStep() = TeachStep::kFire;
    standAt(kOtherSpot);
    // Four seconds outlast the three-second hold, so a switch that ignored the lesson step would
    // have opened the gate by now.
    run(4);
    EXPECT_FALSE(sign->isVisible());
    EXPECT_TRUE(blocks(kGate.center()));

    teachStep() = TeachStep::kGate;
    // The hold counts from the change of step, not from the hero's arrival: 2.9 seconds leave the
    // gate shut, and 0.2 more open it.
    run(2.9f);
    EXPECT_TRUE(sign->isVisible());
    EXPECT_TRUE(live::hud().childByTag(kTagGateBar)->isVisible());
    EXPECT_TRUE(blocks(kGate.center()));
    run(0.2f);
    EXPECT_FALSE(blocks(kGate.center()));
    EXPECT_FALSE(sign->isVisible());
    EXPECT_FALSE(live::hud().childByTag(kTagGateBar)->isVisible());
    EXPECT_EQ(teachStep(), TeachStep::kSkill);
}

// The camera keeps the hero near the middle, which puts a gate 300 points to his right at the view's right
// edge and one that lies 240 points above him at its top. A gate out of sight keeps its sign.
TEST_F(TriggerAreas, TheGateSignStaysInsideTheViewWhileItsGateIsInSight) {
    play(tutorial());
    teachStep() = TeachStep::kGate;
    standAt(kOtherSpot);
    const eng::Node* sign = live::map().getm_pDoor().front()->children().back()->childByName("Sign");
    const Rect view(0, 0, 800, 480);
    for (const auto& [offset, inSight] : {std::pair{Vec2(300, 0), true},
                                          {Vec2(340, 40), true},
                                          {Vec2(0, 190), true},
                                          {Vec2(0, 400), false}}) {
        // For (0, 190) the gate's center comes out at y 240 + 190 = 430, inside the view's height
        // of 480; for (0, 400) it is 640 and out of sight.
        standAt(kGate.center() - offset);
        run(1);
        ASSERT_TRUE(sign->isShown());
        const Rect box = sign->toWorldTransform().apply(Rect({}, sign->size()));
        const Vec2 gate = live::map().toWorld(kGate.center());
        EXPECT_EQ(view.contains(gate), inSight) << gate.x << " " << gate.y;
        const bool inView = box.x > -0.01f && box.y > -0.01f && box.right() < 800.01f && box.top() < 480.01f;
        EXPECT_EQ(inView, inSight) << offset.x << " " << offset.y;
    }
}

TEST_F(TriggerAreas, AnInstantSwitchTogglesItsGateOnce) {
    play(withGate("north", 1).add("gateswitch", around(kSpot), {{"gatename", "colidegate1"}, {"need", 0}}));
    EXPECT_FALSE(blocks(kGate.center()));
    standAt(kSpot);
    // The extra step gives the switch another chance while the hero still stands on it; a second
    // toggle would open the gate again.
    step();
    EXPECT_TRUE(blocks(kGate.center()));
    EXPECT_TRUE(live::map().isPointInCollides_Bullet(kGate.center(), true));
}

// A switch that names no gate is valid: the level plays, the switch works nothing and stays, and the next
// switch in the same place still works its gate.
TEST_F(TriggerAreas, AnInstantSwitchWithNoGateStaysAndLetsTheNextSwitchWork) {
    play(withGate("north", 1)
             .add("gateswitch", around(kSpot), {{"gatename", "ghost"}, {"need", 0}})
             .add("gateswitch", around(kSpot), {{"gatename", "colidegate1"}, {"need", 0}}));
    standAt(kSpot);
    step();
    EXPECT_TRUE(blocks(kGate.center()));
    // A switch that has worked leaves the list, so the one entry left must be the ghost.
    ASSERT_EQ(live::stage().getm_pEventManger()->getm_vGateSwitchArea().size(), 1u);
    EXPECT_EQ(live::stage().getm_pEventManger()->getm_vGateSwitchArea()[0].gatename, "ghost");
}

TEST_F(TriggerAreas, WaterSlowsTheHeroWhileHeIsInIt) {
    play(FixtureMap().add("waterarea", around(kSpot)));
    const float dry = live::hero().getm_fWalkSpeed();
    // The area spans x from 560 to 640 and its edge counts as water: 640 slows the hero to three
    // quarters, and 641 gives him his full speed back.
    standAt(kSpot + Vec2(40, 40));
    EXPECT_FLOAT_EQ(live::hero().getm_fWalkSpeed(), dry * 0.75f);
    standAt(kSpot + Vec2(41, 40));
    EXPECT_FLOAT_EQ(live::hero().getm_fWalkSpeed(), dry);
}

TEST_F(TriggerAreas, AKeyWakesTheFirstSpikesThatItNames) {
    // The key lists b before a, but the map holds a before b. The spikes at kSpot wake and those
    // at kOtherSpot sleep on, so the map's order decides and one key wakes one trap.
    play(FixtureMap()
             .add("traps", around(kSpot), {{"objecttype", "dici"}, {"objectname", "a"}})
             .add("traps", around(kOtherSpot), {{"objecttype", "dici"}, {"objectname", "b"}})
             .add("trapkey", around({300, 700}), {{"trapname", "b,a"}}));
    standAt(kSpot);
    run(4);
    EXPECT_EQ(hits(), 0);

    standAt({300, 700});
    standAt(kOtherSpot);
    run(4);
    EXPECT_EQ(hits(), 0);
    standAt(kSpot);
    // The wait ends as the second hit lands, so health is read at two hits of 10 each, before a
    // third can count.
    ASSERT_TRUE(runUntil([] { return hits() == 2; }, 4));
    EXPECT_FLOAT_EQ(live::hero().getm_fHP(), live::hero().getm_fMaxHP() - 20);
}

TEST_F(TriggerAreas, AKeyThatNamesNoTrapStaysAndLetsTheNextKeyWork) {
    play(FixtureMap()
             .add("traps", around(kSpot), {{"objecttype", "dici"}, {"objectname", "a"}})
             .add("trapkey", around({300, 700}), {{"trapname", "ghost"}})
             .add("trapkey", around({300, 700}), {{"trapname", "a"}}));
    // Both keys lie at (300, 700), so one visit touches them together. If the ghost ended the
    // search, the spikes would stay asleep and the wait would run out.
    standAt({300, 700});
    standAt(kSpot);
    EXPECT_TRUE(runUntil([] { return hits() > 0; }, 4));
}

TEST_F(TriggerAreas, ALaserHurtsOnlyAlongItsBeam) {
    for (const auto& [direction, along] :
         {std::pair{1, Vec2(0, 1)}, {2, {0, -1}}, {3, {-1, 0}}, {4, {1, 0}}}) {
        SCOPED_TRACE(direction);
        // The key lies at the hero's starting place, so the laser is awake before he walks to it.
        play(FixtureMap()
                 .add("traps", around(kSpot, 40),
                      {{"objecttype", "laser"}, {"objectname", "l"}, {"direction", direction}})
                 .add("trapkey", around(kAway), {{"trapname", "l"}}));
        // For direction 4 the hero first stands at (450, 400), behind the laser, and must stay
        // unhurt; then at (750, 400), in the beam, where he is hurt again and again.
        standAt(kSpot - along * 150);
        run(3);
        EXPECT_EQ(hits(), 0);
        standAt(kSpot + along * 150);
        EXPECT_TRUE(runUntil([] { return hits() > 2; }, 5));
    }
}

TEST_F(TriggerAreas, AHintComesAFrameBeforeTheCameraLockWhichNeverClears) {
    // The room is exactly as large as the view, so a camera locked to it has one possible place:
    // the map moved by minus the room's origin.
    const Rect room{400, 200, 800, 480};
    play(FixtureMap().add("arrowshow", around(kSpot), {{"direction", "up"}}).add("bindinglocksight", room));
    const size_t children = live::map().children().size();
    standAt(kSpot);
    EXPECT_EQ(live::map().children().size(), children + 1);
    // The hint is already up, but the camera still centers the hero: (600 - 400, 400 - 240) puts
    // the map at (-200, -160).
    EXPECT_EQ(live::map().position(), Vec2(-200, -160));
    step();
    EXPECT_EQ(live::map().position(), -room.origin());
    standAt(kAway);
    EXPECT_EQ(live::map().position(), -room.origin());
}

TEST_F(TriggerAreas, ACameraEventPansAlongItsChainAndBack) {
    play(FixtureMap()
             .add("cameraevent", around(kSpot), {{"linkevent", "first"}})
             .add("camerachild", {1000, 500, 0, 0},
                  {{"name", "first"}, {"delaytime", 1}, {"linkevent", "second"}})
             .add("camerachild", {1590, 950, 0, 0}, {{"name", "second"}, {"delaytime", 1}}));
    const auto expectView = [](Vec2 position) {
        EXPECT_LT(live::map().position().distanceTo(position), 0.1f);
    };
    standAt(kSpot);
    run(1);
    expectView({-600, -260});
    run(1.5f);
    // Centering (1590, 950) would need (-1190, -710), but the camera stops at the map's edge, at
    // (-800, -480).
    expectView({-800, -480});
    EXPECT_TRUE(live::stage().m_bCameraActing);
    run(1.2f);
    expectView({-200, -160});
    EXPECT_FALSE(live::stage().m_bCameraActing);
}

TEST_F(TriggerAreas, AnArenaLocksUntilItsLastWaveIsDead) {
    const Rect fence{400, 300, 40, 200};
    // The wave area holds the names of what it works when it closes or ends. Its two waves are
    // told apart by the number after the area's name.
    play(withGate()
             .add("fence", fence)
             .add("lockkey", around(kSpot), {{"colidename", "fence"}})
             .add("camerachild", kGate, {{"name", "exit"}, {"delaytime", 0.5}})
             .add("direction", kGate, {{"direction", "up"}})
             .waveArea(around(kSpot), "arena",
                       {{"bindcolide", "fence"},
                        {"bindcamera", "exit"},
                        {"bindgate", "colidegate1"},
                        {"binddirection", "direction1"}})
             .spawn("arena1", "boy", {1500, 900})
             .spawn("arena1", "boy", {1500, 100}, {{"time", 1}})
             .spawn("arena2", "chef", {1500, 100}, {{"num", 3}}));
    const auto& enemies = live::enemies().getm_pEnemys();
    standAt(kSpot);
    run(0.9f);
    EXPECT_TRUE(blocks(fence.center()));
    EXPECT_EQ(enemies.size(), 1u);
    run(1.5f);
    ASSERT_EQ(enemies.size(), 2u);

    enemies.front()->kill();
    // A killed enemy may stay in the list for a while, so the size has to drop before the wait for
    // the second wave means anything.
    ASSERT_TRUE(runUntil([&] { return enemies.size() == 1; }, 5));
    run(0.5f);
    ASSERT_EQ(enemies.size(), 1u) << "the second wave waits for the last kill";
    killEnemies();
    ASSERT_TRUE(runUntil([&] { return enemies.size() == 3; }, 5));
    run(1.5f);
    EXPECT_TRUE(blocks(fence.center()) && blocks(kGate.center()));

    killEnemies();
    ASSERT_TRUE(runUntil([] { return live::stage().m_bCameraActing; }, 5));
    EXPECT_FALSE(blocks(fence.center()) || blocks(kGate.center()));
    EXPECT_TRUE(live::enemies().getm_pTempWaveManager().empty());
    run(0.7f);
    // The camera aims at the object's corner, not its middle: (1200, 600) gives (-800, -360),
    // where the center (1280, 640) would give a y of -400.
    EXPECT_LT(live::map().position().distanceTo({-800, -360}), 0.1f);
    EXPECT_TRUE(runUntil([] { return !live::stage().m_bCameraActing; }, 2));
}

TEST_F(TriggerAreas, C4NeedsSixUnbrokenSecondsAndItsBlastCountsTwoBarrels) {
    // The charge at (600, 400) has a barrel close by on each side, at x 460 and 680. The third, at
    // 1060, lies beyond the blast, so the near pair alone must make up the mission's two.
    const Rect ironDoor{520, 480, 160, 80}, barrel{460, 380, 48, 72};
    play(FixtureMap()
             .mission("c4", {{"num", 2}})
             .add("boomarea", around(kSpot), {{"myname", "charge"}})
             .add("tiedoor", ironDoor)
             .add("biochemistry", barrel)
             .add("biochemistry", barrel.moved({220, 0}))
             .add("biochemistry", barrel.moved({600, 0})));
    const Vec2 doorway{600, 500};
    standAt(kSpot);
    run(5.9f);
    // Leaving a tenth of a second early drops the hold. Had the 5.9 seconds been kept, the next
    // hold would end almost at once.
    standAt(kAway);
    EXPECT_FALSE(GameEventManager::getInstance()->isHolding());

    standAt(kSpot);
    run(5.9f);
    // Five more seconds would carry the hold far past six, so isHolding() staying true shows that
    // its clock stands still. After resumeAll(), 0.15 seconds bring it to 6.05.
    GameEventManager::getInstance()->pauseAll();
    run(5);
    EXPECT_TRUE(GameEventManager::getInstance()->isHolding());
    EXPECT_TRUE(blocks(doorway));
    GameEventManager::getInstance()->resumeAll();
    run(0.15f);
    EXPECT_FALSE(GameEventManager::getInstance()->isHolding());

    ASSERT_TRUE(runUntil([&] { return !blocks(doorway); }, 4));
    EXPECT_FLOAT_EQ(live::hero().getm_fHP(), live::hero().getm_fMaxHP() * 0.6f);
    EXPECT_TRUE(runUntil([] { return live::missions().getm_bMissionOver(); }, 2));
    EXPECT_FALSE(live::map().getm_pBiochemistry().back()->getm_bIsDead());
    EXPECT_TRUE(blocks(barrel.origin())) << "a wreck stays a wall";
}

TEST_F(TriggerAreas, TwoHostagesAreLedOutOneAfterTheOther) {
    const Vec2 safety{800, 700};
    play(FixtureMap()
             .mission("save", {{"num", 2}})
             .add("npcget", around(kSpot), {{"npcname", "ann"}})
             .add("npcget", around(kOtherSpot), {{"npcname", "bea"}})
             .add("npcsave", around(safety, 120)));
    const auto& hostages = live::map().getm_pNpc();
    standAt(kSpot);
    // The first hostage is still following, so this visit does not win the second one, and the
    // hero has to come back here later.
    standAt(kOtherSpot);
    run(3);
    EXPECT_LT(hostages[0]->position().distanceTo(kOtherSpot), 45);
    EXPECT_FALSE(hostages[1]->getm_bFollow());

    standAt(safety);
    // A saved hostage loses its parent but keeps its place in the list; otherwise index 0 would
    // now mean the other one.
    ASSERT_TRUE(runUntil([&] { return !hostages[0]->parent(); }, 6));
    EXPECT_EQ(live::missions().getm_nCurNum(), 1);
    standAt(kOtherSpot);
    standAt(safety);
    EXPECT_TRUE(runUntil([] { return live::missions().getm_bMissionOver(); }, 6));
}

TEST_F(TriggerAreas, ABreakableObjectTakesItsWallWithItAndAnUnknownOneHasNone) {
    play(FixtureMap()
             .add("collect", around(kSpot, 40), {{"objectname", "mbox"}, {"bindcolide", 1}})
             .add("collect", around(kOtherSpot, 40), {{"objectname", "piano"}, {"bindcolide", 1}}));
    EXPECT_TRUE(blocks(kSpot));
    EXPECT_FALSE(blocks(kOtherSpot));
    run(1);
    // The box counts among the enemies, so killEnemies() breaks it.
    killEnemies();
    EXPECT_TRUE(runUntil([] { return !blocks(kSpot); }, 2));
}

}  // namespace
