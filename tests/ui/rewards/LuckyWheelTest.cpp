/*
 * Spins the prize wheel and compares what it pays with the picture that the pointer ends on. The
 * tests share one path: openWheel() sets the diamonds and opens the wheel from the home map, a tap
 * starts a spin, and expectPrizePaid() steps until it is over and reads the scene. The last test
 * needs no screen and checks the rules for rolls and prizes directly.
 */
#include <cmath>
#include <set>

#include "tests/ui/rewards/RewardsTest.h"
#include "ui/rewards/uizhanpan.h"

namespace {

class LuckyWheel : public RewardsTest {
protected:
    // Has to outlast a whole spin, payment included, because expectPrizePaid() looks at the purse
    // once these frames are over.
    static constexpr int kSpinFrames = 420;

    void openWheel(int diamonds) {
        world.setZuanValue(diamonds);
        goHome();
        press("Button_home8");
    }
    eng::Node* pointer() const { return game.findShown("zhizhenzhuan"); }

    /// The prize whose picture lies under the pointer, judged by the scene alone.
    Purse prizeUnderPointer() const {
        for (int sector = 0; sector < wheel::kSectorCount; ++sector) {
            const eng::Vec2 offset =
                game.findShown("zhanpan" + std::to_string(sector))->position() - pointer()->position();
            // With x given first, the angle is counted from the y axis towards the x axis: an
            // offset of (0, 1) gives 0 and (1, 0) gives 90, to match the pointer's rotation.
            const double bearing = std::atan2(offset.x, offset.y) * 180 / M_PI;
            // The remainder folds whole turns away: a rotation of 1803 against a bearing of 0 is 3
            // degrees off. The middles of the eight sectors lie 45 degrees apart, so at most one
            // can be within 6.5.
            if (std::abs(std::remainder(bearing - pointer()->rotation(), 360)) > 6.5) continue;
            const auto [kind, amount] = wheel::rewardOf(uizhanpan::zhuanpan[sector]);
            using enum Reward::Kind;
            // Each comparison counts as 0 or 1, so the amount lands in the field of its own kind
            // and the others stay 0.
            return {amount * (kind == Coins), amount * (kind == Diamonds), amount * (kind == Tickets)};
        }
        ADD_FAILURE() << "the pointer is in no sector's middle: " << pointer()->rotation();
        return {};
    }
    void expectPrizePaid() {
        // Taken after the tap has paid the price, so the difference is the prize alone.
        const Purse before = Purse::now();
        game.step(kSpinFrames);
        // The sector without a prize has no share of the rolls, so a finished spin must change the
        // purse.
        EXPECT_NE(Purse::now(), before);
        EXPECT_EQ(Purse::now() - before, prizeUnderPointer());
    }
};

TEST_F(LuckyWheel, SpinsCostMoreEachTimeAndPayWhatThePointerShows) {
    openWheel(10000);
    for (int spin = 0; spin < 40; ++spin) {
        // The first spin is free, the second costs 2, then 5, 10, 15 and so on up to 190 for the
        // last. All 40 come to 3707, which the 10000 diamonds cover without counting on prizes.
        const int price = spin == 0 ? 0 : spin == 1 ? 2 : 5 * spin - 5;
        EXPECT_EQ(textOf("zuanshinum"), std::to_string(price));
        EXPECT_EQ(tap("Button_zhuanpan"), Purse{.diamonds = -price});
        expectPrizePaid();
    }
    EXPECT_TRUE(world.getDailyTaskGot(DAILYTASK::SpinWheel));
}

TEST_F(LuckyWheel, IgnoresItsButtonsWhileBusyAndASpinThatCannotBePaid) {
    // The first spin is free and the 2 diamonds would pay for the second, so the refused tap below
    // is due to the running spin and not to the price.
    openWheel(2);
    tap("Button_zhuanpan");
    EXPECT_EQ(tap("Button_zhuanpan"), Purse{});
    tap("Button_3700");
    ASSERT_TRUE(game.shows("uizhanpan"));
    expectPrizePaid();

    // One diamond less than the second spin costs.
    world.setZuanValue(1);
    EXPECT_EQ(tap("Button_zhuanpan"), Purse{});
    EXPECT_EQ(menus.m_nWheelSpins, 1);
    press("Button_3700");
    EXPECT_FALSE(game.shows("uizhanpan"));
}

TEST_F(LuckyWheel, StopsAlsoWhenThePointerStepsOverItsSector) {
    openWheel(0);
    tap("Button_zhuanpan");
    game.step(100);
    // Steps of 45 degrees along the lines between the sectors never fall into a window.
    pointer()->stopAllActions();
    // An action on the pointer means that the wheel has begun its stop by itself. The limit of 40
    // steps is five full turns, so the loop ends even if that does not happen.
    for (int step = 0; step < 40 && pointer()->actionCount() == 0; ++step) {
        pointer()->setRotation(1800 + 45 * step);
        game.step();
    }
    expectPrizePaid();
}

TEST_F(LuckyWheel, NewPrizesWaitUntilTheSpinIsPaid) {
    openWheel(0);
    const wheel::Prizes first = uizhanpan::zhuanpan;
    tap("Button_zhuanpan");
    // The hour passes while the spin still runs; the prizes on show must stay, since the spin has
    // yet to pay one of them.
    game.wait(3600);
    const Purse before = Purse::now();
    game.step(60);
    EXPECT_EQ(uizhanpan::zhuanpan, first);
    game.step(kSpinFrames);
    EXPECT_NE(uizhanpan::zhuanpan, first);
    // prizeUnderPointer() reads this table, and the spin was paid from the old prizes, so they go
    // back in before the comparison.
    uizhanpan::zhuanpan = first;
    EXPECT_EQ(Purse::now() - before, prizeUnderPointer());
}

TEST(WheelRules, OddsAndPrizes) {
    // Counts every possible roll instead of sampling, so the shares are exact: they add up to 100,
    // and the last sector gets none.
    std::array<int, wheel::kSectorCount> rolls{};
    for (int roll = 0; roll < wheel::kRollRange; ++roll) ++rolls[wheel::sectorOfRoll(roll)];
    EXPECT_EQ(rolls, (std::array{39, 25, 20, 5, 3, 1, 7, 0}));

    using enum Reward::Kind;
    constexpr Reward::Kind kSectorKinds[] = {Coins,    Coins,    Coins,   Diamonds,
                                             Diamonds, Diamonds, Tickets, Nothing};
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const wheel::Prizes prizes = wheel::drawPrizes();
        // Looks for a neighbour pair that does not rise; finding none means strictly ascending
        // prizes without duplicates.
        ASSERT_EQ(std::ranges::adjacent_find(prizes, std::greater_equal()), prizes.end());
        for (int i = 0; i < wheel::kSectorCount; ++i)
            ASSERT_EQ(wheel::rewardOf(prizes[i]).kind, kSectorKinds[i]);
        seen.insert(prizes.begin(), prizes.end());
    }
    EXPECT_EQ(seen.size(), 24u);
}

}  // namespace
