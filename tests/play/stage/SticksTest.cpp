/*
 * Presses, drags and lifts numbered fingers on the two on-screen sticks and checks what the hero
 * does. A touch that starts on a stick sets the static flags m_bIsHeld or m_bIsShooting, and later
 * moves of that finger steer until it lifts or the level takes the stick away. Offsets are
 * measured from a stick's centre with y upwards, while onMoveStickAt() takes degrees clockwise.
 */
#include <cmath>

#include "tests/play/stage/StageTest.h"

using Sticks = StageTest;

TEST_F(Sticks, MovingAndFiringWorkTogetherAndKillAZombie) {
    playWithSticks();
    const Enemy* zombie = spawn("normal_zombie", {480, 260});
    const eng::Vec2 start = live::hero().position();

    holdMove({0, 20});
    holdFire();
    EXPECT_TRUE(runUntil([zombie] { return zombie->isDying(); }, 3));
    EXPECT_GT(live::hero().y(), start.y + 20);
    EXPECT_NEAR(live::hero().x(), start.x, 0.1);

    game.up(kMoveFinger);
    EXPECT_FALSE(HudLayer::m_bIsHeld);
    EXPECT_TRUE(HudLayer::m_bIsShooting);
    game.up(kFireFinger);
    EXPECT_FALSE(HudLayer::m_bIsShooting);
}

TEST_F(Sticks, ATouchBelongsToAStickUpToItsRimAndSteersFromAnywhere) {
    playWithSticks();
    holdMove({78.1f, 0});
    EXPECT_FALSE(live::hud().holdsTouch(kMoveFinger));
    game.up(kMoveFinger);
    // The rim belongs to the stick: a touch at exactly 78 is taken, one at 78.1 is not.
    holdMove({78, 0});
    ASSERT_TRUE(live::hud().holdsTouch(kMoveFinger));

    using enum EightDirection;
    const std::pair<eng::Vec2, EightDirection> drags[] = {
        {{0, -50}, Down}, {{-50, 0}, Left}, {{50, 50}, UpRight}, {{50, -20}, RightDownRight}, {{0, 300}, Up}};
    for (const auto& [offset, facing] : drags) {
        game.move(kMoveFinger, onMoveStick(offset));
        EXPECT_EQ(live::hero().getm_eDirection(), facing);
    }
    // The finger is 300 above the centre, but the knob must rest on the rim at 78.
    step(3);
    EXPECT_LT(live::hud().getm_pLeftTouchSprite()->position().distanceTo(onMoveStick({0, 78})), 0.01);
}

/// A point that steers the move stick to exactly `degrees` clockwise from the right. Points are floats,
/// so the search nudges both coordinates until the angle lands on the dot.
eng::Vec2 onMoveStickAt(float degrees) {
    // The angle is negated because fromAngle() turns the other way. A radius of 60 keeps the point
    // within the rim at 78.
    const eng::Vec2 start = HudLayer::kMoveStickCentre + eng::Vec2::fromAngle(eng::toRadians(-degrees)) * 60;
    eng::Vec2 point = start;
    for (int column = 0; column < 512; ++column) {
        // Nudging y alone can step over the wanted angle, so each column shifts x by one float and
        // starts again from the first y, which gives a fresh set of angles to try.
        point = {std::nextafter(point.x, 1e6F), start.y};
        for (int tries = 0; tries < 64; ++tries) {
            const float got = Hero::clockwiseDegrees((point - HudLayer::kMoveStickCentre).angle());
            if (got == degrees) return point;
            // Clockwise is downward on the right half and upward on the left.
            const bool lower = (got < degrees) == (point.x >= HudLayer::kMoveStickCentre.x);
            point.y = std::nextafter(point.y, lower ? -1e6F : 1e6F);
        }
    }
    ADD_FAILURE() << "no point gives " << degrees << " degrees";
    return point;
}

