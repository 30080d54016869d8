/*
 * Checks the home map: selecting levels, turning chapters, marks, newly opened modes, counters,
 * red dots, touches and the ways to other screens. Tests put progress into world, menus or uiData,
 * call goHome to enter the map with it, and then press nodes by name. Calling goHome again plays a
 * new entrance, which shows what happens only once. Level indices count from 0 with six to a
 * chapter, while the level buttons count from 1.
 */
#include "state/uiData.h"
#include "tests/support/HomeTest.h"
#include "ui/common/uiDialogLayer.h"

using HomeMapTest = HomeTest;

TEST_F(HomeMapTest, FirstTapSelectsALevelAndTheSecondOpensIt) {
    clearLevels(3);
    goHome();
    // With three levels cleared, index 3 is the newest open one. Button_level5 stands for index 4,
    // which is locked, so the selection must not move.
    press("Button_level5");
    EXPECT_EQ(menus.m_nCurLevelIndex, 3) << "a locked level was selected";

    press("Button_level2");
    EXPECT_EQ(menus.m_nCurLevelIndex, 1);
    EXPECT_EQ(textOf("AtlasLabel_33_0"), "2");
    EXPECT_TRUE(sees("ProjectNode_dizuo2"));
    EXPECT_FALSE(sees("ProjectNode_dizuo4"));
    EXPECT_FALSE(game.shows("uiGuankaLaye"));

    press("Button_level2");
    EXPECT_TRUE(game.shows("uiGuankaLaye"));
    press("Button_home1");
    EXPECT_FALSE(game.shows("uiSetLayer")) << "a touch got through the panel";
}

TEST_F(HomeMapTest, TakesNoTouchesDuringItsEntrance) {
    // Stops 45 frames into the entrance, while the map must still ignore presses.
    goHome(TeachStep::kDone, 45);
    press("Button_level1");
    EXPECT_FALSE(game.shows("uiGuankaLaye"));
}

TEST_F(HomeMapTest, PagesTurnByArrowAndSwipeAndReturnToTheSelection) {
    // Seven cleared levels select index 7, which lies in chapter 1 (7 / 6), so the map opens on
    // that page.
    clearLevels(7);
    goHome();
    EXPECT_TRUE(sees("guankawenzi1"));
    for (int i = 0; i < 2; ++i) press("Button_Right00");
    game.step(30);
    EXPECT_EQ(menus.m_nCurChapter, 2);

    game.drag({200, 380}, {600, 380});
    game.step(60);
    game.drag({200, 380}, {600, 380});
    game.step(60);
    EXPECT_EQ(menus.m_nCurChapter, 0);
    EXPECT_TRUE(sees("guankawenzi0"));
    // Turning pages must not change the selection, so levepMove can bring the map back to the
    // chapter of level 7.
    EXPECT_EQ(menus.m_nCurLevelIndex, 7);

    map()->levepMove();
    game.step(5);
    EXPECT_EQ(menus.m_nCurChapter, 1);
}

TEST_F(HomeMapTest, MarksShowGradesAndCupsExceptUnderTheBadge) {
    clearLevels(2);
    // Grades are stored from entry 1 and cups from entry 0, so both lines concern the first level.
    // Grade 5 lights dengji4, as the grade pictures count from 0.
    world.m_nLevelWinGrade[1] = 5;
    world.m_bJinBeiGot[0] = true;
    goHome();
    EXPECT_TRUE(map()->find("pingfendengji0")->find("dengji4")->isShown());
    EXPECT_TRUE(map()->find("pingfendengji1")->find("dengji0")->isShown());
    EXPECT_TRUE(sees("pingfenkai0"));
    EXPECT_TRUE(sees("pingfensuo1"));
    // Index 2 is the level under the badge and index 3 is locked, so neither shows a mark; the
    // first two levels must not show the opposite cup state either.
    for (const char* mark : {"pingfensuo0", "pingfenkai1", "pingfensuo2", "pingfendengji2", "pingfensuo3"}) {
        EXPECT_FALSE(sees(mark)) << mark;
    }
}

TEST_F(HomeMapTest, ANewLevelPlaysItsUnlockOnce) {
    clearLevels(1);
    // Marks the unlock of index 1 as not yet shown. Ten frames catch it while it plays, with the
    // level number still hidden.
    menus.m_nLevelUnlockShown[1] = 0;
    goHome(TeachStep::kDone, 10);
    EXPECT_TRUE(sees("jiesuodonghua"));
    EXPECT_FALSE(sees("guankashuzi"));
    game.step(30);
    EXPECT_FALSE(sees("levelsuo1"));
    EXPECT_TRUE(sees("guankashuzi"));

    // On the second visit the lock must be gone after the same ten frames, since nothing plays
    // again.
    goHome(TeachStep::kDone, 10);
    EXPECT_FALSE(sees("levelsuo1"));
}

