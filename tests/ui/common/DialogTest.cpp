/*
 * Checks the message dialog over the home map: which text and buttons a message gets, how prices
 * and level numbers are filled in, and where the answer goes. An answer either moves handshake
 * fields that live outside the dialog or runs a bound callback. The tests set those fields after
 * opening the dialog and read them after the answer.
 */
#include "state/uiData.h"
#include "tests/support/HomeTest.h"
#include "ui/common/uiDialogLayer.h"

using namespace DialogConfirmHandshake;
using enum DialogTextID;

class DialogTest : public HomeTest {
protected:
    void SetUp() override { goHome(); }
    uiDialogLayer* open(DialogTextID id) {
        uiDialogLayer* dialog = uiDialogLayer::open(map(), id);
        game.step(15);
        return dialog;
    }
};

TEST_F(DialogTest, EveryMessageHasItsTextAndItsButtons) {
    // Ids run from first to last inclusive. Messages 60 to 63 have none of the three buttons, so
    // each dialog is closed by the exit button that all of them share.
    const struct {
        int first, last;
        bool ok, buy, cancel;
    } kinds[] = {{1, 1, false, false, true},    {3, 3, false, false, true},  {4, 5, false, true, true},
                 {12, 15, true, false, true},   {20, 28, true, false, true}, {44, 44, true, false, true},
                 {60, 63, false, false, false}, {64, 65, true, false, true}};
    for (const auto& kind : kinds) {
        for (int id = kind.first; id <= kind.last; ++id) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(open(DialogTextID(id))->find("wenzi" + std::to_string(id))->isShown());
            EXPECT_EQ(sees("Button_queding0"), kind.ok);
            EXPECT_EQ(sees("Button_yesAd"), kind.buy);
            EXPECT_EQ(sees("Button_quxiao0"), kind.cancel);
            press("Button_gunexitExit00");
        }
    }
}

TEST_F(DialogTest, FillsInPricesAndLevels) {
    for (const char* price : {"105", "31"}) {
        // The price follows the weapon's level: 105 from level 0 and, after the single upgrade at
        // the end of the round, 31 from level 1.
        open(maxUpgradeText(2));
        EXPECT_EQ(textOf("huangjinshuzi22"), price);
        press("Button_quxiao0");
        uiData::upWeaponLevel(2);
    }
    // The index counts from 0 with six levels to a chapter: 13 is two full chapters and one level
    // more, hence 3-2.
    uiDialogLayer::level = 13;
    open(LevelLocked);
    EXPECT_EQ(textOf("guankaDabig") + "-" + textOf("guankaxiaobig"), "3-2");
}

TEST_F(DialogTest, OkConfirmsTheHandshakeAndCancelDropsIt) {
    // The armoury's timers would take the answer a frame later, so the buttons are pressed from code.
    uiDialogLayer* dialog = open(maxUpgradeText(1));
    uiTools::isJifei = 12;
    uiTools::isUpdateWeapon = kMaxUpgradeAsked;
    menus.isUpdateShop = kAsked;
    dialog->teachLayerCloseCallback();
    // Reading the answer also resets it, so that no timer acts on it once frames run again.
    EXPECT_EQ(std::exchange(uiTools::isUpdateWeapon, kIdle), kMaxUpgradeConfirmed);
    EXPECT_EQ(menus.isUpdateShop, kConfirmed);
    // OK confirms only what was asked; a field that was idle stays idle.
    EXPECT_EQ(uiTools::isUpdateEquip, kIdle);
    EXPECT_EQ(uiTools::isJifei, 12);

    bool closed = false;
    open(buyWeaponText(2))->bindingCloseCallBack([&] { closed = true; });
    uiTools::isUpdateWeapon = uiTools::isUpdateEquip = menus.isUpdateShop = kAsked;
    press("Button_quxiao0");
    EXPECT_TRUE(closed);
    EXPECT_EQ(uiTools::isJifei, kNoItem);
    EXPECT_EQ(uiTools::isUpdateWeapon, kIdle);
    EXPECT_EQ(uiTools::isUpdateEquip, kIdle);
    // Cancel clears the weapon and equipment questions and the item, but leaves the shop's
    // question as it was.
    EXPECT_EQ(menus.isUpdateShop, kAsked);
}

TEST_F(DialogTest, SellsTicketsUnlessAnOkCallbackIsBound) {
    world.setZuanValue(60);
    bool confirmed = false;
    // A bound callback takes the place of the sale, so the 60 diamonds stay. Without one the
    // tickets cost 58, which leaves 2.
    open(BuySmallTickets)->bindingOKCallBack([&] { confirmed = true; });
    press("Button_yesAd");
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(world.getZuanValue(), 60);

    open(BuySmallTickets);
    press("Button_yesAd");
    EXPECT_EQ(world.getZuanValue(), 2);
    EXPECT_EQ(menus.getSaodangquanNum(), 11);
    EXPECT_EQ(timesCalled("showFullAd(passlevel)"), 1);
}

TEST_F(DialogTest, TutorialLeavesOnlyOkToPress) {
    world.m_nTeachingStep = TeachStep::kSecondSkill;
    open(UnlockSecondSkillSlot);
    game.step(40);
    press("Button_quxiao0");
    EXPECT_TRUE(game.shows("uiDialogLayer"));
    game.tap({490, 203});
    EXPECT_FALSE(game.shows("uiDialogLayer"));
}
