/*
 * Holds right and fire through two interruptions, a pause popup and a charge area, and checks that
 * the hero walks and shoots again without a fresh key press. The keys are reported anew before
 * each frame, and the HUD's touch is enabled first.
 */
#include "combat/Hero.h"
#include "desktop/KeySticks.h"
#include "level/GameEventManager.h"
#include "stage/HudLayer.h"
#include "tests/support/LevelTest.h"

namespace {

struct KeySticksTest : LevelTest {
    void start(const FixtureMap& map) {
        play(map);
        live::hud().TouchEnable(true);
    }
    /// Holds the keys for "right" and "fire".
    void holdKeys(int frames) {
        while (frames-- > 0) {
            desktop::keySticks::update({1, 0}, true);
            step();
        }
    }
};

TEST_F(KeySticksTest, HeldKeysTapNoPopupAndTakeHoldAgainAfterIt) {
    start(FixtureMap());
    holdKeys(10);
    ASSERT_TRUE(game.press("pause"));
    const float x = live::hero().x();
    holdKeys(60);
    ASSERT_TRUE(game.shows("uiPauseLayer"));
    EXPECT_EQ(live::hero().x(), x);
    ASSERT_TRUE(game.press("Button_6_0"));
    holdKeys(60);
    EXPECT_GT(live::hero().x(), x + 50);
    EXPECT_TRUE(HudLayer::m_bIsShooting);
}

TEST_F(KeySticksTest, HeldKeysWaitForAChargeAndThenWalkOn) {
    const eng::Rect charge = around(FixtureMap::kHeroStart + eng::Vec2(100, 0));
    start(FixtureMap().add("boomarea", charge, {{"myname", "charge"}}));
    holdKeys(5 * 60);
    EXPECT_TRUE(GameEventManager::getInstance()->isHolding());
    // After 300 frames the charge still holds the hero; 180 more must see it finished and him past
    // the area's right edge.
    holdKeys(3 * 60);
    EXPECT_GT(live::hero().x(), charge.right());
    EXPECT_TRUE(HudLayer::m_bIsShooting);
}

}  // namespace
