// The guns and their bullets.
#include "tests/play/combat/CombatTest.h"

using eng::Vec2;

namespace {

using Guns = CombatTest;

TEST_F(Guns, EveryGunHitsAZombieInAllSixteenFacings) {
    enterArena();
    Enemy& dummy = spawnDummy({100, 0});
    for (int gun = 0; gun < kGunCount; ++gun) {
        std::set<EightDirection> facings;
        // Sixteen steps of 22.5 degrees put the dummy in the middle of each sector, once close by
        // and once farther off.
        for (int sector = 0; sector < 16; ++sector) {
            for (const float distance : {46.0F, 170.0F}) {
                holdGun(static_cast<GunType>(gun));
                dummy.setPosition(kMiddle + Vec2::fromAngle(eng::toRadians(22.5F * sector)) * distance);
                // setPosition alone does not run the dummy's own update, so its boxes are brought
                // to the new place by hand before the shot.
                dummy.updateTwoBoundingBox();
                const int before = dummy.getm_nHP();
                // The gatling's outer lanes pass a lone zombie by, so it gets a short burst.
                for (int shot = 0; shot < (gun == toInt(GunType::Gatling) ? 3 : 1); ++shot) fireOnce();
                // Read after the shot, because aiming at the dummy is what turns the hero. Each
                // gun has to produce all sixteen facings.
                facings.insert(live::hero().getm_eDirection());
                EXPECT_TRUE(runUntil([&] { return dummy.getm_nHP() < before; }, 1))
                    << "gun " << gun << ", sector " << sector << ", at " << distance;
                live::weapons().rebirth();
            }
        }
        EXPECT_EQ(facings.size(), 16U);
    }
    EXPECT_EQ(eng::missingCount(), 0);
}

TEST_F(Guns, ShotgunsFanOutTheirPelletsForOneRound) {
    enterArena();
    struct Case {
        GunType gun;
        int pellets;
        float halfFanDegrees;
    };
    // Seventeen pellets across 80 degrees lie 5 degrees apart. The tolerance of 2.1 is less than
    // half of that, so a missing outer pellet would be noticed.
    for (const auto [gun, pellets, halfFan] :
         {Case{GunType::Shotgun1, 7, 29.2F}, {GunType::Shotgun2, 17, 40}}) {
        holdGun(gun);
        const float before = rounds();
        fireOnce();
        EXPECT_EQ(rounds(), before - 1);
        ASSERT_EQ(bullets(BulletType::Pellet), pellets);
        // The list runs from one edge of the fan to the other. The angles are absolute, and the
        // fan is centred on 0 because the hero fires to the right.
        EXPECT_NEAR(eng::toDegrees(live::weapons().getm_pBullets().front()->getm_fRotate()), -halfFan, 2.1);
        EXPECT_NEAR(eng::toDegrees(live::weapons().getm_pBullets().back()->getm_fRotate()), halfFan, 2.1);
        clearField();
    }
}

TEST_F(Guns, OnlyASniperShotGoesThroughALine) {
    enterArena();
    const Enemy* line[] = {&spawnDummy({100, 0}), &spawnDummy({190, 0}), &spawnDummy({380, 0})};
    holdGun(GunType::Sniper1);
    fireOnce();
    run(1);
    // Cut to a whole number to match the HP, which are integers.
    const int sniper = static_cast<int>(damageOf(GunType::Sniper1));
    for (const Enemy* dummy : line) EXPECT_EQ(lostHP(*dummy), sniper);

    holdGun(GunType::Pistol1);
    fireOnce();
    // The gun is changed while the bullet is in flight. The first dummy then loses the new gun's
    // damage, and the second loses nothing more, since a pistol bullet ends at its first hit.
    holdGun(GunType::Pistol4);
    run(1);
    EXPECT_EQ(lostHP(*line[0]), sniper + damageOf(GunType::Pistol4))
        << "the gun in hand at the impact counts";
    EXPECT_EQ(lostHP(*line[1]), sniper);
}

TEST_F(Guns, BulletsEndAtWallsAndAtTheirRangeAndComeBackUpright) {
    enterArena(FixtureMap().wall({660, 400, 40, 200}));
    Enemy& dummy = spawnDummy({300, 0});
    holdGun(GunType::Pistol1);
    fireOnce();
    // Kept to recognise the bullet after it has ended and gone back to the pool.
    const Bullet* fizzled = live::weapons().getm_pBullets().front();
    run(1);
    EXPECT_EQ(lostHP(dummy), 0) << "the aim reaches farther than the bullet";
    EXPECT_EQ(bullets(BulletType::Pistol), 0);

    dummy.setPosition(kMiddle + Vec2(-180, 0));
    dummy.updateTwoBoundingBox();
    fireOnce();
    ASSERT_EQ(live::weapons().getm_pBullets().front().get(), fizzled);
    // Whatever the bullet went through at the end of its range must not carry over into its next
    // flight.
    EXPECT_EQ(fizzled->scaleY(), 1);
    run(1);
    EXPECT_EQ(lostHP(dummy), 0) << "behind the wall";
}

TEST_F(Guns, AHeroAtTheFootOfAClosedGateShootsAlongItAndAwayFromIt) {
    // The gate's lower edge lies 2 above the hero's point and reaches 100 to either side, so shots
    // to the left and right skim along it.
    const eng::Rect gate{kMiddle.x - 100, kMiddle.y + 2, 200, 80};
    enterArena(FixtureMap().add("colidegate", gate, {{"gatename", "g"}, {"open", 0}}));
    // Makes sure that the gate does stop bullets; otherwise the hits below would say nothing about
    // it.
    ASSERT_TRUE(live::map().isPointInCollides_Bullet(gate.center(), true));
    holdGun(GunType::Pistol1);
    for (const Vec2 offset : {Vec2(-150, 0), Vec2(150, 0), Vec2(0, -150)}) {
        Enemy& dummy = spawnDummy(offset);
        fireOnce();
        EXPECT_TRUE(runUntil([&] { return lostHP(dummy) > 0; }, 1)) << offset.x << ", " << offset.y;
        // Removes the dummy, so that the next round has a single target to aim at.
        clearField();
    }
}

TEST_F(Guns, ARocketHomesAndHurtsAllWithinItsBlast) {
    enterArena();
    // Well off the line on which the rocket leaves, so a hit requires it to turn.
    Enemy& target = spawnDummy({120, 200});
    // These two wait far from the flight path and are moved next to the rocket once it explodes,
    // so only the blast can reach them.
    Enemy& near = spawnDummy({-700, 0});
    Enemy& far = spawnDummy({-700, 100});
    GameWorld::shared()->m_nGameMode = ControlMode::kManualAim;  // it leaves to the right
    holdGun(GunType::RocketLauncher1);
    fireOnce();
    const Bullet& rocket = *live::weapons().getm_pBullets().front();
    ASSERT_NEAR(rocket.getm_fRotate(), 0, 0.01);
    ASSERT_TRUE(runUntil([&] { return rocket.getm_eCurActionState() == ActionState_Bullet::Exploding; }, 2));

    // 149 and 151 enclose a blast radius of about 150. The damage does not fade with distance: the
    // near dummy loses as much as the target.
    near.setPosition(rocket.position() + Vec2(149, 0));
    far.setPosition(rocket.position() + Vec2(0, 151));
    run(1);
    EXPECT_EQ(lostHP(target), damageOf(GunType::RocketLauncher1));
    EXPECT_EQ(lostHP(near), lostHP(target));
    EXPECT_EQ(lostHP(far), 0);
}

TEST_F(Guns, ABossRocketThatCannotTurnOntoItsTargetStillEnds) {
    enterArena();
    // Twelve starting points around the middle, so the rockets meet their target under many
    // angles.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const Vec2 from = kMiddle + Vec2::fromAngle(eng::toRadians(degrees)) * 50;
        live::weapons().createBossHuoJian(from, nullptr, &live::map(), 10, 10);
    }
    run(5);
    EXPECT_EQ(bullets(BulletType::BossRocket), 0);
}

