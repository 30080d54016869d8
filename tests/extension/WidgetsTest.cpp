/*
 * Drives the interface widgets as a player would: a test puts a widget into the fixture's scene,
 * feeds it touches, text or time through input() and step(), then reads back its frame, text,
 * position or children. Button presses are gathered as letters in one string, so a single
 * comparison proves which buttons fired, how often and in what order. Later tests cover the pool,
 * camera, darkness, transitions and music with the same stepping.
 */
#include <gmock/gmock.h>

#include "audio/Audio.h"
#include "combat/ActionSprite.h"
#include "extension/advance/BasePool.h"
#include "extension/advance/CameraContainer.h"
#include "extension/advance/CursorTextField.h"
#include "extension/advance/DarknessLayer.h"
#include "extension/advance/LoadingProgressNode.h"
#include "extension/advance/NumberLabel.h"
#include "extension/advance/ScreenShake.h"
#include "extension/advance/SpriteButton.h"
#include "extension/advance/TouchDisableLayer.h"
#include "extension/utils/MusicHelper.h"
#include "render/Renderer.h"
#include "render/Surface.h"
#include "stage/HelpShieldLayer.h"
#include "state/GameWorld.h"
#include "tests/support/ScratchTest.h"
#include "ui/common/TransitionEffect.h"

namespace {

using eng::Vec2;

class WidgetsTest : public ScratchTest {
protected:
    // Each call makes a new texture and frame, so the normal and highlighted looks can be told
    // apart by pointer although their pixels are equal. The 40 by 40 size gives a button centred
    // at 100 the span 80 to 120.
    static eng::RefPtr<eng::SpriteFrame> square() {
        return eng::make<eng::SpriteFrame>(
            eng::Texture::fromImage({40, 40, std::vector<std::uint8_t>(40 * 40 * 4)}));
    }
    // The parent owns the button; the returned pointer is good only while something holds it. The
    // handler appends the name to the fixture's string on each completed press.
    SpriteButton* addButton(eng::Node* parent, Vec2 centre, const char* name, int depth = 0) {
        SpriteButton* button = parent->add(SpriteButton::createWithFrame(normal, highlight), depth);
        button->setPosition(centre);
        button->setPressedUpHandler([=, this](SpriteButton*) { presses += name; });
        return button;
    }
    static void tap(Vec2 point) {
        input().touchDown(0, point);
        input().touchUp(0);
    }

