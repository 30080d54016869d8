/*
 * Checks the options screen, which SetUp opens from the home map: the two sound switches, and the
 * help pages that lie over its other buttons.
 */
#include "extension/utils/MusicHelper.h"
#include "tests/support/HomeTest.h"

class OptionsTest : public HomeTest {
protected:
    void SetUp() override {
        goHome();
        press("Button_home1");
    }
    void swipe(float dx) { game.drag({400, 300}, {400 + dx, 300}); }
};

TEST_F(OptionsTest, SwitchesActApartAndOutliveTheScreen) {
    const MusicHelper* audio = MusicHelper::shared();
    press("Button_Music");
    EXPECT_FALSE(audio->getm_bPlayMusic());
    EXPECT_TRUE(audio->getm_bPlayEffect());
    press("Button_Sound");
    press("Button_6_0");
    ASSERT_FALSE(game.shows("uiSetLayer"));

    press("Button_home1");
    press("Button_Music");
    EXPECT_TRUE(audio->getm_bPlayMusic());
    EXPECT_FALSE(audio->getm_bPlayEffect());
}

TEST_F(OptionsTest, HelpPagesTurnWithinTheirEndsAndBlockTheOtherButtons) {
    // Before the help is open, a swipe must turn nothing.
    swipe(-80);
    EXPECT_FALSE(sees("Sprite_50"));

    press("Button_help_0");
    // At the first page a swipe back does nothing, and 5 units are too short to turn.
    swipe(80);
    swipe(-5);
    EXPECT_TRUE(sees("Sprite_49"));
    EXPECT_FALSE(sees("Button_zuo"));
    press("Button_you");
    // The arrow led to page 50; two swipes of 6 reach 52, the last, and the third must stay there.
    for (int i = 0; i < 3; ++i) swipe(-6);
    EXPECT_TRUE(sees("Sprite_52"));
    EXPECT_FALSE(sees("Button_you"));
    press("Button_zuo");
    EXPECT_TRUE(sees("Sprite_51"));

    press("Button_more");
    EXPECT_EQ(timesCalled("onQuit()"), 0);
    press("Button_helpexit");
    press("Button_more");
    EXPECT_EQ(timesCalled("onQuit()"), 1);

    press("Button_help_0");
    EXPECT_TRUE(sees("Sprite_49"));
}