TEST_F(HomeMapTest, EachModeOpensWithOneNoticeAndAHighlight) {
    // The first number is how many cleared levels open the mode. The loop also tries one fewer:
    // award mode must offer neither button nor notice at 1 and both at 2.
    const struct {
        int cleared, feature;
        const char *button, *notice, *highlight;
    } openings[] = {{2, Feature::kAwardMode, "Button_home2", "wenzi61", "ProjectNode_guangquan0"},
                    {3, Feature::kDoufuMode, "Button_mode000", "wenzi60", "dianjianxia"},
                    {4, Feature::kEndlessMode, "Button_home3", "wenzi62", "ProjectNode_guangquan1"}};
    for (const auto& mode : openings) {
        SCOPED_TRACE(mode.button);
        clearLevels(mode.cleared - 1);
        goHome();
        EXPECT_FALSE(sees(mode.button));
        EXPECT_FALSE(game.shows("uiDialogLayer"));

        clearLevels(mode.cleared);
        // Makes the notice due again; the map must set the entry to 1 once it has been shown.
        menus.m_nFeatureShown[mode.feature] = 0;
        goHome(TeachStep::kDone, 130);
        EXPECT_TRUE(sees(mode.notice));
        press("Button_gunexitExit00");
        EXPECT_FALSE(game.shows("uiDialogLayer"));
        EXPECT_TRUE(sees(mode.button));
        EXPECT_TRUE(sees(mode.highlight));
        EXPECT_EQ(menus.m_nFeatureShown[mode.feature], 1);
    }
}

TEST_F(HomeMapTest, DoufuSwitchStepsBackFromALevelThatItHasNotOpened) {
    clearLevels(3);
    goHome();
    press("Button_mode000");
    EXPECT_TRUE(world.m_bDoufuMode);
    // Doufu mode has not opened index 3 yet, so the switch moves the selection to 2 and shows a
    // lock on 3. Switching back removes the lock.
    EXPECT_EQ(menus.m_nCurLevelIndex, 2);
    EXPECT_TRUE(sees("levelsuo3"));

    press("Button_mode000");
    EXPECT_FALSE(world.m_bDoufuMode);
    EXPECT_FALSE(sees("levelsuo3"));
    press("Button_level4");
    EXPECT_EQ(menus.m_nCurLevelIndex, 3);
}

TEST_F(HomeMapTest, DoufuModeCannotBeShownBeforeItOpensNorStepBackFromTheFirstLevel) {
    // The flag is set before any level is cleared, so entering the map must clear it.
    menus.m_bDoufuMode = true;
    goHome();
    EXPECT_FALSE(menus.m_bDoufuMode);

    clearLevels(3);
    // Not even the first doufu level is open here, and a step back from index 0 would give -1; the
    // selection must stay at 0.
    menus.m_nDoufuUnlock[0] = 0;
    menus.m_nCurLevelIndex = 0;
    goHome();
    press("Button_mode000");
    EXPECT_EQ(menus.m_nCurLevelIndex, 0);
}

TEST_F(HomeMapTest, CountersRollToTheTrueAmountsAndClocksShowTwoDigits) {
    world.setCoinsValue(1000);
    goHome();
    // Counts up to 3000 and then down to 7. After 3 frames the label is still on its way, and
    // later it must show the exact amount without overshooting.
    for (const int coins : {3000, 7}) {
        world.setCoinsValue(coins);
        game.step(3);
        EXPECT_NE(textOf("AtlasLabel_1888"), std::to_string(coins));
        game.step(60);
        EXPECT_EQ(textOf("AtlasLabel_1888"), std::to_string(coins));
    }

    ClockState clocks = menus.clocks().snapshot();
    // The values 9 and 5 must be padded to 09 and 05. Calling myTimer0 directly fills the labels
    // without stepping a frame.
    clocks.m_wheelClock = {0, 9, 5};
    menus.clocks().restore(clocks);
    map()->myTimer0(0);
    EXPECT_EQ(textOf("jianglishijian0") + ":" + textOf("jianglishijian1"), "09:05");
}

