/*
 * Drives fingers, keys and frames through the engine's input and checks who hears what, and in
 * which order. Tests put listeners or widgets in the scene, send touches and compare the diary,
 * where listeners write their name and the phase they heard. Taking the diary empties it, so one
 * test can check several stages. Tests with a table of cases change the scene in the middle of a
 * touch and clear it before the next case.
 */
#include "core/Clock.h"
#include "scene/Transition.h"
#include "tests/engine/EngineTest.h"
#include "widgets/Button.h"
#include "widgets/Flick.h"
#include "widgets/PageView.h"
#include "widgets/ScrollView.h"
#include "widgets/TextField.h"

using namespace eng;

namespace {

struct InputTest : EngineTest {
    // Adds a layer whose listener writes "name " as a touch begins, then "name.move ", "name.end1
    // " with the finger's number, or "name.cancel ". One that does not claim still writes its name
    // when asked. Only the scene holds the layer, so the returned pointer must not be used once
    // the scene is cleared.
    TouchListener* listen(const std::string& name, int depth, bool swallows, bool claims = true) {
        TouchListener* listener = scene().add(Layer::create(), depth)->listenToTouches(swallows);
        listener->onBegan = [=, this](const Touch&) { return note(name)(), claims; };
        listener->onMoved = note(name + ".move");
        listener->onEnded = [=, this](const Touch& touch) {
            note(name + ".end" + std::to_string(touch.id))();
        };
        listener->onCancelled = note(name + ".cancel");
        return listener;
    }

    Button* addButton(Node& parent, Vec2 centre) {
        Button* button = parent.add(Button::create());
        button->stretchTo({40, 40});
        button->setPosition(centre);
        button->setTouchHandler(
            [this](Widget*, TouchPhase phase) { diary += "bmec"[static_cast<int>(phase)]; });
        return button;
    }
};

TEST_F(InputTest, PriorityThenTopmostUntilOneSwallows) {
    listen("bottom", -1, true);
    listen("blocker", 0, true);
    listen("refuser", 2, true, false);
    listen("watcher", 1, false);
    // Priority -1 goes first although this layer is lowest. The rest go from the top down: refuser
    // (2) declines, so its swallowing does not count; watcher (1) claims and lets the touch pass;
    // blocker (0) keeps it from bottom (-1).
    listen("fixed", -5, false)->priority = -1;
    // Hides fixed, the layer added last; the next line pauses blocker. Both still hear the touch.
    scene().children().back()->setVisible(false);
    scene().children()[1]->pause();
    input.touchDown(1, {});
    EXPECT_EQ(takeDiary(), "fixed refuser watcher blocker ");
    input.touchDown(2, {});
    takeDiary();
    input.touchUp(1);
    EXPECT_EQ(takeDiary(), "fixed.end1 watcher.end1 blocker.end1 ");
}

TEST_F(InputTest, SwallowingIsReadAnewAtEachEvent) {
    listen("below", 0, true);
    TouchListener* above = listen("above", 1, false);
    input.touchDown(0, {});
    input.touchMove(0, {1, 0});
    above->swallows = true;
    // From here on above keeps the touch: below hears neither this move nor the end, and is told
    // at the end that its touch is cancelled.
    input.touchMove(0, {2, 0});
    input.touchUp(0);
    EXPECT_EQ(diary, "above below above.move below.move above.move above.end0 below.cancel ");
}

TEST_F(InputTest, ButtonsNeedToBeShownAndEnabled) {
    Widget* panel = scene().add(Widget::create());
    Button* button = addButton(*panel, {100, 100});
    // Each switch is put back on before the next is tried, so each alone must stop the tap. The
    // last works by clipping: the panel is given no size, so the button lies outside it.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->setVisible(on); }, [&](bool on) { button->setEnabled(on); },
        [&](bool on) { panel->setVisible(on); }, [&](bool on) { panel->setEnabled(on); },
        [&](bool on) { panel->setClipping(!on); }};
    for (const auto& set : switches) {
        set(false);
        tap({100, 100});
        EXPECT_EQ(takeDiary(), "");
        set(true);
        tap({100, 100});
        EXPECT_EQ(takeDiary(), "be");
    }
    input.touchDown(0, {100, 100});
    // The finger goes 100 points sideways, well outside a button 40 wide, so the release counts as
    // a cancel.
    input.touchMove(0, {200, 100});
    input.touchUp(0);
    EXPECT_EQ(diary, "bmc");
}

