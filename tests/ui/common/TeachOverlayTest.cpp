/*
 * Checks the two tutorial overlays: a tip that lets a tap on its target through to the screen, and
 * a force-touch overlay that keeps touches to itself. A widget that fills the screen counts what
 * reaches it, and callbacks count what the overlay accepted and closed. Comparing the two shows
 * whether a touch was passed on, swallowed or ignored. A tip takes no tap during its opening, so
 * tests step kOpeningFrames first.
 */
#include "tests/support/HomeTest.h"
#include "ui/common/uiTeachForceTouch.h"
#include "ui/common/uiTeachLayer.h"

/// An empty scene with one widget that fills the screen and counts its taps.
class TeachOverlayTest : public HomeTest {
protected:
    static constexpr eng::Vec2 kTarget{300, 300};
    static constexpr eng::Vec2 kElsewhere{600, 100};
    static constexpr eng::Vec2 kFigure{330, 150};
    static constexpr int kOpeningFrames = 45;

    void SetUp() override {
        eng::Widget* widget = scene->add(eng::Widget::create());
        widget->setSize(scene->size());
        widget->setTouchEnabled(true);
        widget->setTouchHandler([this](eng::Widget*, eng::TouchPhase phase) {
            // Downs and taps are counted apart, since a touch may reach the widget and then be
            // taken from it: that raises downs but not taps.
            downs += phase == eng::TouchPhase::Began;
            taps += phase == eng::TouchPhase::Ended;
        });
        eng::Director::get().replaceScene(scene);
        game.step();
    }
    // The overlays' callbacks write to the counters, so they go first.
    void TearDown() override { scene->removeAllChildren(); }

    uiTeachLayer* addTip() {
        // Under the widget: the tip must hear touches first all the same.
        uiTeachLayer* tip = scene->add(uiTeachLayer::create("teach_4.png", kTarget, kFigure, false), -1);
        // The first callback runs when the tap is accepted, the second only after the closing has
        // played.
        tip->bindStartCloseCallback([this] { ++accepted; });
        tip->bindCloseCallBack([this] { ++closed; });
        return tip;
    }

    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    int downs = 0, taps = 0, accepted = 0, closed = 0;
};

TEST_F(TeachOverlayTest, TipLetsThroughOnlyATapOnItsTarget) {
    addTip();
    game.tap(kTarget);
    game.step(kOpeningFrames);
    // 36 units to the side is just outside the target, while 35 across and 25 up, tapped further
    // down, is still inside. Downs at 0 also covers the earlier tap during the opening.
    game.tap(kTarget + eng::Vec2(36, 0));
    EXPECT_EQ(downs, 0);

    game.drag(kTarget, kElsewhere);
    // This drag moves 15 units each way and still must not count as a tap, just like one that
    // leaves the target.
    game.drag(kTarget, kTarget + eng::Vec2(15, 15));
    game.tap(kElsewhere);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(accepted, 0);

    game.tap(kTarget + eng::Vec2(35, 25));
    // The tip is already closing, so this second tap must neither be accepted again nor reach the
    // widget.
    game.tap(kTarget);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(closed, 0);
    game.step(32);
    EXPECT_EQ(closed, 1);
    game.tap(kElsewhere);
    EXPECT_EQ(taps, 2);
}

