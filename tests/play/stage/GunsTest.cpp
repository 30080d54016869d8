/*
 * Plays the gun controls of a running level: changing, reloading, trial guns and their banners,
 * and the gold cup reward. HudGuns puts guns into the menus' equipment and then starts a level,
 * which takes them over. From there the tests press buttons or walk the hero onto a drop, and read
 * the result from the weapon manager, the numbers on the HUD and the purse in the shared world.
 */
#include "combat/WeaponManager.h"
#include "extension/advance/NumberLabel.h"
#include "level/PropManager.h"
#include "scene/Sprite.h"
#include "state/uiData.h"
#include "tests/play/stage/StageTest.h"

class HudGuns : public StageTest {
protected:
    // The lock table is static and outlives the test, so the destructor loads it again. That also
    // undoes the banner test, which locks the whole table.
    HudGuns() { uiData::weaponLockInfo[toInt(GunType::Gatling)].state = WeaponLockEntry::kLocked; }
    ~HudGuns() override { uiData::loadWeaponLockInfo(); }

    // The equipment has to be set before the level starts, because the guns are taken from it on
    // entry. A slot holds the gun type as a number, or EquipItem::kNone.
    void playWithGuns(int first, int second) {
        menus().m_nEquipIndex[EquipSlot::kFirstGun] = first;
        menus().m_nEquipIndex[EquipSlot::kSecondGun] = second;
        playWithSticks();
    }
    static GunType gunInHand() { return live::weapons().getCurGunType(); }
    /// Drops a trial gun ahead of the hero and walks him onto it.
    [[nodiscard]] bool fetchTrialGun(PropKind drop, GunType gun) {
        // The drop lies 150 points to the right, and after a second the hero must still hold
        // another gun. The result is therefore false if he already had this gun or got it without
        // walking, as well as when he fails to reach it.
        const eng::Vec2 spot = live::hero().position() + eng::Vec2(150, 0);
        live::props().createGunDrops(drop, spot, spot);
        run(1);
        return gunInHand() != gun && walkUntil([gun] { return gunInHand() == gun; });
    }
};

TEST_F(HudGuns, TheChangeButtonAlternatesOnlyBetweenTwoGuns) {
    playWithGuns(toInt(GunType::MachineGun1), EquipItem::kNone);
    game.tap({620, 75});
    EXPECT_EQ(gunInHand(), GunType::MachineGun1);

    playWithGuns(toInt(GunType::MachineGun1), toInt(GunType::Shotgun1));
    ASSERT_TRUE(game.press("changeGun"));
    EXPECT_EQ(gunInHand(), GunType::Shotgun1);
    EXPECT_EQ(live::hud().getm_pNBCurBulletAll()->getValue(), world().m_gunShootAttribute[1].capacity);
    ASSERT_TRUE(game.press("changeGun"));
    EXPECT_EQ(gunInHand(), GunType::MachineGun1);
}

TEST_F(HudGuns, AReloadBuysAsManyBulletsAsThePursePaysFor) {
    playWithGuns(toInt(GunType::Shotgun1), EquipItem::kNone);
    GunShootAttribute& gun = world().m_gunShootAttribute[GunSlot::kFirst];
    const int price = world().getValueOfGunAttribute(GunType::Shotgun1, GunAttribute::BulletMoney);
    const int clip = gun.capacity;
    // With a price of 1 the last case would start with no coins at all and would not test a purse
    // that is just short.
    ASSERT_GT(price, 1);

    // A full clip costs nothing. With one round and coins for three bullets the gun ends at 4
    // rounds and an empty purse; with one coin less than the price nothing is bought and the coins
    // stay.
    const struct {
        int rounds, coins, roundsAfter, coinsAfter;
    } cases[] = {
        {clip, 100, clip, 100},
        {0, clip * price + 7, clip, 7},
        {1, 3 * price, 4, 0},
        {0, price - 1, 0, price - 1},
    };
    for (const auto& [rounds, coins, roundsAfter, coinsAfter] : cases) {
        gun.rounds = rounds;
        world().setCoinsValue(coins);
        ASSERT_TRUE(game.press("reload"));
        run(3);
        EXPECT_EQ(live::hud().getm_pNBCurBulletResidue()->getValue(), roundsAfter);
        EXPECT_EQ(live::hud().getm_pNBCurCoinsNum()->getValue(), coinsAfter);
    }
}

TEST_F(HudGuns, TheGatlingTrialLastsOneMagazineThatCannotBeToppedUp) {
    playWithGuns(toInt(GunType::MachineGun1), EquipItem::kNone);
    world().setCoinsValue(1000);
    const int trials = menus().m_nGatlingTrials;
    ASSERT_TRUE(fetchTrialGun(PropKind::GatlingTrial, GunType::Gatling));
    EXPECT_EQ(menus().m_nGatlingTrials, trials - 1);

    holdFire();
    run(1);
    // The button can be pressed, but it must neither refill the magazine nor take coins: the trial
    // still ends within 15 seconds and the purse still holds 1000.
    ASSERT_TRUE(game.press("reload"));
    EXPECT_TRUE(runUntil([] { return gunInHand() == GunType::MachineGun1; }, 15));
    EXPECT_EQ(world().getCoinsValue(), 1000);
}

