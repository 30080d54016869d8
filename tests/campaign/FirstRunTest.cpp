#include <gmock/gmock.h>

#include "combat/Hero.h"
#include "extension/io/RecordStore.h"
#include "level/LiveLevel.h"
#include "level/MissionManager.h"
#include "stage/HudLayer.h"
#include "state/GameRecord.h"
#include "state/uiData.h"
#include "state/uiRecord.h"
#include "tests/support/HomeTest.h"

/// A new player's first minutes. It acts by touches alone, and only looks at the state.
class FirstRunTest : public HomeTest {
protected:
    static constexpr int kMoveFinger = 1;
    static constexpr int kFireFinger = 2;

    /// Waits for the lesson that shows that tip, reads it, and taps where its arrow points.
    void follow(const char* tip, eng::Vec2 target) {
        ASSERT_TRUE(stepUntil([&] { return sees(tip); })) << tip;
        game.step(60);
        game.tap(target);
    }
    void pressWhenShown(const char* name) {
        ASSERT_TRUE(stepUntil([&] { return sees(name); })) << name;
        game.step(45);
        press(name);
    }

    /// A fifth of a second of the first level: answers what stops the play, or walks and fires.
    void playToward(eng::Vec2 goal) {
        if (game.shows("GamingDialogLayer")) return game.tap({400, 300});
        if (sees("teach_4.png")) return follow("teach_4.png", HudLayer::kMoveStickCentre);
        if (sees("teach_5.png")) return follow("teach_5.png", HudLayer::kFireStickCentre);
        if (sees("teach_6.png")) return follow("teach_6.png", HudLayer::kSkillButtonPositions[0]);

        const eng::Vec2 way = goal - live::hero().position();
        if (way.length() > 25) game.down(kMoveFinger, HudLayer::kMoveStickCentre + way.normalized() * 40);
        game.down(kFireFinger, HudLayer::kFireStickCentre);
        game.step(12);
        game.up(kMoveFinger);
        game.up(kFireFinger);
    }
    template <class Done>
    [[nodiscard]] bool playUntil(eng::Vec2 goal, Done done) {
        for (int turn = 0; turn < 600 && !done(); ++turn) playToward(goal);
        return done();
    }

    int step() const { return world.m_nTeachingStep; }
};

TEST_F(FirstRunTest, LeadsFromTheTitleToTheEndOfTheTutorial) {
    // The title and the login reward.
    ASSERT_TRUE(stepUntilShown("uidenglu"));
    pressWhenShown("denglubutton0");
    EXPECT_EQ(menus.m_nLoginClaimed[0], 1);
    ASSERT_TRUE(stepUntil([&] { return !game.shows("uidenglu"); }));
    pressWhenShown("Button_kaishi00");

    // The equipment lesson.
    follow("teach_1.png", {249, 67});
    for (const char* tip : {"teach_32.png", "teach_33.png", "teach_34.png"}) follow(tip, {400, 40});
    follow("teach_35.png", {57, 440});
    ASSERT_EQ(step(), TeachStep::kMove);

    // Level 1-1: down the street to the gate's switch, on to the crossroads, and north to the exit.
    follow("teach_2.png", {243, 297});
    follow("teach_3.png", {501, 166});
    ASSERT_TRUE(stepUntilShown("HudLayer"));
    ASSERT_TRUE(playUntil({1040, 390}, [&] { return step() == TeachStep::kSkill; }));
    ASSERT_TRUE(
        playUntil({2120, 440}, [] { return live::missions().gettargetType() == MissionType::Escape; }));
    ASSERT_TRUE(playUntil({2140, 1020}, [&] { return game.shows("uiWinLaye"); }));

    // The results and the cup tip.
    const int coins = world.getCoinsValue();
    follow("teach_8.png", {275, 173});
    EXPECT_GT(world.getCoinsValue(), coins);
    pressWhenShown("Button_xiayiguan0");
    pressWhenShown("continue");

    // The second skill slot and the upgrade.
    follow("teach_37.png", {249, 67});
    follow("teach_39.png", {324, 256});
    follow("teach_38.png", {490, 203});
    follow("teach_40.png", {712, 264});
    follow("teach_41.png", {734, 430});
    follow("teach_42.png", {110, 310});
    follow("teach_43.png", {727, 65});
    game.step(60);
    EXPECT_THAT(game.layers(), testing::ElementsAre("uiWeapon"));

    // All of it is on disk.
    static_cast<GameProgress&>(world) = {};
    static_cast<MenuProgress&>(menus) = {};
    uiData::weaponLockInfo = {};
    ASSERT_TRUE(RecordStore::isExis(GameRecord::kName) && RecordStore::isExis(uiRecord::kName));
    GameRecord::readRMS();
    uiRecord::readRMS();
    EXPECT_EQ(step(), TeachStep::kDone);
    EXPECT_EQ(menus.unlockedLevelCount(), 2);
    EXPECT_EQ(menus.m_nSkillSlotOpen[0], 1);
    EXPECT_NE(menus.m_nEquipItem[EquipSlot::kFirstSkill + 1], EquipItem::kNone);
    EXPECT_EQ(uiData::getCurWeaponLevel(toInt(GunType::MachineGun1)), 1);
}
