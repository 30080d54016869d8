// The rewards for time spent in the game. The timer thread runs their clocks; each is claimed once a day.
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/rewards/uimDayRenwuLaye.h"

namespace {

struct OnlineReward {
    Reward reward;
    int restartMinutes;
};
// An entry's position is also its row on screen, its clock in the snapshot and its place in
// kCounters, so the order here cannot change alone.
constexpr OnlineReward OnlineRewardTable[kOnlineRewardCount] = {
    {Reward::coins(5000), 10},
    {Reward::tickets(3), 15},
    {Reward::diamonds(5), 20},
};

}  // namespace

void uimDayRenwuLaye::bindOnlineRows() {
    for (int i = 0; i < kOnlineRewardCount; ++i) {
        // The "time" nodes come in pairs, minutes first: row 2 takes numbers 4 and 5.
        m_onlineRows[i] = {
            .claim = bindRow("lingqu00", i, &uimDayRenwuLaye::menulingqu2),
            .stamp = m_view.get("linqule", i),
            .clock = m_view.get("Sprite_271_", i),
            .minutes = m_view.get<eng::TextNode>("time", 2 * i),
            .seconds = m_view.get<eng::TextNode>("time", 2 * i + 1),
        };
    }
}

bool uimDayRenwuLaye::drawOnlineRows() {
    // One snapshot serves every row, so a row's button, clock and stamp agree even if the timer
    // thread moves on during the drawing.
    const ClockState clocks = uiTools::getInstance()->clocks().snapshot();
    bool anyClaimable = false;
    for (int i = 0; i < kOnlineRewardCount; ++i) {
        const OnlineRow& row = m_onlineRows[i];
        anyClaimable |= clocks.isOnlineClaimable(i);
        setClaimable(row.claim, clocks.isOnlineClaimable(i));
        menu::showClock(row.minutes, row.seconds, clocks.m_onlineClock[i]);

        const bool usedUp = clocks.isOnlineUsedUp(i);
        row.stamp->setVisible(usedUp);
        eng::Node* const whileOpen[] = {row.claim, row.clock, row.minutes, row.seconds};
        for (eng::Node* node : whileOpen) node->setVisible(!usedUp);
    }
    return anyClaimable;
}

void uimDayRenwuLaye::menulingqu2(eng::Widget* sender, eng::TouchPhase phase) {
    if (!menu::touchedDown(phase)) return;
    // The tag picks the table entry, the clock and the counter, so it must lie below
    // kOnlineRewardCount.
    const int index = sender->tag();
    const auto& [reward, restartMinutes] = OnlineRewardTable[index];
    const MenuClocks::Claim claim = uiTools::getInstance()->clocks().claimOnline(index, restartMinutes);
    if (claim == MenuClocks::Claim::NotReady) return;

    if (claim == MenuClocks::Claim::Granted) {
        // In the order of OnlineRewardTable: coins, tickets, diamonds.
        constexpr const char* kCounters[kOnlineRewardCount] = {kCoinCounter, kPurse, kDiamondCounter};
        reward.pay();
        flyIcon(reward.kind, kCounters[index]);
    }
    // Reached by any result but NotReady, so a claim that pays nothing here is saved as well.
    records::saveTrade();
}