TEST_F(HudGuns, ATrialGunIsGivenUpWhenThePurseCannotPayForItsNextMagazine) {
    const struct {
        int coins;
        bool givenUp;
    } cases[] = {{0, true}, {5, true}, {1000, false}};
    for (const auto& [coins, givenUp] : cases) {
        playWithGuns(toInt(GunType::MachineGun1), EquipItem::kNone);
        world().setCoinsValue(coins);
        ASSERT_TRUE(fetchTrialGun(PropKind::SniperTrial, GunType::Sniper2));
        const GunShootAttribute& trial = world().m_gunShootAttribute[GunSlot::kTrialSniper];
        holdFire();
        // The wait covers the time to fire the whole magazine, capacity times interval, plus three
        // seconds for a reload. With 1000 coins it must run out, since the gun is then kept.
        EXPECT_EQ(runUntil([] { return gunInHand() == GunType::MachineGun1; },
                           trial.capacity * trial.bulletInterval + 3),
                  givenUp)
            << coins;
        // The finger has to come up here because the next round puts it down again.
        game.up(kFireFinger);
        EXPECT_EQ(world().getCoinsValue() < coins, !givenUp) << "a magazine is paid for only when it loads";
    }
}

TEST_F(HudGuns, EachTrialGunIsWalkedOntoAndGivenUpByTheChangeButton) {
    const std::pair<PropKind, GunType> trials[] = {{PropKind::MachineGunTrial, GunType::MachineGun2},
                                                   {PropKind::ShotgunTrial, GunType::Shotgun2},
                                                   {PropKind::SniperTrial, GunType::Sniper2},
                                                   {PropKind::RocketTrial, GunType::RocketLauncher2}};
    playWithGuns(toInt(GunType::MachineGun1), toInt(GunType::Shotgun1));
    for (const auto& [drop, gun] : trials) {
        EXPECT_TRUE(fetchTrialGun(drop, gun)) << toInt(gun);
        ASSERT_TRUE(game.press("changeGun"));
        EXPECT_NE(gunInHand(), gun);
    }
}

/// The gun on the trial banner that has just been put up.
const eng::SpriteFrame* bannerGun() {
    // The banner is found by position, as the HUD's newest child, so this holds only until
    // something else is added to the HUD. A child that is not a sprite gives null, which matches
    // no picture.
    const eng::Node& banner = *live::hud().children().back();
    const auto* gun = dynamic_cast<const eng::Sprite*>(banner.children().front()->children().front().get());
    return gun ? gun->frame() : nullptr;
}

TEST_F(HudGuns, TrialBannersShowTheirGunAndOnlyATrialGunCanEndOne) {
    for (WeaponLockEntry& weapon : uiData::weaponLockInfo) weapon.state = WeaponLockEntry::kLocked;
    playWithSticks();
    const char* const gatling = "uiButtonInGame/jiatelin_try.png";
    const char* const laser = "uiButtonInGame/leishe_try.png";
    const char* const rocket = "uiButtonInGame/huojiantong_try.png";
    // A null end marks a gun for which gunTryEnd() must abort. RocketLauncher2 has different
    // pictures for its start and its end.
    const struct {
        GunType gun;
        const char *start, *end;
    } banners[] = {
        {GunType::Gatling, gatling, gatling},
        {GunType::MachineGun2, laser, laser},
        {GunType::Sniper2, laser, laser},
        {GunType::Shotgun2, "uiButtonInGame/changguan_try.png", "uiButtonInGame/changguan_try.png"},
        {GunType::RocketLauncher1, rocket, nullptr},
        {GunType::RocketLauncher2, gatling, rocket},
        {GunType::MachineGun1, gatling, nullptr},
        {GunType::Pistol1, gatling, nullptr},
    };
    // The level's clock thread runs: a death test must start its child afresh.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The style is a global flag, so it is put back after the loop. The loop uses EXPECT checks; a
    // failing ASSERT would leave the test before that.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [gun, start, end] : banners) {
        SCOPED_TRACE(toInt(gun));
        live::hud().showGunTry(gun);
        EXPECT_EQ(bannerGun(), eng::frames::picture(start));
        if (end) {
            live::hud().gunTryEnd(gun);
            EXPECT_EQ(bannerGun(), eng::frames::picture(end));
        } else {
            EXPECT_DEATH(live::hud().gunTryEnd(gun),
                         "a trial can only end with a gun that a trial key holds");
        }
    }
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(HudGuns, TheOlderGunRowReachesTheThirdAndFourthSlots) {
    playWithSticks();
    live::hud().onm_pThirdGunPressed();
    EXPECT_EQ(gunInHand(), GunType::MachineGun1) << "the slot is empty";

    // The replacement gun and the flag must both be set before the press: it then fills the empty
    // slot and takes the gun in hand, where a plain press changed nothing.
    live::hud().setm_eWillReplaceGunType(GunType::Sniper1);
    live::hud().setm_bNextPressGunIsReplace(true);
    live::hud().onm_pFourGunPressed();
    EXPECT_EQ(gunInHand(), GunType::Sniper1);
}

TEST_F(HudGuns, TheFirstGoldCupIsExplainedAndTheFifteenthGivesTheGatling) {
    playWithSticks();
    live::hero().hitProps(PropKind::GoldCup, 0);
    EXPECT_TRUE(stepUntilShown("uiDialogLayer"));
    EXPECT_TRUE(live::stage().isPaused());
    EXPECT_FALSE(uiData::weanponIsBuy(toInt(GunType::Gatling)));

    // With 14 cups counted, the next is the fifteenth. It unlocks the Gatling and equips it in the
    // first slot, and no explanation appears within 240 steps.
    world().m_nJinBeiNum = 14;
    playWithSticks();
    live::hero().hitProps(PropKind::GoldCup, 0);
    EXPECT_FALSE(stepUntilShown("uiDialogLayer", 240));
    EXPECT_TRUE(uiData::weanponIsBuy(toInt(GunType::Gatling)));
    EXPECT_EQ(menus().m_nEquipIndex[EquipSlot::kFirstGun], toInt(GunType::Gatling));
}
