/*
 * Uses skills on a fixture level as a player does, then lets game time run and checks the price,
 * the effect and the end. The chosen skill and the purse go into the shared GameWorld and uiTools
 * objects before the level starts; the taps and checks then work on the running stage. The last
 * three tests go round the equipment screen: they put buttons on the HUD by hand, walk the hero
 * into a dropped box, or hand him the buff directly.
 */
#include "combat/SkillButton.h"
#include "scene/Sprite.h"
#include "tests/play/stage/StageTest.h"

class Skills : public StageTest {
protected:
    /// The equipment screen's skills, by their place in the band.
    enum Item { kBlast, kTopSpeed, kUnlimitedAmmo, kGodMode };

    void playWithSkill(Item item, int coins, int diamonds) {
        menus().m_nEquipIndex[EquipSlot::kFirstSkill] = item;
        world().setCoinsValue(coins);
        world().setZuanValue(diamonds);
        playWithSticks();
    }
    void tapSkill(int slot = 0) {
        game.tap(HudLayer::kSkillButtonPositions[slot]);
        step(2);
    }
};

TEST_F(Skills, TopSpeedCostsCoinsAndEndsAfterThirtySeconds) {
    // One use takes 2000 coins: 3999 leaves 1999, one too few for the second tap. Neither refused
    // tap may count towards the daily task, which stays at 1.
    playWithSkill(kTopSpeed, 3999, 0);
    const float walking = live::hero().getm_fWalkSpeed();
    tapSkill();
    tapSkill();
    tapSkill(1);
    EXPECT_EQ(world().getCoinsValue(), 1999)
        << "the second use is a coin short, and the second slot is locked";
    EXPECT_EQ(world().getDailyTaskNum(DAILYTASK::UseSkills), 1);

    run(29);
    EXPECT_GT(live::hero().getm_fWalkSpeed(), walking);
    run(1.1f);
    EXPECT_EQ(live::hero().getm_fWalkSpeed(), walking);
}

TEST_F(Skills, GodModeStunsAndRepelsEnemiesAndASecondUseExtendsIt) {
    playWithSkill(kGodMode, 0, 30);
    Enemy* zombie = spawn("normal_zombie", {700, 200});
    // The zombie can move while spawn() waits for it to finish entering, so it is put at a known
    // place before the skill is used.
    zombie->setPosition(260, 200);
    tapSkill();
    const eng::Vec2 frozenAt = zombie->position();
    run(1);
    EXPECT_EQ(zombie->position(), frozenAt);
    EXPECT_TRUE(runUntil([zombie] { return zombie->x() > 350; }, 2));
    killEnemies();

    tapSkill();
    EXPECT_EQ(world().getZuanValue(), 0);
    // By the second tap one to three seconds of the first use have gone. The mode then lasts past
    // 56 seconds and is over by 60, which fits two terms of 30 seconds added together.
    run(56);
    live::hero().do_Hurt(50);
    EXPECT_EQ(live::hero().getm_fHP(), live::hero().getm_fMaxHP());
    run(4);
    EXPECT_FALSE(live::stage().m_bGodMode);
}

TEST_F(Skills, UnlimitedAmmunitionSpendsNothingAndNeverRunsPastThirtyOneSeconds) {
    playWithSkill(kUnlimitedAmmo, 0, 20);
    tapSkill();
    tapSkill();
    holdFire();
    run(30.5f);
    const GunShootAttribute& gun = world().m_gunShootAttribute[GunSlot::kFirst];
    // Fire is held throughout, so the gun may be one round down at the moment of the check.
    EXPECT_GE(gun.rounds, gun.capacity - 1);
    EXPECT_TRUE(live::stage().m_bBleachMode);
    // The finger still holds the fire stick, so the rounds start to fall once the mode ends.
    run(1.5f);
    EXPECT_FALSE(live::stage().m_bBleachMode);
    EXPECT_LT(gun.rounds, gun.capacity - 1);
}