    const eng::RefPtr<eng::SpriteFrame> normal = square();
    const eng::RefPtr<eng::SpriteFrame> highlight = square();
    std::string presses;
};

TEST_F(WidgetsTest, AButtonFiresWhereverItsOwnTouchEnds) {
    SpriteButton* button = addButton(scene, {100, 100}, "a");
    input().touchDown(0, {119, 81});
    EXPECT_EQ(button->getSprite()->frame(), highlight.get());
    // A second finger that starts elsewhere and lifts over the button must not press it, nor
    // disturb the first finger's touch, which slides off the button and still counts.
    input().touchDown(1, {700, 100});  // the other thumb
    input().touchMove(0, {300, 300});
    input().touchUp(0);
    input().touchMove(1, {100, 100});
    input().touchUp(1);
    EXPECT_EQ(presses, "a");
    EXPECT_EQ(button->getSprite()->frame(), normal.get());
}

TEST_F(WidgetsTest, ACancelledDisabledOrHiddenButtonStaysSilent) {
    SpriteButton* button = addButton(scene->add(eng::Node::create()), {100, 100}, "a");
    button->setZoomInOnHighlight(true);
    input().touchDown(0, {100, 100});
    // A few frames let the zoom get under way, so that the cancel has something to undo; ten more
    // bring the scale back to exactly 1.
    step(3);
    EXPECT_GT(button->scaleX(), 1);
    input().touchCancel(0);
    step(10);
    EXPECT_EQ(button->scaleX(), 1);

    button->setEnable(false);
    EXPECT_EQ(button->color(), eng::Color(128, 128, 128));
    tap({100, 100});
    button->setEnable(true);
    // Only the parent is hidden: the button's own visible flag stays set, so its ancestors must be
    // consulted too.
    button->parent()->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(presses, "");
}

TEST_F(WidgetsTest, AModalLayerLetsOnlyItsDelegatesBePressedEachThatTakesTheTouch) {
    addButton(scene, {100, 100}, "a");
    SpriteButton* delegate = addButton(scene, {200, 100}, "b");
    // Overlapping the other delegate, drawn below it and added before it.
    SpriteButton* overlapping = addButton(scene, {210, 100}, "c", -1);
    TouchDisableLayer* modal = scene->add(TouchDisableLayer::create(), 1);
    // The list holds one button twice and a node that is no button. The repeat must not press
    // twice, and the scene must not let other buttons through.
    modal->addDelegate({overlapping, delegate, delegate, scene});
    tap({100, 100});
    // At 205 both delegates are hit (180 to 220 and 190 to 230), giving "cb" in list order
    // although b is drawn above. At 185 only b is hit.
    tap({205, 100});
    tap({185, 100});
    // A cancel must reach both delegates: neither fires and both return to the normal frame, even
    // with the finger already far away.
    input().touchDown(0, {205, 100});
    input().touchMove(0, {300, 300});
    input().touchCancel(0);
    EXPECT_EQ(overlapping->getSprite()->frame(), normal.get());
    EXPECT_EQ(delegate->getSprite()->frame(), normal.get());
    // Once the layer is switched off, the button that it blocked before answers again and adds the
    // final "a".
    modal->setEnable(false);
    tap({100, 100});
    EXPECT_EQ(presses, "cbba");
}

// As every dialog of the game has them: its buttons are its own children, drawn over it.
TEST_F(WidgetsTest, ADialogsOwnOverlappingButtonsEachTakeTheTouchInTheOrderAdded) {
    TouchDisableLayer* dialog = scene->add(TouchDisableLayer::create(), 1);
    SpriteButton* lower = addButton(dialog, {210, 100}, "c");
    SpriteButton* upper = addButton(dialog, {200, 100}, "b", 1);
    // Neither a delegate nor under the finger, this button must stay out of the result.
    addButton(dialog, {400, 100}, "d", 2);
    lower->setPressedMoveInsideHandler([this](SpriteButton*) { presses += "C"; });
    upper->setPressedMoveInsideHandler([this](SpriteButton*) { presses += "B"; });
    dialog->addDelegate({lower, upper});
    input().touchDown(0, {205, 100});
    // The move stays inside both buttons, so both report it before either is released: "CB", then
    // "cb".
    input().touchMove(0, {206, 100});
    input().touchUp(0);
    EXPECT_EQ(presses, "CBcb");
}

// Through the modal layer's own operations the shield keeps its own list of the nodes it lets touches
// through to, and the base's delegates play no part.
TEST_F(WidgetsTest, AShieldsOwnDelegatesAnswerAlsoAsAModalLayers) {
    SpriteButton* button = addButton(scene, {100, 100}, "a");
    HelpShieldLayer* shield = scene->add(HelpShieldLayer::create(), 1);
    TouchDisableLayer& modal = *shield;
    shield->addDelegate(button);
    tap({100, 100});
    modal.removeAllDelegate();
    tap({100, 100});
    // Adding the button twice still gives one press, and a single removal is enough to shut it out
    // again.
    modal.addDelegate({button, button});
    tap({100, 100});
    modal.removeDelegate(button);
    tap({100, 100});
    EXPECT_EQ(presses, "aa");
}

TEST_F(WidgetsTest, AButtonTakenAwayWhileHeldStaysSilentAndOneDisabledStillEnds) {
    struct Case {
        const char* what;
        void (*letGo)(SpriteButton&);
        const char* pressed;
    };
    // Lambdas without captures convert to the plain function pointer in the table. Each entry
    // takes the button away, or disables it, between touch down and touch up.
    const Case cases[] = {
        {"hidden", [](SpriteButton& button) { button.setVisible(false); }, ""},
        {"removed", [](SpriteButton& button) { button.removeFromParent(); }, ""},
        {"switched off", [](SpriteButton& button) { button.setTouchEnabled(false); }, ""},
        // Disabling refuses new touches only: the one taken before ends as usual.
        {"disabled", [](SpriteButton& button) { button.setEnable(false); }, "a"},
    };
    for (const Case& c : cases) {
        for (const bool delegated : {false, true}) {
            SCOPED_TRACE(std::string(c.what) +
                         (delegated ? ", a modal layer's delegate" : ", a plain button"));
            eng::Node* screen = scene->add(eng::Node::create());
            // The extra reference keeps the button alive after removeFromParent, so its frame can
            // still be read.
            eng::RefPtr<SpriteButton> button = addButton(screen, {100, 100}, "a");
            if (delegated) screen->add(TouchDisableLayer::create(), 1)->addDelegate(button.get());
            input().touchDown(0, {100, 100});
            step();
            c.letGo(*button);
            // The frame between the change and the release gives the button time to notice that it
            // is gone before the finger lifts.
            step();
            input().touchUp(0);
            step();
            EXPECT_EQ(presses, c.pressed);
            EXPECT_EQ(button->getSprite()->frame(), normal.get());
            // A new screen and an empty string for each round keep one case's button and presses
            // out of the next.
            screen->removeFromParent();
            presses.clear();
        }
    }

    // One with a frame of its own for disabled shows that frame once the touch is over, ended or cancelled.
    const eng::RefPtr<eng::SpriteFrame> disabled = square();
    for (const bool cancelled : {false, true}) {
        SpriteButton* button = scene->add(SpriteButton::createWithFrame(normal, highlight, disabled));
        button->setPosition(100, 100);
        input().touchDown(0, {100, 100});
        button->setEnable(false);
        cancelled ? input().touchCancel(0) : input().touchUp(0);
        EXPECT_EQ(button->getSprite()->frame(), disabled.get()) << (cancelled ? "cancelled" : "ended");
        button->setEnable(true);
        EXPECT_EQ(button->getSprite()->frame(), normal.get());
        button->removeFromParent();
    }
}

TEST_F(WidgetsTest, ANumberCountsToItsTargetAndNoFurther) {
    NumberLabel* label = scene->add(NumberLabel::create("09", "extension/shuzi_jinqian_11x19.png", 11, 19));
    label->setValue(250, false);
    // The count is still on its way here: 100 of 250 after 60 frames.
    step(60);
    EXPECT_EQ(label->text(), "100");
    label->setValue(37, false);
    // One update of five seconds, far longer than the count needs, must land on 37 instead of
    // running past it. The count goes downward this time, from 100.
    label->update(5);
    EXPECT_EQ(label->text(), "37");
    label->setMicroTimeValue(42);
    // Further frames must leave the padded text alone, so the earlier count may not write over it.
    step(5);
    EXPECT_EQ(label->text(), "042");
}

TEST_F(WidgetsTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    eng::Node* node = scene->add(eng::Node::create());
    node->setPosition(5, 6);
    node->runAction(ScreenShake::createWithStrength(1, 0, 10));
    step(30);
    EXPECT_EQ(node->x(), 5);
    // A strength of 10 is the whole swing, about 5 to each side of the start; the 0.1 allows for
    // rounding. The horizontal strength of 0 keeps x exact.
    EXPECT_THAT(node->y(), testing::AllOf(testing::Ne(6), testing::FloatNear(6, 5.1f)));
    // Stopping halfway must also put the node back, not leave it at its last offset.
    node->stopAllActions();
    EXPECT_EQ(node->position(), Vec2(5, 6));
}

TEST_F(WidgetsTest, OneCoinLossShowsAtATimeAndEveryPromptCleansUp) {
    GameWorld::shared()->releaseAndRetainFrameCache_UI2Game();
    ActionSprite* actor = scene->add(eng::make<ActionSprite>());
    // Prompts are children of the actor, so the child count tells how many are showing. Three
    // losses at once, one of them zero, leave a single prompt.
    for (const int amount : {0, 30, 40}) actor->showPromptOnBody(PromptKind::CoinsSpent, amount);
    EXPECT_EQ(actor->children().size(), 1u);
    step(60);
    // Ten kinds leave eight children, so not every value in the range brings a prompt of its own.
    for (int kind = 99; kind <= 108; ++kind) actor->showPromptOnBody(PromptKind{kind}, 5);
    EXPECT_EQ(actor->children().size(), 8u);
    step(70);
    EXPECT_TRUE(actor->children().empty());
}

// A pool of nodes in which having a parent means being in use. The tag stores the index given at
// creation, so indexOfObject needs no search.
class NodePool : public BasePool {
public:
    // Adding the node at once is what marks it busy for isObjectFree.
    eng::Node* take(eng::Node* parent) { return parent->add(eng::RefPtr(static_cast<eng::Node*>(get()))); }

private:
    eng::RefPtr<eng::Ref> createNewObject(int index) override {
        const auto node = eng::Node::create();
        node->setTag(index);
        return node;
    }
    bool isObjectFree(eng::Ref* object) override { return !static_cast<eng::Node*>(object)->parent(); }
    int indexOfObject(eng::Ref* object) override { return static_cast<eng::Node*>(object)->tag(); }
};

TEST_F(WidgetsTest, APoolDoublesWhenDryAndNeverHandsOutABusyObject) {
    const auto pool = eng::make<NodePool>();
    // The first 64 objects come out from the highest index down, 63 to 0, and the next 16 upward,
    // 64 to 79. The 81st request finds none free, so the pool grows from 80 to 160 and the new
    // batch starts the same way, at 80 + 63 = 143.
    for (int taken = 0; taken < 80; ++taken)
        ASSERT_EQ(pool->take(scene)->tag(), taken < 64 ? 63 - taken : taken);
    eng::Node* node = pool->take(scene);
    EXPECT_EQ(node->tag(), 143);
    EXPECT_EQ(pool->getArray().size(), 160u);

    pool->take(scene);
    // The node must leave its parent first, since until then it counts as busy. Freeing it twice
    // must list it once: the next take returns it and the one after gets 141, not the same node
    // again.
    node->removeFromParent();
    pool->free(node);
    pool->free(node);
    EXPECT_EQ(pool->take(scene), node);
    EXPECT_EQ(pool->take(scene)->tag(), 141);
}

TEST_F(WidgetsTest, TheCameraFollowsInsideItsRegionUntilTheTargetIsGone) {
    CameraContainer* camera = scene->add(CameraContainer::create());
    camera->setContentSize({800, 480});
    eng::Node* target = camera->getContainer()->add(eng::Node::create());
    target->setPosition(1000, 300);
    camera->setFollowTarget(target);
    step();
    // The container moves so that the target sits in the middle of the view: 400 - 1000 = -600 and
    // 240 - 300 = -60.
    EXPECT_EQ(camera->getContainer()->position(), Vec2(-600, -60));

    camera->setRestrainRegion({0, 0}, {600, 1000});
    target->setPosition(100, 100);
    step();
    target->removeFromParent();
    step(2);
    // The region is 600 wide in a view of 800, so it is centred with (800 - 600) / 2 = 100 on each
    // side. Vertically 240 - 100 = 140 would show space below the region, so y is held at 0.
    // Losing the target changes neither.
    EXPECT_EQ(camera->getContainer()->position(), Vec2(100, 0));
}

TEST_F(WidgetsTest, DarknessIsDrawnWithAHoleThatFollowsItsNode) {
    std::string error;
    const auto surface = eng::Surface::openOffscreen({800, 480}, error);
    ASSERT_TRUE(surface) << error;
    scene->addChild(eng::ColorLayer::create(eng::kWhite));
    eng::Node* target = scene->add(eng::Node::create());
    DarknessLayer* darkness = scene->add(DarknessLayer::create({0, 0, 0, 204}));
    ASSERT_TRUE(darkness->addLightWithNode(target));
    target->setPosition(200, 100);
    step();
    // With its node gone, the hole has to stay where it last was.
    target->removeFromParent();
    step(2);

    surface->drawFrame();
    const eng::Image image = surface->renderer().readPixels();
    // Rows are stored from the top while the scene's y grows upward, hence 479 - y; each pixel
    // takes four bytes, red first.
    const auto redAt = [&](int x, int y) -> int { return image.pixels[((479 - y) * 800 + x) * 4]; };
    EXPECT_GT(redAt(200, 100), 245);
    // White under black of alpha 204 gives 255 - 204 = 51. The height 380 is 100 mirrored in 480,
    // so a hole drawn upside down would show up here.
    EXPECT_NEAR(redAt(200, 380), 51, 2);
    EXPECT_NEAR(redAt(2, 2), 51, 2);
}

TEST_F(WidgetsTest, TheTextFieldEditsAfterATapInside) {
    CursorTextField* field = scene->add(CursorTextField::textFieldWithPlaceHolder("Name", "text", 20));
    field->setPosition(400, 240);
    field->setTouchSize({100, 40});
    const auto touch = [&](Vec2 from, Vec2 to) {
        field->touchBegan({0, from, from, from});
        field->touchEnded({0, to, from, from});
    };
    // The finger ends two units from where it began, which is no tap, so the field stays closed
    // and the typed text is not taken.
    touch({440, 240}, {442, 240});
    input().typeText("lost");
    touch({440, 240}, {440, 240});
    input().typeText(" é");
    EXPECT_EQ(field->children()[0]->x(), field->size().width);
    // The last character takes two bytes in UTF-8; deleting must remove both and leave the blank.
    input().deleteBackward();
    EXPECT_EQ(field->text(), " ");
    // A tap outside ends the editing, gives up the keyboard and drops a text made only of blanks.
    touch({460, 240}, {460, 240});
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(input().keyboardFocus());
}

TEST_F(WidgetsTest, TheLoadingBarReportsOnlyOnceStarted) {
    LoadingProgressNode* bar = scene->add(LoadingProgressNode::createWithFrame(normal, highlight, 1));
    float percent = -1;
    bar->setLoadHandle([&](float value) { percent = value; });
    step(5);
    // The -1 set beforehand shows that the handler has not been called at all, not even with zero.
    EXPECT_EQ(percent, -1);
    bar->start();
    step(30);
    // Thirty frames are half of the one-second duration; after forty more the value must be
    // exactly 100, not beyond.
    EXPECT_NEAR(percent, 50, 2);
    step(40);
    EXPECT_EQ(percent, 100);
}

TEST_F(WidgetsTest, EveryTransitionKindLeadsToItsScene) {
    for (int kind = 0; kind <= 40; ++kind) {
        const auto next = eng::Scene::create();
        TransitionEffect::setScene(next, kind);
        // Only kinds 8 and 9 need the depth test. Checking it for each kind also shows that the
        // next transition switches it off again.
        EXPECT_EQ(eng::Director::get().depthTest(), kind == 8 || kind == 9);
        step(52);
        EXPECT_EQ(eng::Director::get().runningScene(), next.get()) << kind;
        EXPECT_FALSE(eng::Director::get().isChangingScene());
    }
    // The first number past the range yields no transition.
    EXPECT_FALSE(createTransition(41, 1, eng::Scene::create()));
}

TEST_F(WidgetsTest, MusicSwitchedOffRunsOnSilently) {
    putFile(resourcePath("tune.mp3"), "");
    MusicHelper* helper = MusicHelper::shared();
    helper->setm_bPlayMusic(false);
    helper->playMusic("tune.mp3", true);
    // The track starts although music is off, but at volume 0, so resuming only has to raise the
    // volume and the same track is still current.
    EXPECT_EQ(eng::audio::musicVolume(), 0);
    helper->resumeMusic();
    EXPECT_EQ(eng::audio::musicVolume(), 1);
    EXPECT_EQ(eng::audio::currentMusic(), "tune.mp3");

    helper->setm_bPlayEffect(false);
    // Effects, unlike music, are not started silently: the call returns -1 and no loop is left to
    // stop later.
    EXPECT_EQ(helper->playEffect("tune.mp3", true), -1);
    EXPECT_TRUE(eng::audio::loopingEffects().empty());
}

}  // namespace
