/*
 * Simulated fingers and counted frames drive three widgets: a paged strip, a drifting gift and a
 * button that cools down. The fixture puts its own scene on show, and each test adds its widget
 * there, sends touches through the game driver and then reads positions or recorded events. Most
 * checks need frames stepped first, because the widgets go on moving after the touch.
 */
#include "older/menus/ProgressButton.h"
#include "older/menus/QvGameGiftSprite.h"
#include "older/menus/Slide.h"
#include "scene/Director.h"
#include "tests/support/GameTest.h"

namespace {

class OlderWidgets : public GameTest {
protected:
    void SetUp() override {
        eng::Director::get().replaceScene(scene);
        game.step();
    }

    const eng::RefPtr<eng::Scene> scene = eng::Scene::create();
};

TEST_F(OlderWidgets, ASlideRestsOnAPageAndWithinItsContent) {
    struct Case {
        const char* what;
        slideType type;
        eng::Vec2 pull;
        int frames;
        eng::Vec2 rest;
    };
    using enum slideType;
    // Pages lie 800 apart, so a slow pull turns the page beyond 400: 300 goes back to 0, 450 goes
    // on to -800. The same 450 made in 3 frames runs to the end, 800 - 2400 = -1600.
    for (const Case& c : {Case{"short of half a page", Horizontal, {-300, 0}, 600, {0, 480}},
                          {"past half a page", Horizontal, {-450, 0}, 600, {-800, 480}},
                          {"hard, to the end", Horizontal, {-450, 0}, 3, {-1600, 480}},
                          {"hard, against the start", Horizontal, {200, 0}, 3, {0, 480}},
                          {"hard, upward", Vertical, {0, 300}, 3, {0, 2400}},
                          {"a billion points downward, at once", Vertical, {0, -1e9f}, 1, {0, 480}}}) {
        auto* slide = scene->add(Slide::create());
        slide->setSlideType(c.type);
        slide->setMaxSlideLength(2400);
        slide->setIsTileAbsorb(true);
        const eng::Vec2 from{500, 100};
        game.drag(from, from + c.pull, c.frames);
        game.step(200);
        EXPECT_LT(slide->children().front()->position().distanceTo(c.rest), 0.1f) << c.what;
        slide->removeFromParent();
    }

    // A drag that the background cuts short comes to rest as one that stopped before the finger came up.
    for (const Case& c : {Case{"cut short of half a page", Horizontal, {-300, 0}, 0, {0, 480}},
                          {"cut past half a page", Horizontal, {-450, 0}, 0, {-800, 480}},
                          {"cut past the start", Horizontal, {900, 0}, 0, {0, 480}},
                          // on the tile nearest the end, as a slow drag there
                          {"cut past the end, upward", Vertical, {0, 1e8f}, 0, {0, 2080}}}) {
        auto* slide = scene->add(Slide::create());
        slide->setSlideType(c.type);
        // Upward, the strip starts at 480 and ends at 2400. Steps of 800 give 480, 1280 and 2080,
        // so 2080 is the last tile short of the end.
        slide->setMaxSlideLength(2400);
        slide->setIsTileAbsorb(true);
        const eng::Vec2 from{500, 100};
        game.down(0, from);
        game.step();
        game.move(0, from + c.pull);
        game.step();
        // The finger is still down here, so the background has to end the drag; the release comes
        // later and must not shift the strip.
        game.background();
        game.foreground();
        game.up(0);
        game.step(200);
        EXPECT_LT(slide->children().front()->position().distanceTo(c.rest), 0.1f) << c.what;
        slide->removeFromParent();
    }
}

TEST_F(OlderWidgets, TheGiftDriftsOnTheScreenAndFollowsAFinger) {
    auto* gift = scene->add(QvGameGiftSprite::createWithFrame(eng::frames::picture("icon/gift.png")));
    float travelled = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        const eng::Vec2 before = gift->position();
        game.step();
        // Adds up the path frame by frame, since a gift that turns back may end near its start.
        travelled += before.distanceTo(gift->position());
        ASSERT_FALSE(gift->isCollides());
    }
    EXPECT_GT(travelled, 2500);

    gift->setPosition(400, 240);
    game.down(0, {400, 240});
    game.move(0, {420, 250});
    game.step(30);
    EXPECT_EQ(gift->position(), eng::Vec2(420, 250));

    // Pulled past a wall in one move, it stays where it last was on the screen, and drifts on from there.
    const eng::Rect screen({}, eng::windowSize());
    for (const eng::Vec2 beyond : {eng::Vec2(400, 1600), eng::Vec2(-1500, 240), eng::Vec2(3000, -3000)}) {
        // The finger is still down and no frame runs before the check, so the move itself must
        // refuse the point.
        game.move(0, beyond);
        EXPECT_EQ(gift->position(), eng::Vec2(420, 250)) << beyond.x << ' ' << beyond.y;
    }
    game.up(0);
    for (int frame = 0; frame < 600; ++frame) {
        game.step();
        ASSERT_TRUE(screen.contains(gift->position()) && !gift->isCollides()) << "frame " << frame;
    }
}

TEST_F(OlderWidgets, ACoolingButtonIgnoresPressesAndDoesNotHoldItsOwner) {
    constexpr const char* kIcon = "icon/skill_0.png";
    // Counted before the button exists: a child that retained its owner would form a cycle and
    // keep both alive.
    const int holders = scene->referenceCount();
    std::string events;
    scene
        ->add(ProgressButton::createProgressButton(
            scene, 1, kIcon, kIcon, kIcon, [&](auto*) { events += 'c'; }, [&](auto*) { events += 'r'; }))
        ->setPosition(400, 240);
    EXPECT_EQ(scene->referenceCount(), holders);
    // The first press adds c. The second, 40 frames on, falls in the cooldown and adds nothing; r
    // comes before the third, which adds the last c.
    for (int press = 0; press < 3; ++press) {
        game.tap({400, 240});
        game.step(40);
    }
    EXPECT_EQ(events, "crc");
}

}  // namespace
