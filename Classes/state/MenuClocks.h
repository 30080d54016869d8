#pragma once

#include <mutex>

struct CountdownClock {
    int m_nMinStamp = 0;  // the local minute at which the clock last started
    int m_nMinutes = 0;
    int m_nSeconds = 0;

    bool isZero() const { return m_nMinutes == 0 && m_nSeconds == 0; }
};

inline constexpr int kOnlineRewardCount = 3;

// Every value that the timer thread touches.
struct ClockState {
    static constexpr int kClaimsUsedUp = 3;

    CountdownClock m_wheelClock = {0, 59, 59};  // until the lucky wheel's prizes are drawn anew
    CountdownClock m_awardClock;                // the wait between two entries of the reward mode
    CountdownClock m_onlineClock[kOnlineRewardCount] = {{0, 10, 0}, {0, 20, 0}, {0, 30, 0}};
    bool m_bWheelRedraw = false;
    bool m_bOnlineReady[kOnlineRewardCount] = {};
    int m_nOnlineClaims[kOnlineRewardCount] = {};

    bool isOnlineUsedUp(int reward) const { return m_nOnlineClaims[reward] >= kClaimsUsedUp; }
    bool isOnlineClaimable(int reward) const { return m_bOnlineReady[reward] && !isOnlineUsedUp(reward); }
};

// The menus' countdowns, shared with the timer thread. Each operation holds the one lock throughout.
class MenuClocks {
public:
    enum class Claim { NotReady, UsedUp, Granted };

    MenuClocks();

    ClockState snapshot() const;
    void restore(const ClockState& state);

    // One pass of the timer thread.
    void tick();

    void startAwardWait();   // 10:00
    bool takeWheelRedraw();  // tests and clears the flag
    // Uses up today's claim of a ready reward. The caller pays when it is Granted and saves unless NotReady.
    Claim claimOnline(int reward, int restartMinutes);
    void resetOnlineClaims();

private:
    mutable std::mutex m_lock;
    ClockState m_state;
};
