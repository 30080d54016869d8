/*
 * Claims login rewards straight from the popup and compares the change in the purse, the items
 * owned and the saved records. The claim() helper sets the day itself, so days can come in any
 * order and more than once. Its taps rely on gainFromTapOn(), which reports a missing card as a
 * failure.
 */
#include "state/GameRecord.h"
#include "state/uiData.h"
#include "state/uiRecord.h"
#include "tests/ui/rewards/RewardsTest.h"
#include "ui/rewards/uidenglu.h"

namespace {

class LoginReward : public RewardsTest {
protected:
    /// Opens the popup on that day and taps the day's card twice, and its neighbour's once.
    Purse claim(int day) {
        menus.m_nLoginDay = day;
        // Clearing the claim lets one test claim a day twice, which is how the diamonds paid for
        // an item already owned are reached.
        menus.m_nLoginClaimed[day] = 0;
        eng::Director::get().runningScene()->addChild(uidenglu::create());
        const std::string stamp = "yilin" + std::to_string(day);
        EXPECT_FALSE(sees(stamp));
        // The neighbour must exist as a node, so day 5 needs a denglubutton6.
        EXPECT_EQ(tap("denglubutton" + std::to_string(day + 1)), Purse{});
        const Purse gain = tap("denglubutton" + std::to_string(day));
        EXPECT_EQ(tap("denglubutton" + std::to_string(day)), Purse{});
        EXPECT_TRUE(sees(stamp));
        press("Button_quedingle");
        return gain;
    }
};

TEST_F(LoginReward, GivesEachDaysItemOnceAndDiamondsAfterThat) {
    goHome();
    EXPECT_EQ(claim(0), Purse{.coins = 1888});
    EXPECT_EQ(claim(2), Purse{.diamonds = 18});
    EXPECT_EQ(claim(3), Purse{.diamonds = 30});  // its gun is owned from the start
    EXPECT_EQ(claim(4), Purse{.diamonds = 28});

    // An item leaves the purse unchanged: gun 2 is now owned and equipped at once, and the second
    // claim pays 20 diamonds instead.
    EXPECT_EQ(claim(1), Purse{});
    EXPECT_TRUE(uiData::weanponIsBuy(2));
    EXPECT_EQ(menus.m_nEquipItem[EquipSlot::kFirstGun], EquipItem::kFirstGun + 2);
    EXPECT_EQ(claim(1), Purse{.diamonds = 20});

    EXPECT_EQ(claim(5), Purse{});
    EXPECT_EQ(menus.m_nEquipItem[EquipSlot::kFirstGear + 1], 4);
    EXPECT_EQ(claim(5), Purse{.diamonds = 40});
}

TEST_F(LoginReward, IsOnDiskTogetherWithItsClaim) {
    goHome();
    // This save is from before the claim, so what is read back later can only hold the reward if
    // claiming saves by itself.
    GameRecord::writeRMS();
    claim(0);
    const Purse paid = Purse::now();

    // Coins and claim mark are wiped in memory and then read from the two records. A claim that
    // saved only one of them would fail one of the checks below.
    world.setCoinsValue(0);
    menus.m_nLoginClaimed[0] = 0;
    GameRecord::readRMS();
    uiRecord::readRMS();
    EXPECT_EQ(Purse::now(), paid);
    EXPECT_EQ(menus.m_nLoginClaimed[0], 1);
}

}  // namespace
