/*
 * Drives the weapon screen, and the materials panel that opens from it, by pressing nodes by name
 * and then checking both the screen and the stored state. A test first sets lock entries, coins,
 * diamonds or materials, opens the screen on one weapon, and presses its actions. World, menus and
 * uiData hold the state shared by the screens, so a balance has to be set before the press that
 * spends it. Where a test calls reloadRecords, the checks after it cover what was saved and not
 * just what was in memory.
 */
#include <cmath>

#include "ingame/uiLodingLaye.h"
#include "tests/ui/armoury/ArmouryTest.h"
#include "ui/armoury/Shortfall.h"
#include "ui/armoury/uiJiesuo.h"
#include "ui/armoury/uiWeapon.h"

namespace {

using WeaponScreenTest = ArmouryTest;
using MaterialsTest = ArmouryTest;

// Weapon indices count from 0, as in weaponLockInfo, while the list buttons count from 1:
// Button_weapon3 selects kShotgun, index 2.
constexpr int kGatling = 0;
constexpr int kMachineGun = 1;
constexpr int kShotgun = 2;
constexpr int kRocketLauncher = 5;

TEST_F(WeaponScreenTest, AWeaponIsRefusedOneDiamondShortThenBoughtAndCarried) {
    // The price is 60 diamonds: 59 must be refused without unlocking anything, and exactly 60 must
    // be enough and leave 0.
    world.setZuanValue(59);
    goHome();
    press("Button_home4");
    press("Button_Weapon");
    game.step(kSlideFrames);
    press("Button_weapon3");
    pressAction("ProjectNode_w_buy");
    confirm();
    EXPECT_TRUE(says(DialogTextID::NotEnoughDiamonds));
    EXPECT_FALSE(uiData::weanponIsBuy(kShotgun));
    dismiss();

    world.setZuanValue(60);
    pressAction("ProjectNode_w_buy");
    // Dismissing the question must cost nothing; the diamonds go only after confirm.
    dismiss();
    EXPECT_EQ(world.getZuanValue(), 60);
    pressAction("ProjectNode_w_buy");
    confirm();
    // The shotgun goes to the second slot. The next press on the first slot must not move it,
    // which the equip indices confirm after the reload: none in the first, the shotgun in the
    // second.
    press("Button_xuanqiang1");
    press("Button_xuanqiang0");  // it stays where it is
    EXPECT_TRUE(sees("qiangba02"));
    press("Button_gunClose");
    EXPECT_TRUE(sees("Sprite_havaBuy"));

    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 1));
    EXPECT_EQ(world.getGun(GunSlot::kSecond), GunType::Shotgun1);
    reloadRecords();
    EXPECT_TRUE(uiData::weanponIsBuy(kShotgun));
    EXPECT_EQ(menus.m_nEquipIndex[EquipSlot::kFirstGun], EquipItem::kNone);
    EXPECT_EQ(menus.m_nEquipIndex[EquipSlot::kSecondGun], kShotgun);
    EXPECT_EQ(world.getZuanValue(), 0);
}