TEST_F(HomeMapTest, RedDotsFollowRewardsAndWeapons) {
    goHome();
    // Sets every task and achievement to unfinished first, so the red dot can come only from the
    // three rewards granted below: two achievements and one daily task.
    for (int i = 0; i < kTasksPerDay; ++i) menus.m_nTodayDailyTask[i] = DAILYTASK(i);
    for (ChengjiuTaskRecord& achievement : menus.m_chengjiu) achievement.m_nState = ChengjiuTaskRecord::kOpen;
    game.step();
    EXPECT_FALSE(sees("ProjectNode_13"));

    menus.setChengjiuTaskGot(CHENGJIUTASK::Sweeps);
    menus.setChengjiuTaskGot(CHENGJIUTASK::AwardWins);
    world.setDailyTaskGot(menus.m_nTodayDailyTask[0]);
    game.step();
    EXPECT_TRUE(sees("ProjectNode_13"));
    EXPECT_EQ(map()->checkRenwuNum(), 3);
    EXPECT_EQ(menus.m_nFirstReadyAchievement, toInt(CHENGJIUTASK::Sweeps));

    // A weapon at its top level must not end the search.
    uiData::weaponLockInfo = {};
    uiData::weaponLockInfo[0] = {WeaponLockEntry::kBought, uiData::kTopLevel};
    uiData::weaponLockInfo[1] = {WeaponLockEntry::kBought, 0};
    // Ample materials leave the coins as the only thing that decides: one coin below the price
    // shows no dot, the exact price does.
    for (StufName id = 0; id < kStufCount; ++id) world.alertStufNum(id, 99);
    const int price = uiData::getInstance()->getWeapon(1, 1).m_nPriceCoins;
    for (const int coins : {price - 1, price}) {
        world.setCoinsValue(coins);
        game.step();
        EXPECT_EQ(sees("ProjectNode_12"), coins == price);
    }

    // With no money nothing can be paid for, so the dot now depends only on whether the unlocked
    // weapon 3 has been viewed.
    world.setCoinsValue(0);
    world.setZuanValue(0);
    uiData::unLockWeapon(3);
    for (const int viewed : {0, 1}) {
        menus.m_nWeaponViewed[3] = viewed;
        game.step();
        EXPECT_EQ(sees("ProjectNode_12"), !viewed);
    }
}

TEST_F(HomeMapTest, TutorialTargetsLieOnTheirWidgets) {
    goHome(TeachStep::kEquip);
    const auto centreOf = [this](const char* name) {
        const eng::Node* node = game.findShown(name);
        return node->toWorld(node->size().center());
    };
    // These fixed points must match the layout: moving either button in the scene means moving its
    // tutorial target as well.
    EXPECT_EQ(centreOf("Button_home4"), eng::Vec2(249, 67));
    EXPECT_EQ(centreOf("Button_level1"), eng::Vec2(243, 297));
    press("Button_home4");
    EXPECT_TRUE(game.shows("uiEquip"));
    EXPECT_FALSE(game.shows("uiHome"));

    goHome(TeachStep::kMove);
    press("Button_level1");
    // During this step the panel's close button must do nothing, so that the player can only go on
    // into the level.
    press("Button_6_0");
    ASSERT_TRUE(game.shows("uiGuankaLaye"));
    press("Button_kaishi0");
    EXPECT_TRUE(game.shows("uiLodingLaye"));
}

TEST_F(HomeMapTest, AFingerThatAPopupTakesIsNoLongerOnTheScreen) {
    goHome();
    game.down(1, {400, 20});
    game.step();
    ASSERT_TRUE(menus.m_bScreenTouched);
    // The dialog opens while the finger is still down, so the map may never hear it lift. The flag
    // must be cleared all the same.
    uiDialogLayer::open(map(), DialogTextID::LevelLocked);
    game.step();
    EXPECT_FALSE(menus.m_bScreenTouched);
}

TEST_F(HomeMapTest, TheScreenStaysTouchedUntilItsLastFingerEnds) {
    goHome();
    game.down(1, {400, 20});
    game.down(2, {500, 20});
    game.up(1);
    game.step();
    EXPECT_TRUE(menus.m_bScreenTouched);
    game.up(2);
    game.step();
    EXPECT_FALSE(menus.m_bScreenTouched);
    game.down(3, {400, 20});
    game.step();
    EXPECT_TRUE(menus.m_bScreenTouched) << "a finger that comes down again";
}

TEST_F(HomeMapTest, BackKeyAndQuitButtonAskTheHostToQuit) {
    goHome();
    game.back();
    press("Button_home10");
    EXPECT_EQ(timesCalled("onQuit()"), 2);
}

TEST_F(HomeMapTest, ButtonsOpenTheirScreens) {
    const struct {
        const char *button, *screen;
        // True means that the map stays in the layer list beneath the new screen; false means that
        // the screen replaces it.
        bool overTheMap;
    } routes[] = {{"Button_home4", "uiEquip", false},    {"Button_home5", "uiWeapon", false},
                  {"Button_home6", "uiShopLayer", true}, {"Button_2", "uiShopLayer", true},
                  {"Button_home8", "uizhanpan", true},   {"Button_home9", "uimDayRenwuLaye", true}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.button);
        goHome();
        press(route.button);
        EXPECT_EQ(game.layers().back(), route.screen);
        EXPECT_EQ(game.shows("uiHome"), route.overTheMap);
    }
    // Counts over all six routes together, as the host's call log is not cleared between rounds.
    EXPECT_EQ(timesCalled("showFullAd(custom)"), 2);

    // The tasks screen outlives its closing.
    press("Button_closeRenwu");
    EXPECT_FALSE(game.shows("uimDayRenwuLaye"));
    press("Button_home9");
    EXPECT_TRUE(game.shows("uimDayRenwuLaye"));
}