TEST_F(InputTest, APressSurvivesRebindingAndMayCloseItsPopup) {
    Layer* popup = scene().add(Layer::create());
    Button* button = addButton(*popup, {100, 100});
    // Nothing else would hold the popup and its button while they are out of the scene.
    const RefPtr<Layer> kept = popup;
    popup->removeFromParent();
    scene().addChild(popup);
    input.touchDown(0, {100, 100});
    button->setEnabled(true);
    button->setNormalPicture("");
    // The press began under the old handler, which wrote the b. This one drops itself and its
    // widget, then still uses both, so the caller must keep them until it returns. Forty
    // characters are too many for the usual in-place string buffer, so a closure freed early would
    // leave text pointing at freed memory.
    button->setTouchHandler([&, text = std::string(40, 'x')](Widget* self, TouchPhase) {
        self->setTouchHandler({});
        self->removeFromParent();
        diary += text.substr(0, 1) + std::to_string(self->tag());
    });
    input.touchUp(0);
    EXPECT_EQ(diary, "bx-1");
}

TEST_F(InputTest, ADragScrollsAndCancelsTheButtonButTheLayerBelowHearsIt) {
    listen("layer", 0, false)->onMoved = nullptr;
    addButton(scene(), {50, 80});  // hidden from fingers by the view
    auto* view = scene().add(ScrollView::create({100, 100}, {100, 300}, ScrollView::Direction::Vertical));
    // The content starts at y = -200, so this button shows at 80. The next shows at 0 and reaches
    // from -20 to 20, with the part below 0 outside the view.
    addButton(*view, {50, 280});
    addButton(*view, {50, 200})->setTouchHandler(note("half clipped"));
    tap({50, 80});
    EXPECT_EQ(takeDiary(), "blayer elayer.end0 ");
    // Inside the half clipped button's square but outside the view, so the layer alone hears it.
    tap({50, -10});
    EXPECT_EQ(takeDiary(), "layer layer.end0 ");

    input.touchDown(0, {50, 80});
    input.touchMove(0, {50, 95});
    EXPECT_THAT(view->contentPosition(), IsAt(0, -185));
    // The finger goes on to y = 390, farther than the 200 points that the content can travel, and
    // the content must then settle at its end, 0.
    for (int y = 110; y < 400; y += 40) input.touchMove(0, {50, y}), step();
    input.touchUp(0);
    EXPECT_EQ(takeDiary(), "blayer clayer.end0 ");
    step(120);
    EXPECT_THAT(view->contentPosition(), IsAt(0, 0));
}

TEST_F(InputTest, APageViewTurnsBySwipeAndWhenAskedBeforeItRuns) {
    const auto pages = PageView::create({200, 100});
    for (int i = 0; i < 3; ++i) pages->addPage(Node::create());
    pages->setTurnHandler([&] { diary += std::to_string(pages->currentPage()); });
    pages->scrollToPage(2);
    // The pages are 0 to 2, so this request must neither move the view off page 2 nor bring
    // another number to the handler.
    pages->scrollToPage(3);
    scene().addChild(pages);
    step(60);
    // Going to 20 asks for a page after the last: the view stays and the handler hears 2 again.
    // Going to 180 turns back to page 1. With the 2 from before, that makes 221.
    for (const int to : {20, 180}) {
        input.touchDown(0, {100, 50});
        input.touchMove(0, {to, 50});
        input.touchUp(0);
        step(60);
    }
    EXPECT_EQ(diary, "221");
    EXPECT_THAT(pages->page(1)->position(), IsAt(0, 0));
}

