/*
 * Draws small scenes into an offscreen surface and checks them by single pixels and by the number
 * of draw calls. The fixture opens the surface and writes a picture whose left half is red and
 * right half green, so turning, mirroring and cutting show up in one pixel. Nodes are put into the
 * current scene, and pixel() then draws a frame and reads it back, so a check sees the nodes as
 * they stand at that moment. Tests that depend on time move it on with step() first, at 60 frames
 * to the second.
 */
#include "actions/Actions.h"
#include "render/Renderer.h"
#include "render/Surface.h"
#include "scene/Label.h"
#include "scene/ProgressSprite.h"
#include "scene/RenderTexture.h"
#include "scene/Transition.h"
#include "tests/engine/EngineTest.h"
#include "widgets/Widget.h"

using namespace eng;

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Adds up the differences of the three channels, so blending may be off by 2 in each, but 7 in a
// single one fails. Alpha is not compared.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

struct RenderTest : EngineTest {
    void SetUp() override {
        std::string error;
        surface = Surface::openOffscreen(windowSize(), error);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a surface.
        ASSERT_TRUE(surface) << error;
        writePicture("flag.png", {40, 40}, {kRed, kGreen});
    }

    // Draws before it reads, so drawCalls() afterwards speaks of the frame drawn here. The point
    // must lie inside the image.
    Color pixel(int x, int y) {
        surface->drawFrame();
        const Image image = surface->renderer().readPixels();
        // Scene coordinates have y pointing up, but the rows of the image run from the top: with
        // 480 rows, y 100 is row 379. A pixel takes four bytes.
        const auto* at = &image.pixels[((image.height - 1 - y) * image.width + x) * 4];
        return {at[0], at[1], at[2]};
    }

    template <class T>
    T* show(const RefPtr<T>& node) {
        node->setPosition(100, 100);
        return scene().add(node);
    }

    std::unique_ptr<Surface> surface;
};

// The smaller of the two ratios sets the scale. For 1000 x 400 that is 400/480, which makes the
// width 666.67, rounded to 667; of the 333 pixels left over, 166 go to the left and 167 to the
// right.
TEST(Letterbox, FillsOneSideAndCentresTheOtherInWholePixels) {
    const struct {
        Size window;
        Rect picture;
    } cases[] = {
        {{800, 480}, {0, 0, 800, 480}},       // the design's own size
        {{1600, 960}, {0, 0, 1600, 960}},     // twice it
        {{1280, 800}, {0, 16, 1280, 768}},    // a display of 16:10 puts bars above and below
        {{1920, 1080}, {60, 0, 1800, 1080}},  // one of 16:9, at the sides
        {{1000, 400}, {166, 0, 667, 400}},    // wide: the bars' odd pixel goes right
        {{500, 700}, {0, 200, 500, 300}},     // tall
        {{1366, 701}, {99, 0, 1168, 701}},    // 1168.33 wide rounds to a whole pixel
        {{0, 0}, {0, 0, 0, 0}},               // minimised
    };
    for (const auto& [window, picture] : cases) {
        EXPECT_EQ(letterbox(window, {800, 480}), picture) << window.width << " x " << window.height;
    }
}

TEST_F(RenderTest, DepthBlendingAndCascade) {
    ColorLayer* parent = scene().add(ColorLayer::create(kRed.withAlpha(128)));
    parent->add(ColorLayer::create(kBlue), -1);
    // The blue child has a negative depth and so lies behind its parent: red at 128/255 covers it
    // and leaves 127 of the blue.
    EXPECT_THAT(pixel(5, 5), LooksLike(Color(128, 0, 127)));
    parent->setCascadeOpacity(true);
    // With cascading, the child takes on its parent's opacity too. Blue falls to 128 over black,
    // and the red above it lets 127/255 of that through, which is 64.
    EXPECT_THAT(pixel(5, 5), LooksLike(Color(128, 0, 64)));
    show(Sprite::create("flag.png"))->setBlend(kBlendAdd);
    // Adding leaves what is below in place: the flag's green half only raises the green channel to
    // 255.
    EXPECT_THAT(pixel(110, 100), LooksLike(Color(128, 255, 64)));
}

