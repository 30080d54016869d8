/*
 * Drives the equipment screen by its slot buttons and item cards, then compares the result with
 * the diamonds, coins and equipped items in world and menus. Most tests open the screen, select a
 * slot and press a card, since a card can only be pressed while its page is on show. Where a
 * purchase has to last, the records are read again and a level is entered, so that the hero shows
 * what was saved.
 */
#include "combat/Hero.h"
#include "tests/ui/armoury/ArmouryTest.h"
#include "ui/armoury/uiEquip.h"

namespace {

constexpr int kVestSlot = 1;
constexpr int kSecondSkillSlot = 7;
constexpr int kThirdSkillSlot = 8;

class EquipmentScreenTest : public ArmouryTest {
protected:
    static eng::Node* node(const std::string& name) { return uiHomeScene::layerZhangbei->find(name); }
    // Slots count from 0 and the buttons from 1: slot 7 is "Button_8".
    static eng::Node* slotButton(int slot) { return node("Button_" + std::to_string(slot + 1)); }
    void select(int slot) { tapOn(slotButton(slot)); }

    float healthIn(shortcuts::Mode mode) {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(game.enterLevel(mode, 1));
        return StageScene::stageScene->getm_pHero()->getm_fMaxHP();
    }
};

TEST_F(EquipmentScreenTest, AVestAddsHealthInTheStoryButNotInDoufuMode) {
    // Both are measured before the purchase, so the checks at the end see only what the vest adds.
    const float story = healthIn(shortcuts::Mode::Story);
    const float doufu = healthIn(shortcuts::Mode::Doufu);
    // One diamond short of the price of 50, to see the refusal before the sale.
    world.setZuanValue(49);
    openEquipment();
    press("Button_goumai4");
    EXPECT_TRUE(says(DialogTextID::NotEnoughDiamonds));
    dismiss();
    world.setZuanValue(50);
    press("Button_goumai4");
    EXPECT_EQ(world.getZuanValue(), 0);
    EXPECT_TRUE(sees("mage_yizhuangbei4"));
    EXPECT_TRUE(slotButton(kVestSlot)->find("Held2")->isVisible());

    // The vest must now come from the record, not from memory.
    reloadRecords();
    EXPECT_EQ(healthIn(shortcuts::Mode::Story), story + 200);
    EXPECT_EQ(healthIn(shortcuts::Mode::Doufu), doufu);
}

TEST_F(EquipmentScreenTest, EveryCardChargesThePriceItShows) {
    openEquipment();
    for (const auto& [slot, item] : {std::pair{1, 5}, {2, 6}, {2, 7}, {2, 8}, {3, 9}, {3, 10}, {5, 13}}) {
        select(slot);
        const std::string button = "Button_goumai" + std::to_string(item);
        int price = 0;
        // The price is the number written on the card's own button, so the test holds no price
        // list of its own.
        for (const auto& part : node(button)->children()) {
            if (const auto* digits = dynamic_cast<eng::TextNode*>(part.get()))
                price = std::stoi(digits->text());
        }
        // Filled up again for each card, so each charge stands alone: a card that shows 50 must
        // leave 950.
        world.setZuanValue(1000);
        press(button);
        // Guns ask once more before they are sold; the gear before them is sold at the first
        // press.
        if (item >= EquipItem::kFirstGun) confirm();
        EXPECT_EQ(world.getZuanValue(), 1000 - price) << item;
        EXPECT_EQ(menus.m_nEquipItem[slot], item);
    }
}

TEST_F(EquipmentScreenTest, OnlyTheCheaperGearAsksForAnOkWhenItIsRefused) {
    world.setZuanValue(0);
    openEquipment();
    for (const auto& [slot, item] : {std::pair{1, 4}, {1, 5}, {2, 6}, {2, 7}, {2, 8}, {3, 9}, {3, 10}}) {
        SCOPED_TRACE(item);
        select(slot);
        press("Button_goumai" + std::to_string(item));
        EXPECT_TRUE(says(DialogTextID::NotEnoughDiamonds));
        // Item 5 leaves the handshake at kAsked and isJifei at 100; item 7 leaves it idle and
        // isJifei at 7.
        const bool asks = item <= 6;
        EXPECT_EQ(uiTools::isUpdateEquip,
                  asks ? DialogConfirmHandshake::kAsked : DialogConfirmHandshake::kIdle);
        EXPECT_EQ(uiTools::isJifei, asks ? 100 : item);
        dismiss();
        // Closing the dialog must take the question back, or it would still be open for the next
        // item in the loop.
        EXPECT_EQ(uiTools::isUpdateEquip, DialogConfirmHandshake::kIdle);
        EXPECT_EQ(menus.m_nOwnedItem[item], 0);
    }
}

TEST_F(EquipmentScreenTest, ASkillSlotTakesNothingUntilItIsPaidFor) {
    // One coin short of the 500 that open the second skill slot.
    world.setCoinsValue(499);
    openEquipment();
    select(kSecondSkillSlot);
    confirm();
    EXPECT_TRUE(says(DialogTextID::NotEnoughCoins));
    dismiss();
    // The card can be pressed while the slot is closed, but nothing may be put in.
    press("Button_zhuangbei23");
    EXPECT_EQ(menus.m_nEquipItem[kSecondSkillSlot], EquipItem::kNone);

    world.setCoinsValue(500);
    for (const auto& [slot, item] : {std::pair{kSecondSkillSlot, 23}, {kThirdSkillSlot, 24}}) {
        select(slot);
        confirm();
        press("Button_zhuangbei" + std::to_string(item));
    }
    EXPECT_TRUE(holdsNothing());
    // Both the opened slots and the skills in them must survive the reload to reach the level.
    reloadRecords();
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 1));
    // Skill numbers follow the slots: slot 7 gives skill 1 and slot 8 gives skill 2.
    EXPECT_EQ(world.getSkill(1), SillButtonID::TopSpeed);
    EXPECT_EQ(world.getSkill(2), SillButtonID::UnlimitedAmmo);
}