TEST_F(WeaponScreenTest, EachStateOffersItsOwnActions) {
    // The order here is the order of the letters in the expected strings: "xx...." means that the
    // first two actions are shown and the other four are hidden.
    constexpr const char* kActions[] = {"ProjectNode_w_buy",   "ProjectNode_duanzao",  "ProjectNode_w_up",
                                        "ProjectNode_w_upmax", "ProjectNode_zhuanbei", "yimanji"};
    const struct {
        WeaponLockEntry weapon;
        std::string_view shown;
    } cases[] = {{{WeaponLockEntry::kLocked, 0}, "x....."},
                 {{WeaponLockEntry::kUnlocked, 0}, "xx...."},
                 {{WeaponLockEntry::kBought, 1}, "..xxx."},
                 {{WeaponLockEntry::kBought, 2}, "....xx"}};
    openWeapons(kShotgun);
    for (const auto& [weapon, expected] : cases) {
        // The entry is changed under the open screen, so one frame must be enough for the buttons
        // to follow it without reopening.
        uiData::weaponLockInfo[kShotgun] = weapon;
        game.step();
        std::string shown;
        for (const char* action : kActions) shown += sees(action) ? 'x' : '.';
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(WeaponScreenTest, ForgingAndEachUpgradeTakeExactlyTheirOwnStep) {
    constexpr int kBigShotgun = 4;  // its last step is priced in diamonds
    uiData::unLockWeapon(kBigShotgun);
    // Puts the upgrade task among today's tasks, so that the upgrades below have a task to
    // complete.
    menus.m_nTodayDailyTask[0] = DAILYTASK::UpgradeWeapon;
    openWeapons(kBigShotgun);
    // Round 0 forges the weapon and the later rounds upgrade it. Each round grants the cost of one
    // step and expects it to be used up, so a charge that is too small leaves a remainder that
    // holdsNothing reports.
    for (int level = 0; level <= uiData::kTopLevel; ++level) {
        holdStepOf(kBigShotgun);
        pressAction(level == 0 ? "ProjectNode_duanzao" : "ProjectNode_w_up");
        EXPECT_TRUE(holdsNothing());
        EXPECT_TRUE(uiData::weanponIsBuy(kBigShotgun));
        EXPECT_EQ(uiData::getCurWeaponLevel(kBigShotgun), level);
    }
    // Forging and upgrading must not equip the weapon by themselves.
    EXPECT_FALSE(menus.isHaveZhuangbei(kBigShotgun));
    reloadRecords();
    EXPECT_EQ(uiData::getCurWeaponLevel(kBigShotgun), uiData::kTopLevel);
    EXPECT_TRUE(world.getDailyTaskGot(DAILYTASK::UpgradeWeapon));
    EXPECT_TRUE(holdsNothing());
}

TEST_F(WeaponScreenTest, TheMaxUpgradeCostsByLevelAndTakesTheFirstGunSlot) {
    uiData::weaponLockInfo[kShotgun] = {WeaponLockEntry::kBought, 1};
    // The first slot is filled beforehand, so the last check shows that the shotgun replaces
    // another gun and does not merely fill an empty slot.
    menus.setZhuangbei(0, kMachineGun);
    // From level 1 the jump to the top costs 31 diamonds, so 30 is one short and 31 leaves 0.
    world.setZuanValue(30);
    openWeapons(kShotgun);
    pressAction("ProjectNode_w_upmax");
    confirm();
    EXPECT_TRUE(says(DialogTextID::NotEnoughDiamonds));
    dismiss();

    world.setZuanValue(31);
    pressAction("ProjectNode_w_upmax");
    confirm();
    EXPECT_EQ(world.getZuanValue(), 0);
    reloadRecords();
    EXPECT_EQ(uiData::getCurWeaponLevel(kShotgun), uiData::kTopLevel);
    EXPECT_EQ(menus.m_nEquipIndex[EquipSlot::kFirstGun], kShotgun);
}

TEST_F(WeaponScreenTest, NewAndPayableWeaponsAreMarkedButADragSelectsNothing) {
    holdStepOf(kMachineGun);
    openWeapons(kGatling);
    // Both marks show while the gatling is selected and must go once the machine gun, index 1, has
    // been selected.
    EXPECT_TRUE(sees("kuangzi_1"));
    EXPECT_TRUE(sees("new5"));
    // A drag that starts and ends on the list moves 20 units; the selection must stay on index 0.
    game.drag({110, 310}, {110, 330});
    game.step(kSlideFrames);
    EXPECT_TRUE(sees("huangse0"));

    press("Button_weapon2");
    EXPECT_FALSE(sees("kuangzi_1"));
    EXPECT_FALSE(sees("new5"));
    EXPECT_TRUE(sees("ProjectNode_898"));
}

TEST_F(WeaponScreenTest, ReopeningDuringTheEntranceLeavesEverythingInPlace) {
    openWeapons(kGatling);
    // Boils each node's position down to one rounded number, so that tiny float differences left
    // by the slide don't count as a move.
    const auto places = [] {
        std::vector<float> found;
        for (const char* name : {"kuangjia0", "kuaijiadown", "ProjectNode_gundec", "Button_weapon9"}) {
            const eng::Node* node = uiHomeScene::layerWuqi->find(name);
            found.push_back(std::round(node->x() + node->y()));
        }
        return found;
    };
    const std::vector<float> before = places();
    // The first two calls get 3 frames each, so the next call interrupts an entrance that is still
    // running; the last gets the time to finish. If an entrance started from the current positions
    // instead of the resting ones, the offsets would add up here.
    for (const int frames : {3, 3, kSlideFrames}) {
        uiHomeScene::showWeapons(kGatling);
        game.step(frames);
    }
    EXPECT_EQ(places(), before);
}

TEST_F(WeaponScreenTest, EachEntranceStartsItsAnimationsAgainAndTheHiddenScreenKeepsUp) {
    openWeapons(kGatling);
    const eng::Node* rays = uiHomeScene::layerWuqi->find("BayRays");
    const eng::Node* carried = uiHomeScene::layerWuqi->find("Sprite_havaBuy");
    const eng::Node* root = rays;
    while (root->parent() != uiHomeScene::layerWuqi) root = root->parent();
    const int actions = root->actionCount();
    // Lets the rays turn past 100, so that a value below 10 after reopening can only come from a
    // restart.
    game.step(600);
    EXPECT_GT(rays->rotation(), 100);
    press("Button_Back");

    // Hidden, it still follows what changes elsewhere.
    const bool wasCarried = carried->isVisible();
    // Picks the gun that must flip the mark, whichever state it started in: the machine gun if the
    // gatling is carried, otherwise the gatling.
    menus.setZhuangbei(GunSlot::kFirst, wasCarried ? kMachineGun : kGatling);
    game.step();
    EXPECT_NE(carried->isVisible(), wasCarried);

    uiHomeScene::showWeapons(kGatling);
    game.step(30);
    EXPECT_LT(rays->rotation(), 10);
    EXPECT_EQ(root->actionCount(), actions);
}

TEST_F(WeaponScreenTest, TheAnnouncementLeadsToItsWeapon) {
    ASSERT_TRUE(game.open("uiJiesuo"));
    game.step(kEntranceFrames);
    pressAction("qukankan");
    EXPECT_EQ(game.layers(), std::vector<std::string>{"uiWeapon"});
    EXPECT_TRUE(sees("Weapon" + std::to_string(uiJiesuo::weponIndex)));
}

TEST_F(MaterialsTest, TheTotalRoundsDownButAShortStepIsNeverComplete) {
    // A material row reads id, held, needed, unit price. Held 1 of 4 at 1.5 lacks 3, which is 4.5
    // and rounds down to 4; held 9 of 2 lacks nothing and must not lower the sum.
    const struct {
        Shortfall missing;
        int total;
    } cases[] = {{{.coins = 1}, 1},
                 {{.coins = 2500}, 2},
                 {{.diamonds = 7}, 7},
                 {{.materials = {{{0, 1, 4, 1.5}, {1, 9, 2, 5}}}}, 4},
                 {{.materials = {{{0, 0, 1, 0.5}, {}}}}, 0}};
    for (const auto& [missing, total] : cases) {
        EXPECT_EQ(missing.totalPrice(), total);
        // In the last case half a diamond rounds down to 0, yet the step still lacks a material.
        // Whether it is complete must therefore be read from isNothing and not from the price.
        EXPECT_FALSE(missing.isNothing());
    }
}

TEST_F(MaterialsTest, BuyingTheRestUpgradesAndSavesThePaymentWithTheLevel) {
    openWeapons(kRocketLauncher);
    holdStepOf(kRocketLauncher);
    const auto [lacking, spare] = arsenal::materialsOf(arsenal::stepRow(kRocketLauncher));
    // Starting from the exact cost, one coin and three pieces go missing while the other material
    // gets five too many. The surplus must neither lower the price nor be used up.
    world.alterCoinsNum(-1);
    world.alertStufNum(lacking.id, -3);
    world.alertStufNum(spare.id, 5);
    // One missing coin costs a whole diamond, which buys a block of kCoinsPerBlock coins; that is
    // why kCoinsPerBlock - 1 coins remain after the upgrade.
    const int total = 1 + static_cast<int>(3 * lacking.unitPrice);
    world.setZuanValue(total - 1);
    pressAction("ProjectNode_w_up");
    EXPECT_EQ(textOf("zanshicailiao"), std::to_string(total));
    press("buttonzuanshi");
    EXPECT_TRUE(says(DialogTextID::NotEnoughDiamonds));
    dismiss();

    world.setZuanValue(total);
    press("buttonzuanshi");
    EXPECT_EQ(game.layers(), std::vector<std::string>{"uiWeapon"});
    reloadRecords();
    EXPECT_EQ(uiData::getCurWeaponLevel(kRocketLauncher), 1);
    EXPECT_EQ(world.getZuanValue(), 0);
    EXPECT_EQ(world.getCoinsValue(), Shortfall::kCoinsPerBlock - 1);
    EXPECT_EQ(world.getStufNum(lacking.id), 0);
    EXPECT_EQ(world.getStufNum(spare.id), 5);
}

TEST_F(MaterialsTest, TheGoToPlaysTheLevelAndModeItFoundWhateverTheMapShowed) {
    clearLevels(8);
    // The map is left on index 7 in doufu mode, a different chapter and mode from the target. The
    // go-to must override both and start index 2, which is level 1-3, in story mode.
    menus.m_nCurLevelIndex = 7;
    menus.m_bDoufuMode = true;
    uiData::unLockWeapon(kShotgun);  // forged of Scrap Iron, last dropped by 1-3
    openWeapons(kShotgun);
    ASSERT_EQ(menus.m_nCurChapter, 1);
    pressAction("ProjectNode_duanzao");
    pressAction("ProjectNode_shoji000");
    EXPECT_FALSE(sees("DoufuTag"));
    EXPECT_EQ(menus.m_nCurChapter, 0);
    press("Button_kaishi0");
    ASSERT_TRUE(stepIntoLevel());
    EXPECT_EQ(uiLodingLaye::selectedMapFile(), "map/1_3f.tmx");
    EXPECT_EQ(world.curStoryLevelIndex(), 2);
    EXPECT_FALSE(world.m_bDoufuMode);
}

TEST_F(MaterialsTest, ASweepThatCompletesTheStepShowsItsResultsFirst) {
    clearLevels(1);
    openWeapons(kMachineGun);
    world.setCoinsValue(1000);  // and no Scrap Iron
    pressAction("ProjectNode_w_up");
    pressAction("ProjectNode_shoji000");
    press("Button_saodang0");
    // The results must come up and still be there 300 frames later, although the sweep has already
    // brought what the step needed. Closing them leads back to the weapon screen with the upgrade
    // made.
    ASSERT_TRUE(stepUntilShown("uiWinLaye"));
    game.step(300);
    ASSERT_TRUE(game.shows("uiWinLaye"));
    press("Button_6_0");
    EXPECT_EQ(game.layers(), std::vector<std::string>{"uiWeapon"});
    EXPECT_EQ(uiData::getCurWeaponLevel(kMachineGun), 1);
}

TEST_F(MaterialsTest, TheGoToFindsADoufuLevelOrNamesTheLockedOne) {
    clearLevels(4);
    openWeapons(kGatling);  // Steel Plate from 2-2, Barrel Tube from 1-3 in doufu mode
    pressAction("ProjectNode_w_up");
    EXPECT_FALSE(sees("buttonzuanshi"));
    pressAction("ProjectNode_shoji000");
    // 2-2 is index 7, which is still locked with four levels cleared, so the dialog names it
    // instead of opening the level panel.
    EXPECT_EQ(textOf("guankaDabig") + "-" + textOf("guankaxiaobig"), "2-2");
    dismiss();

    pressAction("ProjectNode_shoji222");
    EXPECT_TRUE(sees("DoufuTag"));
    EXPECT_EQ(menus.m_nCurLevelIndex, 2);
    // Two layers lie over the weapon screen and both close by a button of this name. Leaving them
    // this way must not upgrade anything.
    press("Button_6_0");
    press("Button_6_0");
    EXPECT_EQ(game.layers(), std::vector<std::string>{"uiWeapon"});
    EXPECT_EQ(uiData::getCurWeaponLevel(kGatling), 0);
}

}  // namespace