TEST_F(RenderTest, MirroringAndClockwiseRotation) {
    Sprite* flag = show(Sprite::create("flag.png"));
    EXPECT_EQ(pixel(90, 100), kRed);
    flag->setScaleX(-1);
    EXPECT_EQ(pixel(90, 100), kGreen);
    // The flip and the negative scale cancel out, so red is on the left again. A clockwise quarter
    // turn then carries the left side to the top, where y is larger.
    flag->setFlippedX(true);
    flag->setRotation(90);
    EXPECT_EQ(pixel(100, 110), kRed);
}

TEST_F(RenderTest, APictureShowsAgainInTheContextOfALaterSurface) {
    show(Sprite::create("flag.png"));
    EXPECT_EQ(pixel(90, 100), kRed);
    // The old surface goes before the new one opens, while the sprite lives on. Its picture must
    // appear in the new context without the node being made again.
    surface.reset();
    std::string error;
    surface = Surface::openOffscreen(windowSize(), error);
    ASSERT_TRUE(surface) << error;
    EXPECT_EQ(pixel(90, 100), kRed);
}

TEST_F(RenderTest, ClipsNest) {
    Widget* outer = show(Widget::create());
    Widget* inner = outer->add(Widget::create());
    // The outer panel covers 100 to 139 both ways, the inner one x 120 to 159 and y 80 to 119.
    // Only x 120 to 139 with y 100 to 119 is common to both.
    inner->setPosition(20, -20);
    for (Widget* panel : {outer, inner}) panel->setSize({40, 40}), panel->setClipping(true);
    inner->add(ColorLayer::create(kGreen))->setPosition(-100, -100);
    EXPECT_EQ(pixel(120, 119), kGreen);
    // Each point lies one pixel beyond one edge of the common part: the first and last are outside
    // the inner panel, the other two outside the outer one.
    for (const auto& [x, y] : {std::pair{119, 110}, {140, 110}, {130, 99}, {130, 120}})
        EXPECT_EQ(pixel(x, y), kBlack);
}

TEST_F(RenderTest, BarsAndSweepsShowTheirShare) {
    ProgressSprite* bar = show(ProgressSprite::create("flag.png", ProgressSprite::Fill::Left));
    bar->setPercent(25);
    // A quarter of 40 pixels is 10, and Fill::Left grows leftwards from the right edge, so x 110
    // to 119 shows.
    EXPECT_EQ(pixel(112, 100), kGreen);
    EXPECT_EQ(pixel(108, 100), kBlack);
    bar->setFill(ProgressSprite::Fill::Clockwise);
    // The percentage outlasts the change of fill. A quarter sweep from twelve o'clock covers the
    // upper right only, so the lower right and upper left stay black.
    EXPECT_EQ(pixel(117, 117), kGreen);
    EXPECT_EQ(pixel(110, 90), kBlack);
    EXPECT_EQ(pixel(90, 110), kBlack);
}

TEST_F(RenderTest, AnErasingChildCutsAHoleInARenderTexture) {
    scene().add(ColorLayer::create(kBlue));
    RenderTexture* dark = show(RenderTexture::create({200, 200}));
    dark->setClearColor(kBlack);
    Sprite* hole = dark->add(Sprite::create("flag.png"));
    hole->setPosition(50, 30);
    hole->setBlend(kBlendErase);
    // The texture is centred on (100, 100) and spans 0 to 200, so its coordinates match the
    // scene's here. Erasing touches only the texture, and the blue layer shows through the hole.
    EXPECT_EQ(pixel(50, 30), kBlue);
    // A texture drawn upside down would have its hole here, at 200 - 30.
    EXPECT_EQ(pixel(50, 170), kBlack);
}

TEST_F(RenderTest, OneTextureIsOneDrawCall) {
    for (int i = 0; i < 500; ++i) show(Sprite::create("flag.png"))->setDepth(i % 7);
    surface->drawFrame();
    EXPECT_EQ(surface->renderer().drawCalls(), 1);
}

