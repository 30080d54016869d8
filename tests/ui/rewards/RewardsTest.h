/*
 * Measures rewards as differences between two snapshots of the player's purse, for the tests of
 * the reward screens. gainFromTapOn() takes a snapshot, taps and subtracts, and RewardsTest wraps
 * it for its own session. The snapshots read the game's shared state, so they are valid only while
 * a session runs.
 */
#pragma once

#include <ostream>

#include "tests/support/HomeTest.h"

/// Coins, diamonds and sweep tickets.
struct Purse {
    int coins = 0;
    int diamonds = 0;
    int tickets = 0;

    static Purse now() {
        return {GameWorld::shared()->getCoinsValue(), GameWorld::shared()->getZuanValue(),
                uiTools::getInstance()->getSaodangquanNum()};
    }
    // Fields may come out negative: paying 5 diamonds gives -5.
    Purse operator-(const Purse& other) const {
        return {coins - other.coins, diamonds - other.diamonds, tickets - other.tickets};
    }
    bool operator==(const Purse&) const = default;
    // Lets a failed comparison print the amounts.
    friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
        return out << purse.coins << " coins, " << purse.diamonds << " diamonds, " << purse.tickets
                   << " tickets";
    }
};

/// What the player gains, or loses, by a tap on the place of a node. A row's buttons have no names of their
/// own.
inline Purse gainFromTapOn(drive::Session& game, std::string_view name) {
    const Purse before = Purse::now();
    const eng::Node* node = eng::Director::get().runningScene()->find(name);
    EXPECT_NE(node, nullptr) << name;
    // The node only supplies a place, so a tap where a used button was can be tested too. A
    // missing node is reported above and the tap left out.
    if (node) game.tap(node->toWorld(node->size().center()));
    game.step(2);
    return Purse::now() - before;
}

class RewardsTest : public HomeTest {
protected:
    void setTodaysTask(DAILYTASK task) {
        // With the flag set, the screen would draw new tasks over these.
        menus.m_bTasksNewDay = false;
        std::ranges::fill(menus.m_nTodayDailyTask, task);
    }
    void openTasks(std::string_view tab) {
        press("Button_home9");
        press(tab);
    }
    Purse tap(std::string_view name) { return gainFromTapOn(game, name); }

    static constexpr const char* kDailyTab = "Button_101";
    static constexpr const char* kOnlineTab = "Button_102";
    static constexpr const char* kAchievementTab = "Button_103";
};
