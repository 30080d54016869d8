/*
 * Plays the reward and endless modes with an invincible hero, a held fire finger and a
 * bombardment, and then checks the highest draw call count of the run.
 */
#include "core/Files.h"
#include "tests/play/stage/StageTest.h"

using BusyFrame = StageTest;

TEST_F(BusyFrame, ACrowdUnderFireAndABombardmentTakesAtMost120DrawCalls) {
    for (const auto mode : {shortcuts::Mode::Reward, shortcuts::Mode::Endless}) {
        ASSERT_TRUE(game.enterLevel(mode));
        live::hero().addOneHeroState(Hero::kInvincible, 1000);
        run(mode == shortcuts::Mode::Reward ? 15 : 150);
        holdFire();
        live::stage().doBoom();
        // Twelve pictures, a quarter of a second apart, sample three seconds of the bombardment.
        for (int sample = 0; sample < 12; ++sample) {
            run(0.25f);
            ASSERT_TRUE(game.shot(eng::files::writableFolder() + "frame.png"));
        }
        game.up(kFireFinger);
        EXPECT_LE(game.takeStats().drawCallsMax, 120);
    }
}