TEST_F(Skills, TheBlastKillsAroundTheHeroAndTheHealButtonFillsHisHealth) {
    playWithSkill(kBlast, 0, 40);
    live::hero().do_Hurt(live::hero().getm_fMaxHP() * 0.8f);
    // The reference keeps the zombie alive for the polling below, even if the stage lets go of it
    // when it dies.
    const eng::RefPtr zombie = spawn("normal_zombie", {400, 300});
    tapSkill();
    EXPECT_TRUE(runUntil([&] { return zombie->isDying(); }, 4));

    world().setZuanValue(20);
    game.tap({254, 448});
    EXPECT_EQ(live::hero().getm_fHP(), live::hero().getm_fMaxHP());
    EXPECT_EQ(live::hud().getm_pHP_green()->scaleX(), 1);
    EXPECT_EQ(world().getZuanValue(), 0);
}

TEST_F(Skills, TheFreezeHoldsEnemiesAndTheBombReachesFiveHundredPoints) {
    playWithSticks();
    // The equipment screen sells neither skill, so their buttons are put up here.
    for (const int slot : {0, 1}) {
        const auto button = SkillButton::createSkillButton(
            0, "11.png", "11.png", "11.png", slot == 0 ? SillButtonID::Freeze : SillButtonID::Bomb);
        live::hud().add(button, 1)->setPosition(HudLayer::kSkillButtonPositions[slot]);
    }
    const Enemy* far = spawn("normal_zombie", {1400, 200});
    const Enemy* near = spawn("normal_zombie", {600, 200});
    tapSkill(0);
    const eng::Vec2 frozenAt = far->position();
    tapSkill(1);
    run(0.6f);
    EXPECT_EQ(far->position(), frozenAt);
    EXPECT_EQ(far->getm_nHP(), far->m_nHPMAX);
    EXPECT_LT(near->getm_nHP(), near->m_nHPMAX);
}

TEST_F(Skills, WalkingIntoABoxGrantsItsBuff) {
    const std::pair<const char*, PropKind> boxes[] = {{"add_hurt", PropKind::AttackBox},
                                                      {"add_fangyu", PropKind::DefenceBox},
                                                      {"add_movespeed", PropKind::SpeedBox}};
    for (const auto& [goods, buff] : boxes) {
        // A new level for each box, so no buff or icon is left over from the box before.
        playWithSticks(
            FixtureMap().add("drop_point", {FixtureMap::kHeroStart + eng::Vec2(250, 0), {}}, {{goods, 30}}));
        live::stage().initDropPoint(1, 0);
        run(2);
        const auto hasBuff = [buff] { return live::stage().isHasAutoSkill(buff); };
        EXPECT_FALSE(hasBuff()) << goods;
        EXPECT_TRUE(walkUntil(hasBuff)) << goods;
        // Icon 0 serves all three kinds here, so icons go by the order in which buffs arrive, not
        // by kind.
        EXPECT_TRUE(live::hud().getm_pAutoSkillIcons()[0]->isVisible()) << goods;
    }
}

TEST_F(Skills, BuffsShowTheirIconsAndASecondBoxRenewsOne) {
    playWithSticks();
    StageScene& stage = live::stage();
    const auto& icons = live::hud().getm_pAutoSkillIcons();
    live::hero().hitProps(PropKind::AttackBox, 0);
    live::hero().hitProps(PropKind::SpeedBox, 0);
    run(15);
    live::hero().hitProps(PropKind::SpeedBox, 0);
    EXPECT_TRUE(icons[0]->isVisible() && icons[1]->isVisible() && !icons[2]->isVisible());

    // 21 seconds after the first boxes the attack buff is over, while the speed buff is 6 seconds
    // into its renewal and keeps icon 1. At 36 seconds, 21 after the renewal, it is over too.
    run(6);
    EXPECT_FALSE(stage.isHasAutoSkill(PropKind::AttackBox) || icons[0]->isVisible());
    EXPECT_TRUE(stage.isHasAutoSkill(PropKind::SpeedBox) && icons[1]->isVisible());
    run(15);
    EXPECT_FALSE(stage.isHasAutoSkill(PropKind::SpeedBox));
}
