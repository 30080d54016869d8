/*
 * Runs actions and timelines on nodes of a live scene and checks where a given number of frames
 * leaves them. A test starts actions, calls step() to pass frames, then reads the node or the
 * diary that callbacks write in. A frame is a sixtieth of a second, so 30 frames bring a
 * one-second action halfway. The timeline fixture first writes small scene files to load.
 */
#include <climits>

#include "actions/Actions.h"
#include "actions/Timeline.h"
#include "scene/ProgressSprite.h"
#include "tests/engine/EngineTest.h"
#include "widgets/SceneFile.h"

using namespace eng;

namespace {

struct ActionTest : EngineTest {
    Node* node = scene().add(Node::create());
};

TEST_F(ActionTest, ToActionsReadTheirStartLateAndMovesAddUp) {
    node->runAction(act::sequence(act::place({100, 0}), act::moveTo(1, {200, 0})));
    step(30);
    EXPECT_THAT(node->position(), IsAt(150, 0));
    node->runAction(act::moveBy(0.25f, {0, 30}));
    // BackOut overshoots before it settles: 20 of its 30 frames in, the scale is past 2, and it
    // ends on 2 exactly. The three moves overlap, so each must add its own share: x gets to 200
    // while y gathers 30 + 12 = 42.
    node->runAction(act::ease(Ease::BackOut, act::spawn(act::moveBy(0.5f, {0, 12}), act::scaleTo(0.5f, 2))));
    step(20);
    EXPECT_GT(node->scaleX(), 2);
    step(10);
    EXPECT_THAT(node->position(), IsAt(200, 42));
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(ActionTest, LeftOverTimeCarriesAcrossStepsAndRepeats) {
    // A frame is 16.67 ms: 4 go to the delay and 12.67 to moves of 1 ms and one point each. After
    // 60 frames x is 1000 - 4 = 996.
    node->runAction(act::sequence(act::delay(0), act::call(note("a")), act::delay(0.004f),
                                  act::call(note("b")),
                                  act::repeat(act::moveBy(0.001f, {1, 0}), INT_MAX - 1)));
    step();
    EXPECT_EQ(diary, "a b ");
    EXPECT_NEAR(node->x(), 12.67, 0.01);
    step(59);
    EXPECT_NEAR(node->x(), 996, 0.05);
}

TEST_F(ActionTest, AnEndlessInstantRunsOnceAFrame) {
    // An endless action that takes no time would hang the frame if it repeated until the time ran
    // out. The counted repeat does run both its rounds in one frame.
    node->runAction(act::forever(act::call(note("x"))));
    node->runAction(act::repeat(act::call(note("y")), 2));
    step(2);
    EXPECT_EQ(diary, "x y y x ");
}

TEST_F(ActionTest, StoppingEarlyStillRunsStop) {
    node->runAction(act::sequence(act::blink(1, 1), act::call(note("never"))), 7);
    step();
    EXPECT_FALSE(node->isVisible());
    node->stopActionByTag(7);
    EXPECT_TRUE(node->isVisible());
    step(90);
    EXPECT_EQ(diary, "");
}

TEST_F(ActionTest, RemovalFinishesTheMomentAndNothingAfterIt) {
    const WeakPtr<Node> watcher = node;
    // The call after removeSelf() takes no time, so it still runs; the delay ends the moment, and
    // neither the rest of this action nor the other one goes on.
    node->runAction(act::forever(act::sequence(act::removeSelf(), act::call(note("same moment")),
                                               act::delay(0.001f), act::call(note("later")))));
    node->runAction(act::call(note("other action")));
    step(2);
    EXPECT_EQ(diary, "same moment ");
    EXPECT_FALSE(watcher);
}

TEST_F(ActionTest, ProgressToRestartsAFullBar) {
    auto* bar = scene().add(make<ProgressSprite>());
    bar->setPercent(100);
    // A bar already at its goal starts again from 0, so 15 of 60 frames give 25.
    bar->runAction(act::progressTo(1, 100));
    step(15);
    EXPECT_NEAR(bar->percent(), 25, 0.01);
}

struct TimelineTest : EngineTest {
    TimelineTest() {
        write("star.csb", R"({"root": {"children": [{"name": "Star"}]},
            "timeline": {"duration": 10, "animations": {"tail": [6, 10]}, "tracks": [
                {"node": "Gone", "property": "rotation", "keys": [{"frame": 0, "value": 5}]},
                {"node": "Star", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [100, 0]}]},
                {"node": "Star", "property": "event", "keys": [{"frame": 0, "value": "start"}, {"frame": 3, "value": "three"},
                                                               {"frame": 10, "value": "end"}]}]}})");
        // Depth first, the Star inside First comes before the scene's own Star, which the tracks
        // must not pick.
        write("sky.csb", R"({"root": {"children": [{"type": "file", "file": "star.csb", "name": "First"},
                                                   {"type": "file", "file": "star.csb", "name": "Second"}, {"name": "Star"}]}})");
        sky = scene().add(loadScene("sky.csb"));
        first = sky->find("First")->find("Star");
        second = sky->find("Second")->find("Star");
    }

    RefPtr<Timeline> runOn(Node* node) {
        auto timeline = Timeline::load("star.csb");
        node->runAction(timeline);
        timeline->setEventHandler(
            [this](const FrameEvent& event) { diary += event.name + (event.node == first ? "1 " : "2 "); });
        return timeline;
    }

    Node *sky, *first, *second;
};

TEST_F(TimelineTest, InstancesAreIndependentAndFindTheFirstMatch) {
    runOn(sky)->play(false);
    const auto tail = runOn(sky->find("Second"));
    // One timeline frame passes per step: after two steps the first is at frame 2, x = 20, and the
    // tail, begun at 6, is at frame 8, x = 80.
    tail->playAnimation("tail", true);
    step(2);
    EXPECT_THAT(first->position(), IsAt(20, 0));
    EXPECT_THAT(second->position(), IsAt(80, 0));
    step(8);
    EXPECT_EQ(takeDiary(), "start1 three1 end2 end2 end1 ");
    tail->target()->stopAction(tail);
    step(20);
    EXPECT_EQ(diary, "");
    EXPECT_EQ(sky->actionCount(), 0);
}

TEST_F(TimelineTest, SkippedEventsFireOnce) {
    const auto timeline = runOn(sky);
    // The first step jumps from 0 to 7 and the next would pass 10, so the event at 3 falls between
    // steps and must still be sent.
    timeline->setSpeed(7);
    timeline->setLastFrameHandler(note("last"));
    timeline->play(false);
    step(5);
    EXPECT_EQ(diary, "start1 three1 end1 last ");
}

TEST_F(TimelineTest, AHeldFrameIsAppliedAtOnceAndOnlyOnce) {
    runOn(sky)->hold(5);
    EXPECT_THAT(first->position(), IsAt(50, 0));
    first->setPosition(1, 1);
    step(3);
    EXPECT_THAT(first->position(), IsAt(1, 1));
    EXPECT_EQ(sky->actionCount(), 0);
}

TEST_F(TimelineTest, AnEventMayRemoveTheAnimatedTree) {
    const auto timeline = runOn(sky);
    timeline->setSpeed(20);
    timeline->setEventHandler([&](const FrameEvent& event) {
        // The scene held the tree, yet event.node must outlive this call, and no later event may
        // follow.
        sky->removeFromParent();
        diary += event.node->name();
    });
    timeline->play(true);
    step(2);
    EXPECT_EQ(diary, "Star");
}

}  // namespace