TEST_F(EquipmentScreenTest, ASlotRefusesWhatDoesNotBelongInIt) {
    openEquipment();
    select(EquipSlot::kFirstGun);
    press("Button_zhuangbei12");
    select(EquipSlot::kSecondGun);
    for (const int item : {12, 20, 21, 22}) {  // in the other slot, no such guns, a skill
        // Called directly, so the refusal does not depend on which cards the page offers.
        uiHomeScene::layerZhangbei->checkHeroInfo(item);
        EXPECT_EQ(menus.m_nEquipItem[EquipSlot::kSecondGun], EquipItem::kNone) << item;
    }
    EXPECT_EQ(menus.m_nEquipIndex[EquipSlot::kFirstGun], 1);
}

// A level never starts unarmed: over an empty first gun slot, as a lost record leaves it, it hands out the
// machine gun, which the menus then show as carried.
TEST_F(EquipmentScreenTest, TheGunThatALevelHandsOutShowsAsCarried) {
    // The test means nothing unless the slot is empty at the start.
    ASSERT_EQ(menus.m_nEquipItem[EquipSlot::kFirstGun], EquipItem::kNone);
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 1));
    EXPECT_EQ(world.getGunTypeOfID(GunSlot::kFirst), GunType::MachineGun1);

    openEquipment();
    select(EquipSlot::kFirstGun);
    EXPECT_TRUE(sees("mage_yizhuangbei12"));
    EXPECT_FALSE(sees("Button_zhuangbei12"));
    openWeapons(toInt(GunType::MachineGun1));
    EXPECT_TRUE(sees("Sprite_havaBuy"));
    EXPECT_FALSE(sees("ProjectNode_zhuanbei"));
}

TEST_F(EquipmentScreenTest, ReturningToAPageAtOnceShowsItWhole) {
    openEquipment();
    // Noted while the page is at rest, to compare with its place after the hurried changes.
    const float place = node("Button_goumai5")->toWorld({}).x;
    // Four frames are far fewer than a slide is given, so each tap lands while pages still move.
    // tapOn would wait 30 frames and miss this.
    for (const int slot : {4, 1, 6, 1}) {
        game.tap(slotButton(slot)->position());
        game.step(4);
    }
    game.step(kSlideFrames);
    EXPECT_TRUE(sees("Button_zhuangbei3"));
    EXPECT_NEAR(node("Button_goumai5")->toWorld({}).x, place, 0.1);
    // Pages called up on the way must not stay on show.
    EXPECT_FALSE(sees("ScrollView_5") || sees("ScrollView_6"));
}

}  // namespace
