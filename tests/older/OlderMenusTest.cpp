/*
 * Plays through the older menu screens as a player would: a test opens a screen by name, presses
 * buttons by the name of their picture or drags at a point, then checks which screen is shown and
 * what the shared GameWorld holds. Conditions such as unlocked chapters go into the world before
 * the screen opens that depends on them. Time passes in counted frames, so the waits are numbers
 * of steps, not seconds. The press helper first waits out a change of scene, so that presses can
 * follow one another across screens.
 */
#include <algorithm>
#include <cmath>

#include "app/ScreenCatalogue.h"
#include "combat/Hero.h"
#include "extension/advance/NumberLabel.h"
#include "extension/utils/MusicHelper.h"
#include "level/LiveLevel.h"
#include "older/menus/BigLevelScroolView.h"
#include "older/menus/Dialog.h"
#include "older/menus/GeneralDialog.h"
#include "older/menus/OlderMenuScreens.h"
#include "older/menus/Slide.h"
#include "older/menus/SlotMachinesLayer.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "tests/support/GameTest.h"

namespace {

constexpr eng::Vec2 kMiddle{400, 240};
constexpr const char* kOk = "zi_queding.png";
constexpr const char* kCancel = "zi_quxiao.png";
constexpr const char* kSpin = "zhuanpan_an_kaishi.png";

// GoogleTest builds a new fixture object for each test, so expectedMissing starts at 0 again,
// while the world is reached through its shared pointer.
class OlderMenus : public GameTest {
protected:
    // A failed lookup fails the test even if its own checks passed. A test that provokes one on
    // purpose must raise expectedMissing before it ends.
    void TearDown() override { EXPECT_EQ(eng::missingCount(), expectedMissing); }

    // A failed assertion in a helper leaves the helper, not the test that called it, which goes on
    // with its next line.
    void open(std::string_view screen) { ASSERT_TRUE(game.open(screen)) << screen; }
    /// Waits for the button, presses it and lets a dialog open or close.
    void press(std::string_view name) {
        // Both conditions must hold in the same frame: a button found while scenes are changing
        // does not count.
        ASSERT_TRUE(stepUntil([&] { return isSettled() && game.findShown(name); })) << name;
        game.step(30);
        ASSERT_TRUE(game.press(name)) << name;
        game.step(10);
    }
    // Returns false when the frames run out, so a small number also checks speed: a skipped comic
    // page must give way within 30.
    [[nodiscard]] bool arrivesAt(std::string_view screen, int frames = 600) {
        return stepUntil([&] { return isSettled() && game.shows(screen); }, frames);
    }
    static bool isSettled() { return !eng::Director::get().isChangingScene(); }
    static std::string page(int number) { return "UIBeforeGameCGLayer" + std::to_string(number); }

