/*
 * Opens the shop over the weapon screen, over the home map and over a running level, and checks
 * what it does to the screen beneath as well as what it sells. A sale takes two presses, the
 * bundle's button and then "Button_yesAd".
 */
#include "tests/ui/armoury/ArmouryTest.h"
#include "ui/armoury/uiShopLayer.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/common/MenuKit.h"

namespace {

using ShopTest = ArmouryTest;

TEST_F(ShopTest, CancelsTheTouchesItCoversAndLeftOpenOnAHiddenScreenBlocksNoOther) {
    ASSERT_TRUE(game.open("uiWeapon"));
    game.step(30);
    const eng::Node* toEquipment = game.findShown("Button_Equip");
    ASSERT_NE(toEquipment, nullptr);
    // The finger goes down before the shop opens and comes up after it. The button beneath must
    // not fire, so the weapon screen is still there.
    game.down(1, toEquipment->toWorld(toEquipment->size().center()));
    uiShopLayer::open(uiHomeScene::layerWuqi);
    game.up(1);
    game.step(30);
    EXPECT_EQ(game.layers(), (std::vector<std::string>{"uiWeapon", "uiShopLayer"}));

    // Hides the weapon screen with its shop still open; the back button below must take its touch
    // all the same.
    uiHomeScene::showEquipment();
    game.step(30);
    ASSERT_TRUE(game.shows("uiEquip"));

    press("Button_Back");
    EXPECT_TRUE(game.shows("uiHome"));
}

TEST_F(ShopTest, EachBundleNeedsItsWholePrice) {
    const struct {
        const char* button;
        int diamonds;
        int tickets;
    } bundles[] = {{"buttongoumai4", 58, 10}, {"buttongoumai5", 188, 40}};
    goHome();
    press("Button_home6");
    for (const auto& [button, diamonds, tickets] : bundles) {
        // Read anew for each bundle, as the one before has already added its tickets.
        const int before = menus.getSaodangquanNum();
        // The first bundle is refused at 57 diamonds and sold at 58, which leaves none.
        world.setZuanValue(diamonds - 1);
        press(button);
        EXPECT_TRUE(says(DialogTextID::NotEnoughDiamonds));
        dismiss();
        world.setZuanValue(diamonds);
        press(button);
        press("Button_yesAd");
        EXPECT_EQ(world.getZuanValue(), 0);
        EXPECT_EQ(textOf("TicketsHeld"), std::to_string(before + tickets));
    }
    press("Button_29");
    EXPECT_EQ(game.layers(), std::vector<std::string>{"uiHome"});
    EXPECT_EQ(map()->childByTag(menu::kTagShopShade), nullptr);
}

TEST_F(ShopTest, ItSellsOverAPausedLevelAndResumesIt) {
    world.setZuanValue(58);
    const int before = menus.getSaodangquanNum();
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Endless));
    game.step(kEntranceFrames);
    press("store");
    EXPECT_TRUE(StageScene::stageScene->isPaused());
    press("buttongoumai4");
    press("Button_yesAd");
    press("Button_29");
    EXPECT_FALSE(game.shows("uiShopLayer"));
    EXPECT_FALSE(StageScene::stageScene->isPaused());
    // Shows that a sale made during a level is saved, not only held in memory.
    reloadRecords();
    EXPECT_EQ(menus.getSaodangquanNum(), before + 10);
    EXPECT_EQ(world.getZuanValue(), 0);
}

}  // namespace