TEST_F(InputTest, AFlickIsTimedFromPressToEndAndGoesNoFasterThanAFinger) {
    // Time now moves by advance() alone, which counts in microseconds.
    clock::useScript(0);
    Flick flick;
    flick.begin({100, 100});
    EXPECT_EQ(flick.drag({130, 100}), Vec2(30, 0));
    EXPECT_EQ(flick.drag({150, 98}), Vec2(20, -2));
    // 50 points across and 2 down in 0.1 s make 500 and -20 a second, measured from the press and
    // not from the last move.
    clock::advance(100'000);
    EXPECT_FALSE(flick.end({150, 98}));
    EXPECT_NEAR(flick.velocity().x, 500, 1);
    EXPECT_NEAR(flick.velocity().y, -20, 1);

    flick.begin({});
    clock::advance(16'667);
    EXPECT_FALSE(flick.end({1e8f, -3e9f}));
    EXPECT_EQ(flick.velocity(), Vec2(Flick::kFastest, -Flick::kFastest));

    flick.begin({});
    // end() is true for a touch that stayed near its start. No time has passed, so the speed
    // cannot come from a division by it.
    EXPECT_TRUE(flick.end({3, 3})) << "a tap";
    EXPECT_EQ(flick.velocity(), Vec2()) << "a touch that took no time has no speed";
}

TEST_F(InputTest, AHeldTouchIsCancelledWhenItsLayerClosesHidesOrIsCovered) {
    TouchListener* popupListener = nullptr;
    // Opens a modal layer. The flags are set before it joins the tree, so no noteCoverChanged()
    // has to follow. The closure holds a plain pointer, since a counted one in the layer's own
    // listener would keep the layer alive for good.
    const auto popup = [&](Node& parent, int depth, bool enabled = true) {
        const auto layer = Layer::create();
        TouchListener* listener = popupListener = layer->listenToTouches(true);
        listener->onBegan = [layer = layer.get()](const Touch&) { return layer->parent()->isShown(); };
        listener->modal = true;
        listener->enabled = enabled;
        parent.addChild(layer, depth);
        return layer.get();
    };
    // The popup itself is visible but its screen is not, so it covers nothing until the screen is
    // shown.
    const auto onHiddenScreen = [&](bool enabled) {
        Node* hidden = scene().add(Node::create(), 1);
        hidden->setVisible(false);
        return popup(*hidden, 0, enabled);
    };
    const struct {
        const char* change;
        std::function<void(Node& screen, Layer& held, TouchListener& listener)> make;
        const char* heard;
    } cases[] = {
        {"none", [](Node&, Layer&, TouchListener&) {}, "held held.end0 "},
        {"the layer closes", [](Node&, Layer& held, TouchListener&) { held.removeFromParent(); },
         "held held.cancel "},
        {"the layer hides", [](Node&, Layer& held, TouchListener&) { held.setVisible(false); },
         "held held.cancel "},
        {"its screen hides", [](Node& screen, Layer&, TouchListener&) { screen.setVisible(false); },
         "held held.cancel "},
        {"its listener is switched off",
         [](Node&, Layer&, TouchListener& listener) { listener.enabled = false; }, "held held.cancel "},
        {"its listener is switched off and on again",
         [](Node&, Layer&, TouchListener& listener) {
             // No event or frame comes between these two lines, so the touch goes on as if nothing
             // had changed.
             listener.enabled = false;
             listener.enabled = true;
         },
         "held held.end0 "},
        {"its listener is removed",
         [](Node&, Layer& held, TouchListener& listener) { held.removeTouchListener(&listener); }, "held "},
        {"a popup opens over it", [&](Node& screen, Layer&, TouchListener&) { popup(screen, 1); },
         "held held.cancel "},
        {"a popup opens over its screen", [&](Node&, Layer&, TouchListener&) { popup(scene(), 1); },
         "held held.cancel "},
        {"a popup opens below it", [&](Node& screen, Layer&, TouchListener&) { popup(screen, -1); },
         "held held.end0 "},
        {"a disabled popup opens", [&](Node& screen, Layer&, TouchListener&) { popup(screen, 1, false); },
         "held held.end0 "},
        {"a popup opens on a hidden screen", [&](Node&, Layer&, TouchListener&) { onHiddenScreen(true); },
         "held held.end0 "},
        {"a popup's hidden screen is shown",
         [&](Node&, Layer&, TouchListener&) {
             Node* hidden = onHiddenScreen(true)->parent();
             step();
             hidden->setVisible(true);
         },
         "held held.cancel "},
        {"a disabled popup on a shown screen is switched on",
         [&](Node&, Layer&, TouchListener&) {
             popup(scene(), 1, false);
             step();
             popupListener->enabled = true;
         },
         "held held.cancel "},
    };
    for (const auto& [change, make, heard] : cases) {
        SCOPED_TRACE(change);
        Node* screen = scene().add(Node::create());
        Layer* held = screen->add(Layer::create());
        TouchListener* listener = held->listenToTouches(true);
        listener->onBegan = [this](const Touch&) { return diary += "held ", true; };
        listener->onEnded = note("held.end0");
        listener->onCancelled = note("held.cancel");
        input.touchDown(0, {});
        // The change is made while the touch is held. Where it takes the layer away, the listener
        // must hear a cancel in place of the end, by the release at the latest. A listener that
        // was removed hears nothing at all.
        make(*screen, *held, *listener);
        input.touchUp(0);
        EXPECT_EQ(takeDiary(), heard);
        scene().removeAllChildren();
    }

    // A popup that was there, hidden, before the touch began is watched as well.
    Node* hidden = onHiddenScreen(true)->parent();
    step();
    listen("held", 0, true);
    input.touchDown(0, {});
    hidden->setVisible(true);
    // No finger event follows the popup's showing, so the frame alone has to bring the cancel.
    step();
    EXPECT_EQ(takeDiary(), "held held.cancel ");
}

TEST_F(InputTest, AOneFingerListenerIsNotOfferedAnotherFingerUntilItsOwnEnds) {
    listen("below", 0, true);
    listen("held", 1, true)->oneFinger = true;
    // Finger 1 is swallowed by held. Finger 2 is not offered to held and so falls through to
    // below, for its whole length.
    input.touchDown(1, {});
    input.touchDown(2, {});
    input.touchMove(2, {5, 0});
    input.touchUp(2);
    EXPECT_EQ(takeDiary(), "held below below.move below.end2 ");
    input.touchUp(1);
    input.touchDown(3, {});
    EXPECT_EQ(takeDiary(), "held.end1 held ");
    input.touchCancel(3);
    input.touchDown(4, {});
    EXPECT_EQ(takeDiary(), "held.cancel held ");
}

TEST_F(InputTest, AModalListenerLetsTouchesThroughToItsOpeningsFirst) {
    listen("under", -2, false);
    TouchListener* opening = listen("opening", -1, false);
    const WeakPtr<Node> openingNode = scene().children().back().get();
    listen("between", 0, false);
    TouchListener* modal = listen("modal", 1, true);
    modal->modal = true;
    // The opening lies under between and modal, yet hears the touch before modal. Neither between
    // nor under is named, so modal keeps the touch from them.
    modal->openings = {openingNode};
    input.touchDown(0, {});
    input.touchUp(0);
    EXPECT_EQ(takeDiary(), "opening modal opening.end0 modal.end0 ");

    // One that swallows keeps the touch from the modal listener, and is not covered by it.
    opening->swallows = true;
    input.touchDown(0, {});
    // Makes the input look again at what covers what while the touch is held; opening must not be
    // cancelled by the modal layer above it.
    input.noteCoverChanged();
    step();
    input.touchUp(0);
    EXPECT_EQ(takeDiary(), "opening opening.end0 ");

    // Switched off, the modal listener lets nothing through, and the others hear the touch in their order.
    opening->swallows = false;
    modal->enabled = false;
    input.touchDown(0, {});
    EXPECT_EQ(takeDiary(), "between opening under ");

    // Openings hear in the order that the listener names them, whichever is drawn on top, and where they
    // overlap each that claims hears the whole touch: swallowing keeps it from what comes after them all.
    input.touchCancel(0);
    modal->enabled = true;
    opening->swallows = true;
    listen("upper", 0, true);
    // Upper is drawn over opening but named second, so it is asked second. Both swallow, and still
    // both hear the touch to its end.
    modal->openings = {openingNode, scene().children().back().get()};
    takeDiary();
    input.touchDown(0, {});
    input.touchMove(0, {1, 0});
    input.touchUp(0);
    EXPECT_EQ(takeDiary(), "opening upper opening.move upper.move opening.end0 upper.end0 ");
    input.touchDown(1, {});
    input.touchCancel(1);
    EXPECT_EQ(takeDiary(), "opening upper opening.cancel upper.cancel ");

    // So also where the openings are the modal listener's own children, drawn over it as a dialog's buttons
    // are; one that it does not name, drawn between them, comes after them all.
    scene().removeAllChildren();
    Layer* dialog = scene().add(Layer::create());
    TouchListener* dialogListener = dialog->listenToTouches(true);
    dialogListener->modal = true;
    dialogListener->onBegan = [this](const Touch&) { return note("dialog")(), true; };
    const auto child = [&](const std::string& name, int depth) {
        Layer* layer = dialog->add(Layer::create(), depth);
        TouchListener* listener = layer->listenToTouches(true);
        listener->onBegan = [=, this](const Touch&) { return note(name)(), true; };
        listener->onMoved = note(name + ".move");
        listener->onEnded = note(name + ".end");
        return layer;
    };
    Layer* lower = child("lower", 0);
    // Drawn over lower and swallowing, yet silent: the named layers take the touch first and keep
    // it from this one and from the dialog.
    child("unnamed", 1);
    Layer* upper = child("upper", 2);
    dialogListener->openings = {lower, upper};
    input.touchDown(0, {});
    input.touchMove(0, {1, 0});
    input.touchUp(0);
    EXPECT_EQ(takeDiary(), "lower upper lower.move upper.move lower.end upper.end ");

    // A popup over the modal listener covers its openings below the popup, and one over the popup does not
    // take them along.
    scene().removeAllChildren();
    TouchListener* covered = listen("covered", 0, true);
    covered->modal = true;
    Node* coveredNode = scene().children().back();
    Node* below = coveredNode->add(Layer::create());
    below->listenToTouches(true)->onBegan = [this](const Touch&) { return note("below")(), true; };
    listen("popup", 1, true)->modal = true;
    listen("above", 2, false);
    // Above lies over the popup, so it is heard in its own turn, and as it does not swallow, the
    // popup hears next. The popup keeps the touch from covered, and with it from below.
    covered->openings = {below, scene().children().back().get()};
    input.touchDown(0, {});
    EXPECT_EQ(takeDiary(), "above popup ");
}

TEST_F(InputTest, WhatAnEarlierHandlerTakesFromTheOthersHearsTheTouchCancelled) {
    const struct {
        const char* change;
        std::function<void(Node& second, TouchListener& listener)> make;
        const char* heardAtEnd;   ///< after "first second first.end0 "
        const char* heardAtMove;  ///< after "first second first.move ", to the end of the touch
    } cases[] = {
        {"none", [](Node&, TouchListener&) {}, "second.end0 ", "second.move first.end0 second.end0 "},
        {"it closes the layer", [](Node& second, TouchListener&) { second.removeFromParent(); },
         "second.cancel ", "second.cancel first.end0 "},
        {"it hides the layer", [](Node& second, TouchListener&) { second.setVisible(false); },
         "second.cancel ", "second.cancel first.end0 "},
        {"it switches the listener off", [](Node&, TouchListener& listener) { listener.enabled = false; },
         "second.cancel ", "second.cancel first.end0 "},
        {"it removes the listener",
         [](Node& second, TouchListener& listener) { second.removeTouchListener(&listener); }, "",
         "first.end0 "},
        {"it starts a build",
         [&](Node&, TouchListener&) { input.blockWhileRunning(*scene().add(Node::create())); },
         "second.cancel ", "first.cancel second.cancel "},
        {"it opens a popup over the layer",
         [&](Node&, TouchListener&) {
             TouchListener* cover = scene().add(Layer::create(), 1)->listenToTouches(true);
             // The cover is at depth 1, between second at 0 and first at 2, so only second loses
             // the touch. It turns modal after joining the tree, hence the call that follows.
             cover->modal = true;
             input.noteCoverChanged();
         },
         "second.cancel ", "second.cancel first.end0 "},
    };
    for (const auto& [change, make, heardAtEnd, heardAtMove] : cases) {
        // Each change is made once from first's move and once from its end. A build stops input
        // for all, so at the move first is cancelled too, while at the end it has already
        // finished.
        for (const bool atMove : {false, true}) {
            SCOPED_TRACE(std::string(change) + (atMove ? ", as the touch moves" : ", as the touch ends"));
            TouchListener* second = listen("second", 0, true);
            Node* layer = scene().children().back();
            TouchListener* first = listen("first", 2, false);
            const auto changeThere = [&, layer, second](const char* heard) {
                return [&, layer, second, heard](const Touch&) {
                    diary += heard;
                    make(*layer, *second);
                };
            };
            (atMove ? first->onMoved : first->onEnded) = changeThere(atMove ? "first.move " : "first.end0 ");
            input.touchDown(0, {});
            input.touchMove(0, {5, 0});
            input.touchUp(0);
            EXPECT_EQ(takeDiary(),
                      atMove ? "first second first.move " + std::string(heardAtMove)
                             : "first second first.move second.move first.end0 " + std::string(heardAtEnd));
            // Anything written late, in these two frames, would stay in the diary and fail the
            // next round. Clearing the scene also takes the build's node away, so that input flows
            // again.
            step(2);
            scene().removeAllChildren();
        }
    }
}

TEST_F(InputTest, AListenerThatLetsGoAsItClaimsHearsNoMoreOfTheTouch) {
    const std::function<void(Node & self, TouchListener & listener)> lettings[] = {
        [](Node& self, TouchListener&) { self.removeFromParent(); },
        [](Node&, TouchListener& listener) { listener.enabled = false; },
    };
    for (const auto& letGo : lettings) {
        listen("below", 0, true);
        TouchListener* closer = listen("closer", 1, true);
        Node* layer = scene().children().back();
        // Claims the touch after letting go of it. The touch must not fall through to below, and
        // closer must hear neither an end nor a cancel. Its layer may be gone once letGo()
        // returns, so nothing of it is used after that.
        closer->onBegan = [&, layer, closer](const Touch&) {
            diary += "closer ";
            letGo(*layer, *closer);
            return true;
        };
        input.touchDown(0, {});
        step();
        input.touchUp(0);
        EXPECT_EQ(takeDiary(), "closer ");
        scene().removeAllChildren();
    }
}

TEST_F(InputTest, NothingHearsInputWhileTheSceneChangesOrABuildRuns) {
    const struct {
        std::function<void()> change;
        const char* heard;
    } cases[] = {
        {[&] { director.replaceScene(Scene::create()); }, "layer layer.cancel "},
        {[&] { director.replaceScene(Transition::fade(0.5f, Scene::create())); }, "layer layer.cancel "},
        {[&] { input.blockWhileRunning(*scene().add(Node::create())); }, "layer layer.cancel "},
        // The back key still does what the build itself gives it to do.
        {[&] {
             Node* build = scene().add(Node::create());
             build->add(Node::create())->listenToBackKey(note("build.back"));
             input.blockWhileRunning(*build);
         },
         "layer layer.cancel build.back "},
    };
    for (const auto& [change, heard] : cases) {
        listen("layer", 0, true);
        auto* field = scene().add(TextField::create());
        field->attachKeyboard();
        scene().listenToBackKey(note("back"));
        input.touchDown(1, {});
        change();
        input.touchMove(1, {5, 5});
        input.touchDown(2, {});
        input.touchUp(1);
        input.touchUp(2);
        input.pressBack();
        input.typeText("x");
        EXPECT_EQ(takeDiary(), heard);
        // Read before a frame passes, as the old scene may then go and take the field along.
        EXPECT_EQ(field->text(), "");
        // A second is longer than the half-second fade, so the next round starts on the new scene;
        // clearing that scene ends a build.
        step(60);
        scene().removeAllChildren();
    }
    listen("after", 0, true);
    tap({});
    EXPECT_EQ(diary, "after after.end0 ");
}

TEST_F(InputTest, ATextFieldEditsWholeCharactersWhileAttached) {
    TextField* field = scene().add(TextField::create());
    input.typeText("lost");
    field->attachKeyboard();
    input.typeText("caf\xC3\xA9");
    // The last character is two bytes in UTF-8, C3 A9; deleting a single byte would leave half of
    // it behind.
    input.deleteBackward();
    EXPECT_EQ(field->text(), "caf");
    field->removeFromParent();
    // The field left with the keyboard still attached, and nothing in the test keeps it alive, so
    // the text must not be sent to it.
    input.typeText("nobody");
}

}  // namespace