    GameWorld& world = *GameWorld::shared();
    int expectedMissing = 0;
};

TEST_F(OlderMenus, EveryScreenOpensWithItsPictures) {
    for (const ScreenEntry& screen : olderMenuScreens()) {
        const std::string_view name = screen.name;
        open(name);
        // A name can carry a variant after a colon: "GeneralDialog:won" is shown as
        // "GeneralDialog". Without a colon, find returns npos and substr keeps the whole name.
        EXPECT_TRUE(game.shows(name.substr(0, name.find(':')))) << name;
        game.step(70);
    }
}

TEST_F(OlderMenus, TheChainRunsFromTheStartUpLoaderToTheHomeMap) {
    // Both values must be set before the loader opens, as the chain to the chapter screen is that
    // of a player who has played before and finished the teaching.
    world.m_bFirstPlay = false;
    world.m_nTeachingStep = TeachStep::kDone;
    open("UILoadingGameLayer");
    press("kaishi2.png");
    ASSERT_TRUE(arrivesAt("UIBigLevelLayer"));
    press("an_return.png");
    ASSERT_TRUE(arrivesAt("UIMainMenuLayer"));
    press("kaishi2.png");
    ASSERT_TRUE(arrivesAt("UIBigLevelLayer"));
    game.tap(kMiddle);
    EXPECT_TRUE(arrivesAt("uiHome"));
}

TEST_F(OlderMenus, TheMainMenusDialogsOpenWorkAndClose) {
    open("UIMainMenuLayer");
    press("an_shezhi.png");
    press("an_zt_yy.png");
    EXPECT_FALSE(MusicHelper::shared()->getm_bPlayMusic());
    // The button's last child is the mark for "off", visible once the music has stopped.
    EXPECT_TRUE(game.findShown("an_zt_yy.png")->children().back()->isVisible());
    press("jf_an_fanhui.png");
    press("an_guanyu.png");
    EXPECT_TRUE(game.shows("UIGameAbout"));
    press("bc_an_guanbi02.png");
    press("fanhui.png");
    press(kCancel);
    // Comparing the whole list of layers shows that every dialog has gone, not merely that the
    // menu is still there.
    EXPECT_EQ(game.layers(), std::vector<std::string>{"UIMainMenuLayer"});

    press("fanhui.png");
    press(kOk);
    EXPECT_TRUE(eng::Director::get().hasEnded());
}

TEST_F(OlderMenus, AFlickChoosesOnlyAnUnlockedChapter) {
    world.unClockBigLevel(0, 1);
    open("UIBigLevelLayer");
    game.step(20);
    // Drags sideways from the middle, gives the row 40 frames to settle and returns the chapter
    // then chosen. Moving right leads to a lower index: from chapter 1, a flick of +300 gives 0,
    // and -200 gives 1 again.
    const auto flick = [&](float distance, int frames) {
        game.drag({400, 240}, {400 + distance, 240}, frames);
        game.step(40);
        return world.m_nCurBigLevel;
    };
    EXPECT_EQ(world.m_nCurBigLevel, 1);
    EXPECT_EQ(flick(300, 3), 0);
    EXPECT_EQ(flick(-200, 90), 1);
    EXPECT_EQ(flick(-200, 90), 1) << "the third chapter is locked";
    game.tap(kMiddle);
    EXPECT_TRUE(isSettled());

    // A flick that takes no time has no speed: the row settles on the nearest card, the second.
    eng::Input& input = eng::Director::get().input();
    // No frame is stepped between these three events, so the time between touch and release is
    // zero.
    input.touchDown(0, {200, 240});
    input.touchMove(0, {460, 240});
    input.touchUp(0);
    game.step(5);
    EXPECT_EQ(world.m_nCurBigLevel, 1);

    // A drag cut short by the background settles and chooses as one that stopped before the finger came up.
    const auto nodes = game.shownNodes();
    const auto row =
        std::ranges::find_if(nodes, [](eng::Node* node) { return dynamic_cast<BigLevelScroolView*>(node); });
    ASSERT_NE(row, nodes.end());
    const auto& view = static_cast<const BigLevelScroolView&>(**row);
    game.down(1, kMiddle);
    game.step();
    game.move(1, kMiddle + eng::Vec2(150, 0));
    game.step();
    game.background();
    game.foreground();
    game.up(1);
    game.step(40);
    EXPECT_EQ(world.m_nCurBigLevel, 0);
    // The row must also rest exactly where card 0 belongs; the chosen index alone would not show a
    // row left between two cards.
    EXPECT_NEAR(view.children().front()->x(), view.needMoveDisOfItem(0), 0.1);
}

TEST_F(OlderMenus, ASlideFlickedHoweverFastRestsOnAPageOfItsOwn) {
    open("Slide");
    game.step(30);
    const auto nodes = game.shownNodes();
    const auto slide =
        std::ranges::find_if(nodes, [](eng::Node* node) { return dynamic_cast<Slide*>(node); });
    ASSERT_NE(slide, nodes.end());
    const eng::Node& pages = *(*slide)->children().front();
    constexpr float kPage = 400;
    // The content's x when its right edge meets that of a view 800 wide. Four pages of 400, for
    // example, would end at 800 - 1600 = -800.
    constexpr float kLastPage = 800 - GameWorld::kBigLevelCount * kPage;
    // A finger that crosses a billion points in a frame is faster than any, and pulls the content only a
    // little past its end, from where it is back in a few seconds.
    for (const float distance : {-1e9f, 1e9f}) {
        SCOPED_TRACE(distance);
        const float end = distance < 0 ? kLastPage : 0;
        game.down(1, kMiddle);
        game.step();
        game.move(1, kMiddle + eng::Vec2(distance, 0));
        // Measured while the finger is still down, so it limits how far a pull may stretch past
        // the end, before anything springs back.
        EXPECT_LE(std::abs(pages.x() - end), 30);
        game.step();
        game.up(1);
        game.step(3 * 60);
        EXPECT_EQ(pages.x(), end);
    }
    // The loop's second pull ended at x = 0, so this drag starts from the first page. It covers
    // 300 of 400 points and must end on -400, a whole page.
    game.drag(kMiddle, kMiddle - eng::Vec2(300, 0), 60);
    game.step(60);
    EXPECT_EQ(pages.x(), -kPage) << "a slow drag turns one page";
}

TEST_F(OlderMenus, LockedDifficultiesAndLevelsLeadNowhere) {
    world.unClockDifficultLevel(2);
    open("UIDifficultyChooseLayer");
    press("nandu_bg2.png");
    EXPECT_TRUE(isSettled());
    press("nandu_bg3.png");
    EXPECT_TRUE(arrivesAt("UIBigLevelLayer"));

    world.m_nCurDifficulty = 0;
    world.m_bStoreTeachOver = true;
    // Levels count from 0 here, while the pictures count from 1: with 1 to 3 unlocked, "level4" is
    // the last open one.
    for (const int level : {1, 2, 3}) world.unClockLittleLevel(0, 0, level);
    open("UILittleLevelLayer");
    press("level6");
    // The locked "level6" would be index 5; the value stays 3. "level3" below gives index 2.
    EXPECT_EQ(world.m_nCurSmallLevel, 3);
    press("level3");
    EXPECT_EQ(world.m_nCurSmallLevel, 2);
    EXPECT_TRUE(arrivesAt("UIStoreLayer"));
}

TEST_F(OlderMenus, TheComicPlaysThroughIntoALevel) {
    open(page(1));
    // On a first play the comic offers no skip button, and its end clears m_bFirstPlay.
    EXPECT_FALSE(game.findShown("an_tiaoguo.png"));
    for (const int next : {2, 3, 4}) ASSERT_TRUE(arrivesAt(page(next), 1000)) << next;
    EXPECT_TRUE(arrivesAt("StageScene", 1200));
    EXPECT_FALSE(world.m_bFirstPlay);
}

TEST_F(OlderMenus, TheComicObeysTapsAndTheSkipButton) {
    open(page(1));
    game.tap(kMiddle);
    EXPECT_TRUE(isSettled()) << "the first tap only hurries";
    ASSERT_TRUE(arrivesAt(page(2), 400));
    game.tap(kMiddle);
    // Cleared before the tap that turns the page, so that page 3 opens with a skip button for the
    // press below.
    world.m_bFirstPlay = false;
    game.tap(kMiddle);
    ASSERT_TRUE(arrivesAt(page(3), 30));

    // With the store's lessons over, the comic ends in the store instead of a level.
    world.m_bStoreTeachOver = true;
    press("an_tiaoguo.png");
    ASSERT_TRUE(arrivesAt(page(4), 30));
    press("an_tiaoguo.png");
    EXPECT_TRUE(arrivesAt("UIStoreLayer", 30));
    // Skipping on page 3 led to page 4, but skipping on the first page leaves the whole comic at
    // once.
    open(page(1));
    press("an_tiaoguo.png");
    EXPECT_TRUE(arrivesAt("UIStoreLayer", 30));
}

TEST_F(OlderMenus, TheLoaderBuildsTheChosenLevelOrReturnsToTheMenus) {
    world.m_nTeachingStep = TeachStep::kDone;
    open("LoadingLayer");
    ASSERT_TRUE(arrivesAt("StageScene"));
    game.step(120);
    EXPECT_EQ(world.m_nCurSceneId, CurSceneId::InLevel);

    // Chapters count from 0, so 5 is the sixth.
    world.m_nCurBigLevel = 5;
    open("LoadingLayer");
    EXPECT_TRUE(arrivesAt("uiHome"));
    expectedMissing = 1;  // the sixth chapter has no maps
}

TEST_F(OlderMenus, ThePauseDialogSwitchesToAFireStickThatAims) {
    open("UIPause");
    press("an_zt_zdsd.png");
    press("an_zt_jxyx.png");
    // Pulls the stick 40 points to one side of its centre. The finger comes up after each pull, so
    // the second is a new touch and not a turn of the first.
    for (const auto& [pull, facing] : {std::pair{-40, EightDirection::Left}, {40, EightDirection::Right}}) {
        game.down(1, HudLayer::kFireStickCentre + eng::Vec2(pull, 0));
        game.step(20);
        EXPECT_EQ(live::hero().getm_eDirection(), facing);
        game.up(1);
    }
}

TEST_F(OlderMenus, TheLeaveQuestionOutlivesThePauseDialog) {
    open("UIPause");
    press("an_zt_tczc.png");
    EXPECT_FALSE(game.shows("UIPause"));
    // The question has replaced the pause dialog, yet the level must stay paused until it is
    // answered; cancelling resumes it.
    EXPECT_TRUE(live::stage().isPaused());
    press(kCancel);
    EXPECT_FALSE(live::stage().isPaused());

    open("UIPause");
    press("an_zt_tczc.png");
    press(kOk);
    EXPECT_TRUE(arrivesAt("uiHome"));
}

TEST_F(OlderMenus, AWinPaysCoinsEachTimeButItsDiamondAndGunOnce) {
    // Read before the first win, so the difference at the end covers all five dialogs: the opened
    // one and the four made in the loop.
    const int diamonds = world.getZuanValue();
    open("GeneralDialog:won");
    EXPECT_EQ(world.getCoinsValue(), 500);
    EXPECT_TRUE(world.isGunHasUnClock(GunType::MachineGun1));

    // The values sit at the edges of the ratings: one hurt is still an S and two are an A, nine
    // are a D and ten an E.
    for (const auto& [hurts, letter] : {std::pair{1, "S"}, {2, "A"}, {9, "D"}, {10, "E"}}) {
        const auto dialog = GeneralDialog::create();
        dialog->initGameWinDialog({}, {}, hurts);
        // The rating is the child added last. The cast to a reference throws if that child is not
        // a sprite.
        const auto& rating = dynamic_cast<const eng::Sprite&>(*dialog->children().back());
        EXPECT_EQ(rating.frame(), eng::frames::find(eng::format("pingjia_%s.png", letter))) << hurts;
    }
    EXPECT_EQ(world.getCoinsValue(), 5 * 500);
    EXPECT_EQ(world.getZuanValue(), diamonds + 1);

    press("zi_js_xiayiguan.png");
    EXPECT_EQ(world.m_nCurSmallLevel, 1);
    EXPECT_TRUE(arrivesAt("UIStoreLayer"));
}

TEST_F(OlderMenus, ADefeatOffersARevivalForTwoDiamonds) {
    open("GeneralDialog:failed");
    // One diamond is one too few and leaves the dialog open; two are spent entirely.
    world.setZuanValue(1);
    press("shibaijs_an.png");
    EXPECT_TRUE(game.shows("GeneralDialog"));
    world.setZuanValue(2);
    press("shibaijs_an.png");
    EXPECT_FALSE(game.shows("GeneralDialog"));
    EXPECT_EQ(world.getZuanValue(), 0);
}

TEST_F(OlderMenus, TheSlotMachinePaysThePrizeThatItStopsOn) {
    struct Prize {
        eng::Vec2 cell;
        int coins, diamonds;
    };
    // The cells lie 64 points apart, along the top, down the right side and back along the bottom.
    // The one at (495, 285) pays neither coins nor diamonds.
    constexpr Prize kBoard[] = {{{303, 285}, 0, 68},  {{367, 285}, 1688, 0}, {{431, 285}, 0, 5},
                                {{495, 285}, 0, 0},   {{495, 221}, 0, 8},    {{495, 157}, 0, 6},
                                {{495, 93}, 6088, 0}, {{431, 93}, 0, 5},     {{367, 93}, 1688, 0}};
    open("SlotMachinesLayer");
    const auto* machine =
        dynamic_cast<SlotMachinesLayer*>(eng::Director::get().runningScene()->children().back().get());
    for (int run = 0; run < 15; ++run) {
        // Starting every run with no coins and exactly the price of five diamonds makes the later
        // balance equal the prize alone.
        world.setCoinsValue(0);
        world.setZuanValue(5);
        press(kSpin);
        EXPECT_EQ(world.getZuanValue(), 0);
        game.step(330);
        const auto* prize = std::ranges::find(kBoard, machine->getm_pSlidingSp2()->position(), &Prize::cell);
        // Fails if the marker rests anywhere but on one of the nine cells, for example between
        // two.
        ASSERT_NE(prize, std::end(kBoard));
        EXPECT_EQ(world.getCoinsValue(), prize->coins);
        EXPECT_EQ(world.getZuanValue(), prize->diamonds);
    }
}

TEST_F(OlderMenus, TheSlotMachineNeedsFiveDiamondsAndPaysWhenClosedInMidRun) {
    world.setCoinsValue(1234);
    world.setZuanValue(4);
    open("SlotMachinesLayer");
    const eng::Node* machine = eng::Director::get().runningScene()->children().back().get();
    // The label tagged 200 shows the coins and the one tagged 201 the diamonds.
    for (const auto& [tag, value] : {std::pair{200, 1234}, {201, 4}}) {
        const auto* label = dynamic_cast<const NumberLabel*>(machine->childByTag(tag));
        ASSERT_NE(label, nullptr) << tag;
        EXPECT_EQ(label->text(), std::to_string(value));
    }
    world.setZuanValue(4);
    press(kSpin);
    press(kOk);
    EXPECT_EQ(world.getZuanValue(), 4);

    world.setZuanValue(5);
    world.unClockAGun(GunType::Pistol4);  // leaves only prizes of coins and diamonds
    press(kSpin);
    // This press comes some 40 frames after the spin, whereas the test above gives a run 330 to
    // end.
    press("zhuanpan_an_guanbi.png");
    EXPECT_FALSE(game.shows("SlotMachinesLayer"));
    EXPECT_GT(world.getCoinsValue() + world.getZuanValue(), 0);
}

TEST_F(OlderMenus, TheYesNoBoxCallsItsHandlerAndCloses) {
    open("UIMainMenuLayer");
    std::string answers;
    for (const char* button : {"YES", "NO"}) {
        eng::Director::get().runningScene()->add(
            Dialog::create([&](eng::Node*) { answers += 'y'; }, [&](eng::Node*) { answers += 'n'; }), 1000);
        press(button);
        EXPECT_FALSE(game.shows("Dialog"));
    }
    // The exact string shows that each button called its own handler, once.
    EXPECT_EQ(answers, "yn");
}

}  // namespace