TEST_F(Sticks, KeepTheirFacingOnABoundBetweenTwoDiagonals) {
    playWithSticks();
    holdMove({0, -50});
    using enum EightDirection;
    // The order of the rows matters, as some expect the facing of the row before. At 33.75,
    // between two diagonals, Right stays Right, and at -33.75 DownRight stays, since 34 had just
    // set it. A bound next to an axis goes to the axis instead: 11.25 gives Right although the
    // hero faced Down.
    const std::pair<float, EightDirection> drags[] = {
        {11.25F, Right}, {33.75F, Right}, {34, DownRight},  {-33.75F, DownRight}, {-78.75F, Up},
        {146.25F, Up},   {-101.25F, Up},  {-168.75F, Left}, {123.75F, Left},      {101.25F, Down}};
    for (const auto& [degrees, facing] : drags) {
        game.move(kMoveFinger, onMoveStickAt(degrees));
        EXPECT_EQ(live::hud().getm_eDir(), facing) << degrees;
        EXPECT_EQ(live::hero().getm_eDirection(), facing) << degrees;
    }
}

TEST_F(Sticks, AStickIsHeldUntilItsLastFingerLifts) {
    playWithSticks();
    holdMove({20, 0});
    game.down(7, onMoveStick({0, 20}));
    game.up(kMoveFinger);
    EXPECT_TRUE(HudLayer::m_bIsHeld);
    game.up(7);
    EXPECT_FALSE(HudLayer::m_bIsHeld);
    EXPECT_EQ(live::hero().getm_eCurActionState(), ActionState_Hero::Stand);
}

TEST_F(Sticks, AimingByHandTurnsTheHeroWhileTheMoveStickSteersHisWalk) {
    world().m_nGameMode = ControlMode::kManualAim;
    playWithSticks();
    game.down(kFireFinger, HudLayer::kFireStickCentre + eng::Vec2(-40, 0));
    holdMove({0, 20});
    game.move(kMoveFinger, onMoveStick({20, 0}));
    run(0.3f);
    EXPECT_EQ(live::hero().getm_eDirection(), EightDirection::Left);
    EXPECT_GT(live::hero().x(), FixtureMap::kHeroStart.x + 20);
}

TEST_F(Sticks, AHoldStopsTheHeroAndRefusesFireUntilItEnds) {
    playWithSticks(FixtureMap().add("boomarea", around({320, 200}), {{"myname", "charge"}}));
    holdMove({20, 0});
    holdFire();
    ASSERT_TRUE(runUntil([] { return live::hud().childByTag(kTagC4Bar)->isVisible(); }, 2));
    // The finger is still down, so it is the level that let go of the stick.
    EXPECT_FALSE(HudLayer::m_bIsHeld);

    game.up(kFireFinger);
    holdFire();
    EXPECT_FALSE(HudLayer::m_bIsShooting);
    game.up(kFireFinger);
    ASSERT_TRUE(runUntil([] { return !live::hud().childByTag(kTagC4Bar)->isVisible(); }, 7));
    // A press made during the hold is not taken up afterwards; firing needs this new one.
    holdFire();
    EXPECT_TRUE(HudLayer::m_bIsShooting);
}

TEST_F(Sticks, PauseAndShopFreezeTheLevelAndLetGoOfBothSticks) {
    playWithSticks();
    const struct {
        const char* button;
        const char* popup;
        const char* close;
    } popups[] = {{"pause", "uiPauseLayer", "Button_6_0"}, {"store", "uiShopLayer", "Button_29"}};

    for (const auto& [button, popup, close] : popups) {
        SCOPED_TRACE(popup);
        holdMove({20, 0});
        holdFire();
        ASSERT_TRUE(game.press(button));
        const eng::Vec2 frozenAt = live::hero().position();
        run(1);
        EXPECT_TRUE(game.shows(popup));
        EXPECT_FALSE(live::hud().acceptsSticks());

        ASSERT_TRUE(game.press(close));
        run(1);
        EXPECT_TRUE(live::hud().acceptsSticks());
        EXPECT_FALSE(HudLayer::m_bIsShooting);
        // The hero has not moved although both fingers stayed down through the popup and a second
        // after it: closing it does not give the sticks back to old touches.
        EXPECT_EQ(live::hero().position(), frozenAt);
        // Lifted here so that the next popup's round starts with new touches.
        game.up(kMoveFinger);
        game.up(kFireFinger);
    }
}
