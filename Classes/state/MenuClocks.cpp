/*
 * Counts down the lucky wheel, the award wait and the online rewards under one mutex, as the menus
 * and the timer thread share them. Each tick takes one second off the running clocks and raises
 * flags, which takeWheelRedraw and claimOnline later test and clear. Saved state goes in and out
 * as a whole through restore and snapshot.
 */
#include "state/MenuClocks.h"

#include <utility>

#include "state/uiTools.h"

namespace {

constexpr int kAwardWaitMinutes = 10;

void set(CountdownClock& clock, int minutes, int seconds) {
    clock.m_nMinutes = minutes;
    clock.m_nSeconds = seconds;
}

// Takes a second off. A clock runs out, and is left at 0:00, on the step after it shows 1:00.
bool stepRunsOut(CountdownClock& clock) {
    // Below zero a minute is borrowed: 2:00 becomes 1:59, while 1:00 becomes 0:59 and is cut to
    // 0:00 at once. A clock already at 0:00 stays there and reports running out again.
    if (--clock.m_nSeconds >= 0) return false;
    set(clock, clock.m_nMinutes - 1, 59);
    if (clock.m_nMinutes > 0) return false;
    set(clock, 0, 0);
    return true;
}

}  // namespace

MenuClocks::MenuClocks() {
    const int minute = uiTools::getcurrTime();
    m_state.m_wheelClock.m_nMinStamp = minute;
    m_state.m_awardClock.m_nMinStamp = minute;
    for (CountdownClock& clock : m_state.m_onlineClock) clock.m_nMinStamp = minute;
}

ClockState MenuClocks::snapshot() const {
    const std::scoped_lock lock(m_lock);
    return m_state;
}

void MenuClocks::restore(const ClockState& state) {
    const std::scoped_lock lock(m_lock);
    m_state = state;
}

void MenuClocks::tick() {
    const std::scoped_lock lock(m_lock);
    if (stepRunsOut(m_state.m_wheelClock)) {
        // A fresh ClockState supplies the full 59:59.
        m_state.m_wheelClock = ClockState().m_wheelClock;
        m_state.m_wheelClock.m_nMinStamp = uiTools::getcurrTime();
        m_state.m_bWheelRedraw = true;
    }
    stepRunsOut(m_state.m_awardClock);
    for (int reward = 0; reward < kOnlineRewardCount; ++reward) {
        // A used-up reward is held at 0:00. A ready one is not stepped, so it waits until it is
        // claimed.
        if (m_state.isOnlineUsedUp(reward)) {
            set(m_state.m_onlineClock[reward], 0, 0);
        } else if (!m_state.m_bOnlineReady[reward]) {
            m_state.m_bOnlineReady[reward] = stepRunsOut(m_state.m_onlineClock[reward]);
        }
    }
}

void MenuClocks::startAwardWait() {
    const std::scoped_lock lock(m_lock);
    set(m_state.m_awardClock, kAwardWaitMinutes, 0);
}

bool MenuClocks::takeWheelRedraw() {
    const std::scoped_lock lock(m_lock);
    return std::exchange(m_state.m_bWheelRedraw, false);
}

MenuClocks::Claim MenuClocks::claimOnline(int reward, int restartMinutes) {
    const std::scoped_lock lock(m_lock);
    // The ready flag is cleared even when the answer turns out to be UsedUp.
    if (!std::exchange(m_state.m_bOnlineReady[reward], false)) return Claim::NotReady;
    if (m_state.isOnlineUsedUp(reward)) return Claim::UsedUp;
    set(m_state.m_onlineClock[reward], restartMinutes, 0);
    // A single grant fills the whole count, so the reward stays used up until resetOnlineClaims.
    m_state.m_nOnlineClaims[reward] = ClockState::kClaimsUsedUp;
    return Claim::Granted;
}

void MenuClocks::resetOnlineClaims() {
    const std::scoped_lock lock(m_lock);
    for (int& claims : m_state.m_nOnlineClaims) claims = 0;
}