TEST_F(TeachOverlayTest, TipStillBlocksWhileAFingerRestsOnItsTarget) {
    addTip();
    game.step(kOpeningFrames);
    game.down(1, kTarget);
    // Another finger taps outside while the first rests on the target. That tap must be blocked,
    // so the single tap counted later comes from lifting the first finger.
    game.tap(kElsewhere);
    EXPECT_EQ(accepted, 0);
    game.up(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(TeachOverlayTest, TipIgnoresAFingerThatLiftsElsewhereWithoutAMove) {
    uiTeachLayer* tip = addTip();
    game.step(kOpeningFrames);
    // The touch is built by hand and passed straight to the tip, so that it ends elsewhere without
    // a move event in between. The tip has to check the end position itself.
    eng::Touch touch;
    touch.location = touch.startLocation = kTarget;
    tip->onTouchBegan(touch);
    touch.location = kElsewhere;
    tip->onTouchEnded(touch);
    EXPECT_EQ(accepted, 0);
}

TEST_F(TeachOverlayTest, TipCanCloseAsTheFingerComesDown) {
    addTip()->setOutInBegan(true);
    game.step(kOpeningFrames);
    game.down(0, kTarget);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(downs, 1);
}

TEST_F(TeachOverlayTest, SpotlightKeepsEveryTouchAndAcceptsOneTap) {
    uiTeachForceTouch::spotlight(scene, "teach_1.png", kTarget, kFigure, true, [this] { ++accepted; });
    // Neither a drag off the target nor one onto it is a tap: both the start and the end must lie
    // on the target.
    game.drag(kTarget, kElsewhere, 2);
    game.drag(kElsewhere, kTarget, 2);
    EXPECT_EQ(accepted, 0);
    game.tap(kTarget);
    // The second tap meets an overlay that has already accepted one and must not run the callback
    // again.
    game.tap(kTarget);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(downs, 0);
    game.step(32);
    EXPECT_FALSE(game.shows("uiTeachForceTouch"));
}

TEST_F(TeachOverlayTest, EachOverlayLaysItsWordsOnTheSpeechPanelItsOwnWay) {
    // Which point of the words is put where in the figure: a tip picture of another size must keep it.
    const auto placed = [](const eng::Node* overlay, const char* tip) {
        const eng::Node* figure = overlay->childByTag(99);
        const eng::Node* words = figure ? figure->childByName(tip) : nullptr;
        // A missing figure or picture gives an empty pair, so the comparison fails instead of
        // reading a null node.
        return words ? std::pair(words->anchor(), words->position()) : std::pair<eng::Vec2, eng::Vec2>();
    };
    using Placement = std::pair<eng::Vec2, eng::Vec2>;
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "facing right");
        const auto* tip = scene->add(uiTeachLayer::create("teach_4.png", kTarget, kFigure, flipped));
        const auto* confirm =
            scene->add(uiTeachForceTouch::create("teach_32.png", true, kTarget, kFigure, flipped));
        game.step(kOpeningFrames);
        // Flipping mirrors the placement about x = 270: 510 becomes 30 for the tip and 340 becomes
        // 200 for the confirm overlay. The tip also swaps its anchor to the other side, while the
        // confirm overlay stays centred.
        EXPECT_EQ(placed(tip, "teach_4.png"),
                  flipped ? Placement({0, 1}, {30, 75}) : Placement({1, 1}, {510, 75}));
        EXPECT_EQ(placed(confirm, "teach_32.png"),
                  Placement({0.5f, 0.5f}, flipped ? eng::Vec2(200, 50) : eng::Vec2(340, 50)));
        scene->removeAllChildren();
    }
}

TEST_F(TeachOverlayTest, NeitherOverlayOfAHiddenScreenTakesATouch) {
    eng::Node* screen = scene->add(eng::Node::create(), 1);
    uiTeachForceTouch::spotlight(screen, "teach_1.png", kTarget, kFigure, true, [this] { ++accepted; });
    screen->addChild(uiTeachLayer::create("teach_4.png", kTarget, kFigure, false));
    // Only the parent is hidden, so the overlays must heed their ancestors' visibility and not
    // just their own.
    screen->setVisible(false);
    game.step(kOpeningFrames);
    game.tap(kTarget);
    game.tap(kElsewhere);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(accepted, 0);
}

TEST_F(TeachOverlayTest, ConfirmModeRunsItsStepsInOrder) {
    auto* overlay = scene->add(uiTeachForceTouch::create("teach_32.png", true, kTarget, kFigure, false));
    std::string steps;
    overlay->bindCloseCallBack([&] { steps += "closed"; });
    overlay->pushBackEventToArray([&] {
        steps += "1";
        overlay->setContentPos("teach_33.png", kFigure, true);
    });
    overlay->pushBackEventToArray([&] { steps += "2"; });

    // In confirm mode a tap on the target does nothing; only the button moves on, one queued step
    // per press.
    game.tap(kTarget);
    press("Button_confirm");
    EXPECT_TRUE(sees("teach_33.png"));
    EXPECT_FALSE(sees("teach_32.png"));
    press("Button_confirm");
    EXPECT_FALSE(sees("Button_confirm"));
    // After the last step the button is gone, but the close callback has not run yet, or "closed"
    // would follow here.
    EXPECT_EQ(steps, "12");
    EXPECT_EQ(downs, 0);
}
