/*
 * Plays the lessons of the first levels through touches and the hero's position. Two separate
 * records drive them: the teaching step in the shared world, which brings up tips that pause the
 * stage, and the stage's own state, which leads from moving through killing, reloading and the
 * bomb back to Running. The tests set a starting point in one of them and check that the right
 * action moves it on.
 */
#include "extension/advance/SpriteButton.h"
#include "stage/HelpShieldLayer.h"
#include "tests/play/stage/StageTest.h"

class Lessons : public StageTest {
protected:
    static int lesson() { return world().m_nTeachingStep; }
    static StageState state() { return live::stage().getm_nGameState(); }
    // The next move or tap answers the tip, so the 0.8 seconds let it settle first. A failed
    // ASSERT in here leaves just this helper, and the calling test goes on.
    void waitForTip() {
        ASSERT_TRUE(stepUntilShown("uiTeachLayer"));
        EXPECT_TRUE(live::stage().isPaused());
        run(0.8f);
    }
};

TEST_F(Lessons, AFingerLeftOnThePauseButtonDoesNotFreezeATip) {
    constexpr int kIdleFinger = 7;
    FixtureMap map;
    withOpening(map)
        .add("teachgatearea", around({400, 200}), {{"name", "teachmovetarget"}})
        .add("teachgatearea", around({600, 200}), {{"name", "teachgatearea1"}});
    install(map);
    world().m_nTeachingStep = TeachStep::kMove;
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story));
    const eng::Node* pause = game.findShown("pause");
    // The finger goes down before the tip appears and comes up while it is shown. That release
    // must not count as a press of the pause button.
    game.down(kIdleFinger, pause->toWorld(pause->size().center()));

    waitForTip();
    game.up(kIdleFinger);
    EXPECT_FALSE(game.shows("uiPauseLayer"));
    holdMove({20, 0});
    EXPECT_FALSE(live::stage().isPaused());
}

TEST_F(Lessons, TheFirstLevelTeachesWalkingFiringTheGateAndTheBlast) {
    FixtureMap map;
    withOpening(map)
        .add("teachgatearea", around({400, 200}), {{"name", "teachmovetarget"}})
        .add("teachgatearea", around({600, 200}), {{"name", "teachgatearea1"}})
        .add("colidegate", {800, 400, 160, 80}, {{"gatename", "teachgate"}, {"open", 0}})
        .add("gateswitch", around({600, 200}), {{"gatename", "colidegate1"}, {"need", 1}})
        .waveArea(around({900, 200}), "wave")
        .spawn("wave1", "normal_zombie", {1300, 200}, {{"num", 5}});
    install(map);
    world().m_nTeachingStep = TeachStep::kMove;
    // Starting from zero makes the gift visible: the last tip brings 20, and the tap on the skill
    // button spends them all.
    world().setZuanValue(0);
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story));

    waitForTip();
    EXPECT_TRUE(live::hud().acceptsSticks());
    // This finger stays down, so the hero walks right into the area at (400, 200). That ends the
    // move lesson and brings the next tip.
    holdMove({20, 0});
    run(0.6f);
    holdFire();
    EXPECT_FALSE(HudLayer::m_bIsShooting) << "firing has not been taught yet";
    game.up(kFireFinger);

    waitForTip();
    game.up(kMoveFinger);
    holdFire();
    EXPECT_TRUE(HudLayer::m_bIsShooting);
    EXPECT_EQ(lesson(), TeachStep::kGate);
    game.up(kFireFinger);

    standAt({600, 200});
    ASSERT_TRUE(runUntil([] { return lesson() == TeachStep::kSkill; }, 4));
    // The sticks are shut while this tip is up, so a tap on the first skill button has to answer
    // it.
    standAt({900, 200});
    waitForTip();
    EXPECT_FALSE(live::hud().acceptsSticks());
    EXPECT_EQ(world().getZuanValue(), 20);
    game.tap(HudLayer::kSkillButtonPositions[0]);
    EXPECT_EQ(world().getZuanValue(), 0);
    run(0.6f);
    EXPECT_TRUE(live::hud().acceptsSticks());
    EXPECT_EQ(lesson(), TeachStep::kResults);
}

TEST_F(Lessons, TheTeachingStatesLeadFromAWalkThroughAKillToAReload) {
    playWithSticks();
    live::stage().setm_nGameState(StageState::TeachingMove);
    standAt({1040, 455});
    holdMove({20, 0});
    ASSERT_TRUE(runUntil([] { return state() == StageState::TeachingKill; }, 1));
    game.up(kMoveFinger);

    // Firing may take up to 20 seconds, and the hero must not die before the kill.
    live::hero().addOneHeroState(Hero::kInvincible, 60);
    holdFire();
    ASSERT_TRUE(runUntil([] { return state() == StageState::TeachingReload; }, 20));
    game.up(kFireFinger);
    EXPECT_TRUE(live::hud().childByTag(kTagReloadArrow));

    ASSERT_TRUE(game.press("reload"));
    ASSERT_TRUE(runUntil([] { return state() == StageState::Running; }, 3));
    EXPECT_FALSE(live::hud().childByTag(kTagReloadArrow));
    EXPECT_TRUE(world().isThisTeachingComplete(kTaughtReload));
}

TEST_F(Lessons, TheBombLessonEndsAtAShieldThatLetsOnlyTheGunButtonBeTouched) {
    // With the reload lesson marked as done, the level opens in the bomb lesson.
    world().doCompleteTeachingType(kTaughtReload);
    playWithSticks();
    ASSERT_EQ(state(), StageState::TeachingBomb);
    EXPECT_EQ(live::enemies().getm_pEnemys().size(), 8u);
    // The button is made by hand and handed to the HUD as the second gun, because the shield at
    // the end lets touches through to that button.
    auto* button = live::hud().add(SpriteButton::createWithPicture(
        "aocao_zhuangbei_Ingame.png", [](SpriteButton*) { live::hud().onm_pSecondGunPressed(); }));
    button->setPosition(370, 40);
    live::hud().setm_pSecondGun(button);

    run(2);
    while (game.shows("GamingDialogLayer")) tapAnywhere();
    EXPECT_TRUE(live::hud().childByTag(kTagBombArrow));
    standAt({685, 518});
    live::stage().skillButtonPressed(SillButtonID::Bomb);
    ASSERT_TRUE(runUntil([] { return state() == StageState::TeachingMachineGun; }, 5));

    // The shield swallows this touch, so the stick is not held. The tap on the gun button gets
    // through and ends the lesson.
    holdMove({20, 0});
    EXPECT_FALSE(HudLayer::m_bIsHeld);
    game.tap(button->position());
    EXPECT_EQ(state(), StageState::Running);
    EXPECT_FALSE(game.shows("HelpShieldLayer"));
}
