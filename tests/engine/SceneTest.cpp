/*
 * Checks the life of nodes in the scene tree: when callbacks, timers and actions run, what stops
 * them, how scenes are exchanged and how coordinates are converted. A probe node counts its
 * updates and hands its callbacks to functions a test can replace, many of which write to the
 * fixture's diary. A test then moves time on with step() and compares the diary, in which the
 * order of the entries matters as much as their number.
 */
#include <climits>

#include "actions/Actions.h"
#include "scene/Transition.h"
#include "tests/engine/EngineTest.h"

using namespace eng;

namespace {

/// A node whose callbacks a test fills in.
struct Probe : Scene {
    std::function<void()> entered = [] {}, arrived = [] {}, exited = [] {}, updated = [] {};
    int updates = 0;

    Probe() { scheduleUpdate(); }
    void onEnter() override { entered(); }
    void onEnterFinished() override { arrived(); }
    void onExit() override { exited(); }
    void update(float) override {
        // The count goes up after the handler, which therefore sees the updates finished before.
        // It also means the node is touched after its handler returns, so it must still exist even
        // if the handler removed it.
        updated();
        ++updates;
    }
};

struct SceneTest : EngineTest {
    RefPtr<Probe> probe(const std::string& name) {
        auto node = make<Probe>();
        node->entered = note(name + ".enter");
        node->arrived = note(name + ".arrive");
        node->exited = note(name + ".exit");
        return node;
    }
};

TEST_F(SceneTest, ANodeOutlivesTheHandlerThatRemovesIt) {
    const int before = Ref::liveObjects();
    Probe* first = scene().add(make<Probe>());
    Probe* second = scene().add(make<Probe>());
    first->updated = [=, this] {
        // Removes the very node whose update is running, and the one next in line. Both must still
        // be there when the handler goes on, and the second must miss its update in this step.
        scene().removeAllChildren();
        EXPECT_EQ(second->updates, 0);
        // New nodes would soon take over memory freed too early. They must not be updated until a
        // later step either, so the diary stays empty.
        for (int i = 0; i < 100; ++i) scene().add(make<Probe>())->updated = note("late");
    };
    step();
    EXPECT_EQ(diary, "");
    scene().removeAllChildren();
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(SceneTest, ADyingNodeOrphansItsChildren) {
    const auto child = Node::create();
    auto parent = Node::create();
    const WeakPtr<Node> watcher = parent;
    parent->addChild(child);
    // A running action must not keep its node alive: reset() gives up the last reference and the
    // weak pointer has to become empty.
    parent->runAction(act::sequence(act::blink(1, 2), act::hide()));
    parent.reset();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_FALSE(watcher);
}

TEST_F(SceneTest, WorkWaitsOffSceneAndOnlyCleanUpEndsIt) {
    const auto node = make<Probe>();
    node->runAction(act::moveBy(1, {60, 0}));
    node->schedule("tick", 0, note("tick"));
    node->setVisible(false);
    // Runs one frame, then checks that three kinds of work have done the same number of frames:
    // the update, the action, which moves 60 units in 60 frames, and the timer, which leaves one
    // space in the diary each time.
    const auto expectFrames = [&](int frames) {
        step();
        EXPECT_EQ(node->updates, frames);
        EXPECT_THAT(node->position(), IsAt(frames, 0));
        EXPECT_EQ(std::ranges::count(diary, ' '), frames);
    };
    expectFrames(0);
    scene().addChild(node);
    expectFrames(1);
    // Taking a node out without cleaning up only suspends its work, which goes on from the same
    // point once it is back.
    node->removeFromParent(false);
    expectFrames(1);
    scene().addChild(node);
    expectFrames(2);
    node->pause();
    // Pauses are not counted: a single resume() below undoes both. A child added to a paused node
    // runs all the same.
    node->pause();
    const Probe* child = node->add(make<Probe>());
    expectFrames(2);
    EXPECT_EQ(child->updates, 1);
    node->resume();
    expectFrames(3);
    // With true the work is ended for good, so adding the node again brings nothing back.
    node->removeFromParent(true);
    scene().addChild(node);
    expectFrames(3);
}

TEST_F(SceneTest, TimersRebindThemselvesAndFollowTheTimeScale) {
    Scheduler& scheduler = director.scheduler();
    const int owner = 0;
    // The string is too long to be stored inside the object itself, and it is read after the timer
    // has been replaced under its own name. The running function must therefore be kept until it
    // returns.
    scheduler.schedule(&owner, "hold", 0.5f, [&, text = std::string(40, 'x')](float dt) {
        scheduler.schedule(&owner, "hold", 0.1f, [&](float) {
            // Here the timer removes itself while it runs, which also makes it fire only once.
            scheduler.unscheduleAll(&owner);
            diary += "second";
        });
        EXPECT_NEAR(dt, 0.5, 0.001);
        diary += text.substr(0, 1);
    });
    scene().runAction(act::moveBy(1, {60, 0}));
    // At half speed, 60 frames are half a second of scheduler time, so the timer fires on the 60th
    // and the action has covered 30 of its 60 units.
    scheduler.setTimeScale(0.5f);
    step(59);
    EXPECT_EQ(diary, "");
    step();
    EXPECT_EQ(diary, "x");
    EXPECT_THAT(scene().position(), IsAt(30, 0));
    step(60);
    EXPECT_EQ(diary, "xsecond");
}

TEST_F(SceneTest, EnterAndExitFireOnceWhileSiblingsComeAndGo) {
    const auto root = make<Probe>();
    const auto a = probe("a"), b = probe("b"), c = probe("c"), late = probe("late");
    root->addChild(a);
    root->addChild(b);
    // The new child is added while its parent is entering its children, so it enters at once and
    // must not be entered a second time by the loop. Neither handler of the first node writes to
    // the diary, as both are replaced.
    a->entered = [&] { root->addChild(c); };
    a->exited = [&] {
        EXPECT_EQ(a->parent(), root.get());
        b->removeFromParent();
        a->removeFromParent();
        // The parent is already leaving, so a child added now neither enters nor exits.
        root->addChild(late);
    };
    scene().addChild(root);
    EXPECT_EQ(takeDiary(), "c.enter b.enter a.arrive b.arrive c.arrive ");
    root->removeFromParent();
    EXPECT_EQ(takeDiary(), "b.exit c.exit ");
}

TEST_F(SceneTest, ScenesChangeBetweenFramesAndOneAtATime) {
    const auto a = probe("a"), b = probe("b"), c = probe("c");
    director.replaceScene(a);
    EXPECT_EQ(diary, "");
    step();
    EXPECT_EQ(takeDiary(), "a.enter a.arrive ");

    TouchListener* listener = b->listenToTouches(true);
    listener->onBegan = [](const Touch&) { return ADD_FAILURE(), true; };
    director.replaceScene(Transition::fade(1, b));
    // A change is made at the end of a step, after the updates. The old scene thus has all 11
    // updates and the new one 10, and both run while the fade lasts.
    step(11);
    // A touch during a transition must reach no scene; the listener would fail the test.
    tap({});
    EXPECT_EQ(takeDiary(), "b.enter ");
    EXPECT_EQ(a->updates, 11);
    EXPECT_EQ(b->updates, 10);

    director.replaceScene(Transition::fade(0.5f, c));
    EXPECT_THAT(logged, testing::HasSubstr("a scene change is under way"));
    // With the 11 before, these make 61 steps: one to start the fade and 60 to finish it. The
    // second request was refused and leaves no trace in the diary.
    step(50);
    EXPECT_EQ(takeDiary(), "a.exit b.arrive ");
    director.replaceScene(Transition::fade(0.5f, c));
    step(31);
    EXPECT_EQ(takeDiary(), "c.enter b.exit c.arrive ");

    director.pushScene(a);
    step();
    const int before = c->updates;
    director.popScene();
    // The first step still belongs to the scene on top, which is taken off at its end; the one
    // below then gets a single update.
    step(2);
    EXPECT_EQ(takeDiary(), "c.exit a.enter a.arrive a.exit c.enter c.arrive ");
    EXPECT_EQ(c->updates, before + 1);
}

TEST_F(SceneTest, DepthSpansAllIntegersAndTiesKeepTheirOrder) {
    // Subtracting such depths from each other would overflow, so they can only be sorted by
    // comparing.
    for (const auto& [name, depth] :
         {std::pair{"a", INT_MAX}, {"b", INT_MIN}, {"c", 5}, {"d", INT_MAX}, {"e", 0}}) {
        scene().add(Node::create(), depth)->setName(name);
    }
    // Among equal depths the order of adding counts, not that of the change, so this node lands
    // between the two added before and after it.
    scene().find("c")->setDepth(INT_MAX);
    step();
    for (const auto& child : scene().children()) diary += child->name();
    EXPECT_EQ(diary, "beacd");
}

TEST_F(SceneTest, Transforms) {
    Node* node = scene().add(Node::create());
    node->setPosition(100, 100);
    node->setAnchor({1, 1});
    // More than a full turn is kept as given and acts like 90 degrees clockwise. The point (10, 0)
    // is scaled to (-20, 0), turned to (0, 20) and moved to (100, 120).
    node->setRotation(450);
    node->setScale(-2, 1);
    EXPECT_EQ(node->rotation(), 450);
    EXPECT_THAT(node->toWorld({10, 0}), IsAt(100, 120));
    EXPECT_THAT(node->toLocal({100, 120}), IsAt(10, 0));

    Layer* layer = scene().add(Layer::create());
    layer->setPosition(10, 0);
    layer->setScale(0.5f);
    // A layer is placed by its lower left corner but scaled about its centre: at half size, the
    // corner of 800 x 480 moves in by (200, 120), and the position adds 10.
    EXPECT_THAT(layer->toWorld({}), IsAt(210, 120));
    layer->setPlacedByAnchor(true);
    // Placed by its anchor, the layer has its centre at the position itself.
    EXPECT_THAT(layer->toWorld({400, 240}), IsAt(10, 0));
    layer->setScale(0);
    // A scale of zero cannot be undone to find the local point, so the answer must be no.
    EXPECT_FALSE(layer->containsWorldPoint({10, 0}));

    // The far edges belong to a rectangle, and two that share just a corner do intersect.
    EXPECT_TRUE(Rect(0, 0, 5, 5).contains({5, 0}));
    EXPECT_TRUE(Rect(0, 0, 5, 5).intersects({5, 5, 1, 1}));
}

}  // namespace
