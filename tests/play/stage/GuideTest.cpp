/*
 * Checks what guides the player: the arrow towards an exit or an enemy, the boss bar that replaces
 * it, and the light on a dark map. The tests place the hero or the enemies and then read the
 * nodes, the arrow in map coordinates and the light in screen coordinates.
 */
#include "scene/ProgressSprite.h"
#include "tests/play/stage/StageTest.h"

class Guide : public StageTest {
protected:
    static const eng::Sprite& arrow() { return *live::map().getm_pNearestEnemyDir(); }
};

TEST_F(Guide, TheArrowStandsOnTheScreensEdgeWhileTheExitIsBeyondIt) {
    play(FixtureMap({2400, 2000}).mission("escape", {{"time", 0}}, around({1200, 1000}, 10)));
    // The view reaches 400 points sideways and 240 up or down from its middle. From (1200, 600)
    // the exit lies straight above, so the tip stops at y 600 + 240 = 840. From (1700, 1500) the
    // way runs diagonally and meets the lower edge first, 240 points off on both axes.
    const struct {
        eng::Vec2 hero, tip;
        float rotation;
    } cases[] = {
        {{1200, 600}, {1200, 840}, -90},
        {{799, 1000}, {1199, 1000}, 0},
        {{100, 1000}, {800, 1000}, 0},  // the camera stops at the map's edge
        {{1700, 1500}, {1460, 1260}, 135},
    };
    for (const auto& [hero, tip, rotation] : cases) {
        standAt(hero);
        EXPECT_TRUE(arrow().isVisible());
        EXPECT_LT(arrow().position().distanceTo(tip), 0.1);
        EXPECT_NEAR(arrow().rotation(), rotation, 0.01);
        EXPECT_NEAR(live::map().getm_pNearestEnemyTou()->position().distanceTo(tip), 84, 0.1);
    }
    // The exit is now 399 points away, just inside the view; at 799 it was 401 away and the arrow
    // showed.
    standAt({801, 1000});
    EXPECT_FALSE(arrow().isVisible());
}

TEST_F(Guide, AKillMissionPointsAtZombiesOffTheScreenAndNeverAtBarrels) {
    play(FixtureMap().mission("kill", {{"type", "all"}, {"num", 5}}));
    spawn("tong", {200, 900});
    EXPECT_FALSE(arrow().isVisible());
    spawn("normal_zombie", {1500, 200});
    step();
    EXPECT_TRUE(arrow().isVisible());
    EXPECT_EQ(arrow().x(), 800);
    // One zombie in view is enough to hide the arrow, although the other is still off the screen.
    spawn("normal_zombie", {700, 400});
    EXPECT_FALSE(arrow().isVisible());
}

TEST_F(Guide, ABossHasABarInPlaceOfTheArrow) {
    play(FixtureMap().mission("killboss", {{"num", 1}}));
    const auto& bar = dynamic_cast<eng::ProgressSprite&>(*live::hud().childByTag(kTagBossBar));
    EXPECT_FALSE(bar.isVisible());
    Enemy* boss = spawn("boss_1", {1400, 800});
    boss->alter_m_nHP(-boss->getm_nHP() / 2);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_NEAR(bar.percent(), 50, 1);
    EXPECT_FALSE(arrow().isVisible());
    boss->kill();
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(Guide, TheLightOfADarkMapFollowsTheHero) {
    play(FixtureMap().emptyGroup("dark"));
    const eng::Node* darkness = live::hud().childByTag(kTagDarkStencil);
    ASSERT_TRUE(darkness);
    // In this corner the camera has stopped at x 800, so the hero is at 790 on the screen. The
    // darkness moves with him and must still cover the far side.
    standAt({1590, 10});
    EXPECT_EQ(darkness->position(), eng::Vec2(790, 10));
    EXPECT_EQ(darkness->boundingBox().intersection({0, 0, 800, 480}), eng::Rect(0, 0, 800, 480));
}
