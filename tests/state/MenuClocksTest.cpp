/*
 * Ticks the menu clocks by hand and counts the passes until a snapshot shows a reward, a wait or a
 * wheel redraw as due, so no real time is needed.
 */
#include "state/MenuClocks.h"

#include <gtest/gtest.h>

namespace {

template <class Done>
int passesUntil(MenuClocks& clocks, Done done) {
    // The state is checked before each tick: 0 means already due, and 10,000 that it never came.
    int passes = 0;
    for (; passes < 10'000 && !done(clocks.snapshot()); ++passes) clocks.tick();
    return passes;
}

bool isFirstRewardReady(const ClockState& state) {
    return state.m_bOnlineReady[0];
}

TEST(MenuClocksTest, AnOnlineRewardIsClaimedOnceADay) {
    MenuClocks clocks;
    EXPECT_EQ(clocks.claimOnline(0, 15), MenuClocks::Claim::NotReady);
    EXPECT_EQ(passesUntil(clocks, isFirstRewardReady), 541);

    EXPECT_EQ(clocks.claimOnline(0, 15), MenuClocks::Claim::Granted);
    EXPECT_EQ(clocks.snapshot().m_onlineClock[0].m_nMinutes, 15);
    EXPECT_EQ(passesUntil(clocks, isFirstRewardReady), 10'000);
    EXPECT_TRUE(clocks.snapshot().m_onlineClock[0].isZero());

    clocks.resetOnlineClaims();
    // The clock had already run out, so one tick is enough once the claim is cleared.
    EXPECT_EQ(passesUntil(clocks, isFirstRewardReady), 1);
}

TEST(MenuClocksTest, TheWheelClockRepeatsAndTheAwardClockStops) {
    MenuClocks clocks;
    clocks.startAwardWait();
    const int wait = passesUntil(clocks, [](const ClockState& state) { return state.m_awardClock.isZero(); });
    EXPECT_EQ(wait, 541);

    const auto isRedrawDue = [](const ClockState& state) { return state.m_bWheelRedraw; };
    // Both clocks run on the same ticks, so the passes of the award wait count towards the wheel's
    // 3540.
    EXPECT_EQ(wait + passesUntil(clocks, isRedrawDue), 3540);
    EXPECT_TRUE(clocks.takeWheelRedraw());
    EXPECT_FALSE(clocks.takeWheelRedraw());
    EXPECT_EQ(passesUntil(clocks, isRedrawDue), 3540);
    EXPECT_TRUE(clocks.snapshot().m_awardClock.isZero());
}

}  // namespace