TEST_F(Guns, TappingCannotBeatTheInterval) {
    enterArena();
    const auto shotsInThreeSeconds = [&](bool tapping) {
        holdGun(GunType::Pistol1);
        // Lets the interval of an earlier shot run out, so that both ways of firing start alike.
        run(1);
        const float before = rounds();
        pullTrigger();
        for (int frame = 0; frame < 180; ++frame) {
            game.step();
            if (!tapping) continue;
            // Release and pull fall within the same frame, the fastest tapping there can be: 180
            // times in three seconds.
            releaseTrigger();
            pullTrigger();
        }
        releaseTrigger();
        return before - rounds();
    };
    const float held = shotsInThreeSeconds(false);
    // A tolerance of one covers the shot at the very start and the rounding at the end.
    EXPECT_NEAR(held, 3 / live::weapons().getm_fTimeBulletInterval(), 1);
    EXPECT_EQ(shotsInThreeSeconds(true), held);
}

TEST_F(Guns, ATrialEndsWithItsLastMagazineAndGivesTheOwnGunBack) {
    enterArena();
    live::hero().hitProps(PropKind::SniperTrial, 0);
    // The second trial is picked up while the first is in hand. When it ends, the hero must get
    // his own first gun and not the sniper trial.
    live::hero().hitProps(PropKind::MachineGunTrial, 0);
    const float magazine = rounds();
    pullTrigger();
    ASSERT_TRUE(runUntil([] { return live::weapons().getm_nCurGun() != GunSlot::kTrialMachineGun; }, 60));
    EXPECT_EQ(live::weapons().getm_nCurGun(), GunSlot::kFirst);
    // The trial lasts three magazines, the one loaded and two more.
    EXPECT_NEAR(live::weapons().getm_nCurHasShootNum(), 3 * magazine, 3);
}

TEST_F(Guns, BuffsAndCriticalHitsMultiplyTheDamage) {
    enterArena();
    Enemy& dummy = spawnDummy({100, 0});
    holdGun(GunType::Pistol1);
    // Applies the hit directly, without a bullet, and gives it as a multiple of the pistol's plain
    // damage.
    const auto factor = [&] {
        const int before = dummy.getm_nHP();
        dummy.changeToHurt(BulletType::Pistol);
        return static_cast<float>(before - dummy.getm_nHP()) / damageOf(GunType::Pistol1);
    };
    // Each effect stays on for the checks after it, so the factors multiply: 1.5, then twice that
    // for the critical hit, twice again for the mode, and 1.15 times that for the chosen hero
    // makes 6.9.
    live::hero().hitProps(PropKind::AttackBox, 0);
    EXPECT_NEAR(factor(), 1.5, 0.07);
    live::hero().setBaoji(200);
    EXPECT_NEAR(factor(), 3, 0.07);
    live::stage().doBleachMode(10);
    EXPECT_NEAR(factor(), 6, 0.07);
    GameWorld::shared()->m_nPlayInfo[1] = HeroState::kChosen;
    EXPECT_NEAR(factor(), 6.9, 0.07);

    const float before = rounds();
    fireOnce();
    EXPECT_GE(rounds(), before) << "unlimited ammunition";
}

}  // namespace