TEST_F(RenderTest, QuadsShareAnEarlierCallOnlyWhereNothingLiesBetween) {
    const auto coveredFlag = [this](float x) {
        show(Sprite::create("flag.png"))->setPosition(x, 100);
        show(ColorLayer::create(kBlue, {20, 20}))->setPosition(x - 10, 90);
    };
    // The three flags lie apart, so they can share one call, and the squares on them a second,
    // although they were added in turn.
    for (const float x : {100, 300, 500}) coveredFlag(x);
    surface->drawFrame();
    EXPECT_EQ(surface->renderer().drawCalls(), 2);
    EXPECT_EQ(pixel(505, 105), kBlue);

    show(ColorLayer::create(kBlack, {20, 20}))->setPosition(690, 90);
    // This pair is the other way round: the square can join the earlier squares, but the flag lies
    // on top of it, so moving it into the first call would hide it. That costs a third call.
    show(Sprite::create("flag.png"))->setPosition(700, 100);
    EXPECT_NE(pixel(705, 105), kBlack);
    EXPECT_EQ(surface->renderer().drawCalls(), 3);
}

TEST_F(RenderTest, EveryTransitionLeadsFromTheOldSceneToTheNew) {
    // SlideIn has to remain the last effect, or those after it go untested.
    for (int effect = 0; effect <= static_cast<int>(Transition::Effect::SlideIn); ++effect) {
        SCOPED_TRACE(effect);
        director.replaceScene(Scene::create(ColorLayer::create(kRed)));
        step();
        director.replaceScene(
            Transition::create(Transition::Effect(effect), 10, Scene::create(ColorLayer::create(kGreen))));
        // A change of scene takes hold at the end of a step, so the effect stands at 0 of its 600
        // frames here. After 599 more it is all but done, and one further frame ends it.
        step();
        EXPECT_THAT(pixel(500, 300), LooksLike(kRed));
        step(599);
        ASSERT_TRUE(director.isInTransition());
        EXPECT_THAT(pixel(500, 300), LooksLike(kGreen));
        step();
        ASSERT_FALSE(director.isInTransition());
    }
}

TEST_F(RenderTest, TheOverlayStaysAboveEverySceneAndLetsTouchesBy) {
    const RefPtr<ColorLayer> notice = ColorLayer::create(kGreen, {20, 20});
    director.overlay().addChild(notice);
    notice->setPosition(100, 100);
    notice->runAction(act::moveBy(1, {60, 0}));
    for (int change = 0; change < 3; ++change) {
        const RefPtr<Scene> next = Scene::create(ColorLayer::create(kRed));
        next->children().front()->listenToTouches(true)->onBegan = [this](const Touch&) {
            return note("scene")(), true;
        };
        // The fade of 0.2 seconds takes 12 frames and is over within the 20 steps. Three rounds
        // make 60 frames, just enough for the notice to travel its 60 units across all the
        // changes.
        director.replaceScene(change == 1 ? Transition::create(Transition::Effect::Fade, 0.2f, next) : next);
        step(20);
    }
    EXPECT_THAT(pixel(165, 105), LooksLike(kGreen));
    EXPECT_THAT(pixel(105, 105), LooksLike(kRed));
    tap({165, 105});
    // One entry proves both that the notice did not hold the touch back and that the scenes
    // replaced before no longer hear it.
    EXPECT_EQ(takeDiary(), "scene ");

    director.shutDown();
    EXPECT_EQ(notice->parent(), nullptr);
}

TEST_F(RenderTest, TextWrapsInItsBox) {
    files::addSearchPath(std::getenv("QUORVATIDE_RESOURCES"));
    Label* label = show(
        Label::create("one two three\nfour", {.font = "Some System Face", .fontSize = 20, .box = {90, 0}}));
    // The line break forces "four" onto its own line, so the first three words must have wrapped
    // into two.
    EXPECT_EQ(label->lineCount(), 3);
    EXPECT_EQ(label->size().width, 90);
    label->setText("I");
    // This style gives no font and no box, so both are at their defaults. At this size the stem of
    // the letter covers the label's centre, and one pixel is enough to check.
    label->setStyle({.fontSize = 100, .color = kGreen});
    EXPECT_EQ(pixel(100, 100), kGreen);
    EXPECT_EQ(missingCount(), 0);
}

}  // namespace
