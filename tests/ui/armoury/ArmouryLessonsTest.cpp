/*
 * Plays two armoury lessons of the tutorial through the real menus. Each test is a chain of
 * follow() calls: a tip appears, its widget is tapped, and the next tip proves that the tap was
 * taken. The tests of the second lesson share its start and end, and differ in the coins held and
 * in whether the skill slot is open.
 */
#include "tests/ui/armoury/ArmouryTest.h"

namespace {

constexpr int kSecondSkillSlot = 7;
constexpr int kTopSpeedItem = 23;
constexpr int kMachineGun = 1;

// Every step taps the real widget, so a spotlight that misses its widget stops the lesson.
class ArmouryLessonsTest : public ArmouryTest {
protected:
    void follow(const char* tip, std::string_view widget) {
        ASSERT_TRUE(stepUntil([&] { return sees(tip); })) << tip;
        // tapOn aims at where the widget stands at that moment, so the slide has to end first.
        game.step(kSlideFrames);
        tapOn(game.findShown(widget));
    }
    void startSecondLesson(int coins) {
        world.setCoinsValue(coins);
        goHome(TeachStep::kSecondSkill);
        follow("teach_37.png", "Button_home4");
        follow("teach_39.png", "Button_8");
    }
    void finishSecondLesson() {
        follow("teach_40.png", "Button_zhuangbei23");
        EXPECT_EQ(world.m_nTeachingStep, TeachStep::kWeaponScreen);
        follow("teach_41.png", "Button_Weapon");
        follow("teach_42.png", "Button_weapon2");
        follow("teach_43.png", "ProjectNode_w_up");
        game.step(kSlideFrames);
        EXPECT_FALSE(game.shows("uiTeachForceTouch"));
        // Clears the progress in memory, so the step checked next must come from the saved record.
        reloadRecords();
        EXPECT_EQ(world.m_nTeachingStep, TeachStep::kDone);
    }
};

TEST_F(ArmouryLessonsTest, TheFirstEquipsThreeItemsAndReturnsToTheMap) {
    goHome(TeachStep::kEquip);
    follow("teach_1.png", "Button_home4");
    for (const char* tip : {"teach_32.png", "teach_33.png", "teach_34.png"}) follow(tip, "Button_confirm");
    follow("teach_35.png", "Button_Back");
    EXPECT_TRUE(game.shows("uiHome"));
    reloadRecords();
    EXPECT_EQ(world.m_nTeachingStep, TeachStep::kMove);
    // The index is the slot and the value its item: item 3 in slot 1, 12 in slot 4 and 22 in slot
    // 6, with -1 for an empty slot.
    EXPECT_EQ(std::vector(menus.m_nEquipItem, std::end(menus.m_nEquipItem)),
              (std::vector{-1, 3, -1, -1, 12, -1, 22, -1, -1, -1}));
}

TEST_F(ArmouryLessonsTest, TheSecondOpensASlotAndUpgradesTheMachineGun) {
    holdStepOf(kMachineGun);
    // The 500 pay for the slot and the rest for the upgrade, which is why nothing is left at the
    // end.
    startSecondLesson(world.getCoinsValue() + 500);
    follow("teach_38.png", "Button_queding0");
    finishSecondLesson();
    EXPECT_EQ(menus.m_nEquipItem[kSecondSkillSlot], kTopSpeedItem);
    EXPECT_EQ(uiData::getCurWeaponLevel(kMachineGun), 1);
    EXPECT_TRUE(holdsNothing());
}

TEST_F(ArmouryLessonsTest, TheSecondEndsOneStepOnWithoutTheCoins) {
    // One coin short of the slot's price. The lesson still goes on, but its tap on the item leaves
    // the slot empty.
    startSecondLesson(499);
    follow("teach_38.png", "Button_queding0");
    dismiss();
    finishSecondLesson();
    EXPECT_EQ(menus.m_nEquipItem[kSecondSkillSlot], EquipItem::kNone);
    EXPECT_TRUE(game.shows("uiShamozhiyingLaye"));
}

TEST_F(ArmouryLessonsTest, TheSecondEndsWithTheSlotAlreadyOpen) {
    // Entry 0 belongs to the second skill slot. With it open the lesson passes over teach_38.png
    // and needs no coins.
    menus.m_nSkillSlotOpen[0] = 1;
    startSecondLesson(0);
    finishSecondLesson();
    EXPECT_EQ(menus.m_nEquipItem[kSecondSkillSlot], kTopSpeedItem);
}

}  // namespace
