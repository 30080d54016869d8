// The hero: walking, taking damage and the buffs on him.
#include <cmath>

#include "audio/Audio.h"
#include "combat/EnemyHurtFSPool.h"
#include "extension/advance/NumberLabel.h"
#include "tests/play/combat/CombatTest.h"

using eng::Vec2;
using D = EightDirection;

namespace {

class Heroes : public CombatTest {
protected:
    // Lets two frames pass before taking the start point, so the turn into the new heading is not
    // measured. Over the default second the result equals the speed per second, and the finger is
    // lifted so that the next call starts from rest.
    Vec2 walk(float degrees, float seconds = 1) {
        steer(eng::toRadians(degrees));
        game.step(2);
        const Vec2 from = live::hero().position();
        run(seconds);
        game.up(kMoveFinger);
        return live::hero().position() - from;
    }
};

TEST_F(Heroes, WalkAtTheSpeedOfTheGroundAndTheirBuffs) {
    enterArena(FixtureMap().add("waterarea", {200, 700, 600, 200}));
    EXPECT_NEAR(walk(0).x, 160, 1);
    // The diagonal is checked by its length, since a hero moved by 160 on each axis would cover
    // about 226.
    EXPECT_NEAR(walk(225).length(), 160, 1);

    // The water spans x 200 to 800, and the walks that follow stay within it: about 120 to the
    // right, then 250, then 120 back.
    standAt({300, 800});
    EXPECT_NEAR(walk(0).x, 120, 1);
    live::stage().doMaxSpeed(2);
    EXPECT_NEAR(walk(0).x, 250, 1) << "water does not slow top speed";
    // The buff was granted for two seconds. The walk used a little over one of them and this run
    // uses up the rest, so the next walk is back at the water's 120.
    run(1);
    EXPECT_NEAR(walk(180).x, -120, 1);

    standAt(kMiddle);
    live::hero().hitProps(PropKind::SpeedBox, 0);
    // 208 is 1.3 times the 160 of dry ground.
    EXPECT_NEAR(walk(0).x, 208, 1);
}

TEST_F(Heroes, SlideAlongWallsAndTheMapsEdge) {
    enterArena(FixtureMap().wall({840, 200, 80, 600}).wall({600, 720, 320, 80}));
    const Vec2 slid = walk(45);
    EXPECT_NEAR(live::hero().x(), 840, 2);
    // The wall takes away the x part of the step and leaves the y part whole: 160 times the sine
    // of 45 degrees is about 113.
    EXPECT_NEAR(slid.y, 113, 1);

    // Two more seconds carry him up to the second wall at y 720. Only then are both axes blocked,
    // and the next walk must not move him at all.
    walk(45, 2);
    EXPECT_EQ(walk(45), Vec2()) << "in the corner";
    EXPECT_NEAR(live::hero().y(), 720, 2);

    // A free walk would take x from 30 to about -83. He is held at 21, while y still gains its
    // full 113.
    standAt({30, 480});
    EXPECT_NEAR(walk(135).y, 113, 1);
    EXPECT_NEAR(live::hero().x(), 21, 1);
}

TEST_F(Heroes, TakeDamageUnlessTheyDodgeOrAreInvincible) {
    enterArena();
    Hero& hero = live::hero();
    // Returns the HP really lost, after defence, dodging and invincibility. The loss stays, so the
    // blows of a test add up.
    const auto lossFrom = [&](float damage) {
        const float before = hero.getm_fHP();
        hero.do_Hurt(damage);
        return before - hero.getm_fHP();
    };
    EXPECT_EQ(lossFrom(25), 25);
    hero.hitProps(PropKind::DefenceBox, 0);
    // The box halves a blow. It still works at the last blow after the invincibility, which is why
    // 20 costs 10 there.
    EXPECT_EQ(lossFrom(25), 12.5F);

    // The three seconds granted run out between 1.9 and 2.1 seconds, and the two runs close in on
    // that moment from both sides.
    hero.addOneHeroState(Hero::kInvincible, 3);
    run(1.9F);
    EXPECT_EQ(lossFrom(20), 0);
    run(0.2F);
    EXPECT_EQ(lossFrom(20), 10) << "the first grant is a second short";

    hero.setDoge(200);
    EXPECT_EQ(lossFrom(20), 0);
    // Only the blows that cost 25, 12.5 and 10 count as hits; the two that cost nothing do not.
    EXPECT_EQ(heroHits(), 3);
}

TEST_F(Heroes, FallSilentWhenTheyDie) {
    enterArena();
    Hero& hero = live::hero();
    steer(0);
    game.step();
    // Steering has started the footsteps, and a loss of four fifths of the maximum adds the
    // heartbeat. Both must be looping here, or the silence checked after his death would prove
    // nothing.
    hero.do_Hurt(hero.getm_fMaxHP() * 0.8F);
    ASSERT_EQ(eng::audio::loopingEffects().size(), 2U) << "footsteps and heartbeat";

    hero.do_Hurt(hero.getm_fHP());
    EXPECT_EQ(live::stage().getm_nGameState(), StageState::Failed);
    EXPECT_TRUE(eng::audio::loopingEffects().empty());
}

TEST_F(Heroes, KeepABuffForTheSumOfItsGrants) {
    enterArena();
    // Counted before any buff is given, so that effect nodes left behind by the buffs show up as a
    // surplus at the end.
    const size_t parts = live::hero().children().size();
    live::stage().doGodMode(2);
    live::stage().doJiaHP();
    live::hero().hitProps(PropKind::AttackBox, 0);
    run(1);
    // The second grant comes with one second of the first left, which makes four in all. At 3.9
    // seconds the mode is still on and at 4.1 it is off; a grant that merely restarted the clock
    // would have ended at 3.
    live::stage().doGodMode(2);
    run(2.9F);
    EXPECT_TRUE(live::stage().m_bGodMode);
    run(0.2F);
    EXPECT_FALSE(live::stage().m_bGodMode);
    EXPECT_EQ(live::hero().children().size(), parts) << "every effect has taken itself off";
}

TEST_F(Heroes, ShowAReusedDamageNumberAtFullStrength) {
    enterArena();
    // Counts on the damage number being the last child added to the hero. If another node came
    // after it, the cast would give null.
    const auto shownNumber = [] {
        live::hero().do_Hurt(37);
        return dynamic_cast<EnemyHurtFS*>(live::hero().children().back().get());
    };
    EnemyHurtFS* first = shownNumber();
    ASSERT_TRUE(first);
    run(1.1F);
    EXPECT_FALSE(first->parent());

    // Getting the same object back proves the reuse. Without that, the checks of opacity and
    // visibility would only look at a fresh number.
    ASSERT_EQ(shownNumber(), first);
    EXPECT_EQ(first->opacity(), 255);
    const auto* digits = dynamic_cast<NumberLabel*>(first->childByTag(101));
    EXPECT_TRUE(digits->isVisible());
    EXPECT_EQ(digits->text(), ":37");
}

// A sector's bounds, and what lies just on the right's side of each, on it and just past it.
struct FacingBound {
    // Clockwise and signed, with 0 to the right and positive angles pointing down. "Nearer" in the
    // next field means closer to zero, for negative bounds too.
    float degrees;
    EightDirection nearer, at, farther;
    // True where facingOfClockwiseDegrees gives no facing on the exact bound. getDir_From_To_Point
    // still answers there, with the facing in `at`.
    bool onAGap;
};

// Sectors are 22.5 degrees wide and centred on multiples of that, so the bounds lie at 11.25,
// 33.75 and so on. These are exact as floats, which lets the test compare on the bound itself. The
// negative half mirrors the positive one, with up in place of down.
constexpr FacingBound kFacingBounds[] = {
    {11.25F, D::Right, D::Right, D::RightDownRight, false},
    {33.75F, D::RightDownRight, D::RightDownRight, D::DownRight, true},
    {56.25F, D::DownRight, D::DownRight, D::DownDownRight, true},
    {78.75F, D::DownDownRight, D::Down, D::Down, false},
    {101.25F, D::Down, D::Down, D::DownDownLeft, false},
    {123.75F, D::DownDownLeft, D::DownDownLeft, D::DownLeft, true},
    {146.25F, D::DownLeft, D::DownLeft, D::LeftDownLeft, true},
    {168.75F, D::LeftDownLeft, D::Left, D::Left, false},
    {-11.25F, D::Right, D::Right, D::RightUpRight, false},
    {-33.75F, D::RightUpRight, D::RightUpRight, D::UpRight, true},
    {-56.25F, D::UpRight, D::UpRight, D::UpUpRight, true},
    {-78.75F, D::UpUpRight, D::Up, D::Up, false},
    {-101.25F, D::Up, D::Up, D::UpUpLeft, false},
    {-123.75F, D::UpUpLeft, D::UpUpLeft, D::UpLeft, true},
    {-146.25F, D::UpLeft, D::UpLeft, D::LeftUpLeft, true},
    {-168.75F, D::LeftUpLeft, D::Left, D::Left, false},
};

/// The angle in radians whose clockwise degrees come out exactly at `degrees`.
float radiansOnTheDot(float degrees) {
    // Radians grow counter-clockwise, hence the minus sign. Rounding can leave this first guess
    // slightly off the wanted degrees.
    float radians = eng::toRadians(-degrees);
    for (int tries = 0; tries < 64; ++tries) {
        const float got = Hero::clockwiseDegrees(radians);
        if (got == degrees) return radians;
        radians = std::nextafter(radians, got < degrees ? -1.0F : 1.0F);
    }
    // ADD_FAILURE does not stop the test, so the caller goes on with the last angle tried.
    ADD_FAILURE() << "no angle gives " << degrees << " degrees";
    return radians;
}

TEST(Facings, FollowTheSixteenSectorsUpToTheirExactBounds) {
    for (const FacingBound& bound : kFacingBounds) {
        SCOPED_TRACE(bound.degrees);
        const float nearer = std::nextafter(bound.degrees, 0.0F);
        // Doubling keeps the sign and moves away from zero, so the step goes outwards on both
        // halves: from 11.25 towards 22.5, and from -11.25 towards -22.5.
        const float farther = std::nextafter(bound.degrees, bound.degrees * 2);
        EXPECT_EQ(Hero::facingOfClockwiseDegrees(nearer), bound.nearer);
        EXPECT_EQ(Hero::facingOfClockwiseDegrees(farther), bound.farther);
        if (bound.onAGap) {
            EXPECT_EQ(Hero::facingOfClockwiseDegrees(bound.degrees), std::nullopt);
        } else {
            EXPECT_EQ(Hero::facingOfClockwiseDegrees(bound.degrees), bound.at);
        }
        // On a gap the angle function falls back on the nearer facing, so `at` equals `nearer` in
        // those rows.
        EXPECT_EQ(Hero::getDir_From_To_Point(radiansOnTheDot(bound.degrees)), bound.at);
    }
    EXPECT_EQ(Hero::facingOfClockwiseDegrees(180), D::Left);
    EXPECT_EQ(Hero::facingOfClockwiseDegrees(-180), D::Left);

    // Plain radians, counter-clockwise, so a positive quarter turn is up. The last entry goes
    // beyond a full turn and must wrap round to the left.
    const std::pair<float, EightDirection> angles[] = {{0, D::Right},
                                                       {eng::kPi / 2, D::Up},
                                                       {-eng::kPi / 2, D::Down},
                                                       {eng::kPi, D::Left},
                                                       {-eng::kPi, D::Left},
                                                       {-eng::kPi / 4, D::DownRight},
                                                       {3 * eng::kPi / 4, D::UpLeft},
                                                       {3 * eng::kPi, D::Left}};
    for (const auto& [radians, facing] : angles)
        EXPECT_EQ(Hero::getDir_From_To_Point(radians), facing) << radians;
}

}  // namespace
