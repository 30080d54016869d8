/*
 * Covers the tasks screen's three tabs (daily tasks, online rewards and achievements) and the
 * notices that announce them. Most tests put the task, count or progress into the shared state,
 * open the tab from the home map and tap a row's claim or go-to button. Rows are found by name
 * with their index at the end, such as lingqu0 or qianwang0. Tests that loop over cases keep one
 * home map, so each round has to close what it opened before the next can start.
 */
#include <set>

#include "state/uiData.h"
#include "tests/ui/rewards/RewardsTest.h"
#include "ui/common/MenuKit.h"
#include "ui/rewards/uimDayRenwuLaye.h"
#include "widgets/ScrollView.h"

namespace {

using TasksScreen = RewardsTest;
using enum DAILYTASK;

TEST_F(TasksScreen, DrawsOnlyTasksThatThePlayerCanDo) {
    using Kinds = std::set<int>;
    // The number of levels cleared decides which kinds may be drawn. With none cleared, the three
    // middle rows have just three kinds to share, so each day uses them all.
    const struct {
        int cleared;
        Kinds first;
        Kinds middle;
    } cases[] = {{0, {0, 1}, {7, 8, 11}},
                 {3, {0, 1}, {6, 7, 8, 9, 11, 12}},
                 {7, {0, 1, 2, 3, 4, 5}, {5, 6, 7, 8, 9, 10, 11, 12}}};
    goHome();
    for (const auto& expected : cases) {
        clearLevels(expected.cleared);
        Kinds seen[kTasksPerDay];
        for (int day = 0; day < 150; ++day) {
            // The flag makes updateView() draw a new day's tasks, so the loop needs no clock.
            menus.m_bTasksNewDay = true;
            uiHomeScene::layerDayRenwu->updateView();
            const DAILYTASK* tasks = menus.m_nTodayDailyTask;
            // The range covers rows 1 to 3 and leaves out the first and last; a set of three means
            // that no kind repeats among them.
            ASSERT_EQ(std::set(tasks + 1, tasks + 4).size(), 3u);
            for (int row = 0; row < kTasksPerDay; ++row) seen[row].insert(toInt(tasks[row]));
        }
        // Compared as whole sets, so a kind that should not come up fails, and so does one that
        // 150 days never drew.
        EXPECT_EQ(seen[0], expected.first);
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(seen[row], expected.middle);
        // The last row draws from the same kinds whatever has been cleared.
        EXPECT_EQ(seen[4], (Kinds{14, 15, 16}));
    }
}

TEST_F(TasksScreen, ATaskOnTwoRowsPaysOnce) {
    setTodaysTask(KillZombies);
    // One short of the goal. The later call adds 1 to this count, and 500 makes the task ready.
    world.setDailyTaskNum(KillZombies, 499);
    goHome();
    openTasks(kDailyTab);
    EXPECT_EQ(textOf("renwushuzhi5"), "499");
    EXPECT_FALSE(sees("ganhao0"));

    world.setDailyTaskNum(KillZombies, 1);
    game.step();
    EXPECT_TRUE(sees("ganhao0"));
    EXPECT_EQ(tap("lingqu2"), Purse{.coins = 200});
    // Row 0 holds the same task as row 2, so the claim there has used it up; its row must show as
    // claimed without having been tapped.
    EXPECT_EQ(tap("lingqu0"), Purse{});
    EXPECT_TRUE(sees("yilingqu0"));
    EXPECT_FALSE(sees("ganhao0"));
    // The tap on the claimed row must not act as a go-to and open a level panel.
    EXPECT_FALSE(game.shows("uiGuankaLaye"));
}

TEST_F(TasksScreen, AnIconInFlightAtClosingIsGoneAtTheNextOpening) {
    setTodaysTask(UseSkills);
    world.setDailyTaskNum(UseSkills, 5);
    goHome();
    openTasks(kDailyTab);
    EXPECT_EQ(tap("lingqu0"), Purse{.diamonds = 2});
    EXPECT_TRUE(sees("Spritejiangli01"));
    // Closes the screen while the reward's icon is still in flight; the diamonds were already paid
    // at the tap.
    press("Button_closeRenwu");
    openTasks(kDailyTab);
    EXPECT_FALSE(sees("Spritejiangli01"));
}

TEST_F(TasksScreen, GoToOffersALevelThatSuitsTheTask) {
    // Levels are indexes from 0 through all chapters, so index 0 reads as 1-1 on the panel. The
    // cleared count is also the index of the next open level: after 9, FinishLevels leads to 9,
    // while PlantC4 goes back to 4.
    const struct {
        int cleared;
        DAILYTASK task;
        int level;
        bool doufu;
    } cases[] = {
        {2, PlantC4, 2, false},        {2, KillBoss, 2, false},  // the doufu mode is not open yet
        {4, KillBoss, 2, true},        {4, PlantC4, 4, false},   // nor is doufu level 1-5
        {5, KillBoss, 2, true},        {9, FinishLevels, 9, false},   {9, PlantC4, 4, false},
        {9, DestroyTargets, 8, false}, {9, RescueHostages, 3, false}, {9, KillBoss, 5, true},
        {9, CollectItems, 7, true},  // mode kept
        {16, FinishLevels, 16, false}, {16, PlantC4, 16, false},      {16, WinDoufuLevel, 15, true},
    };
    goHome();
    // The order matters: CollectItems expects doufu mode because the KillBoss case before it left
    // that mode on.
    for (const auto& [cleared, task, level, doufu] : cases) {
        SCOPED_TRACE(eng::format("task %d after %d levels", toInt(task), cleared));
        clearLevels(cleared);
        setTodaysTask(task);
        openTasks(kDailyTab);
        tap("qianwang0");
        game.step(60);
        EXPECT_EQ(textOf("AtlasLabel_guanka1"), std::to_string(level / kLevelsPerChapter + 1));
        EXPECT_EQ(textOf("AtlasLabel_1_guank"), std::to_string(level % kLevelsPerChapter + 1));
        EXPECT_EQ(sees("DoufuTag"), doufu);
        // The map must also have turned to the chapter of the level on offer.
        EXPECT_EQ(menus.m_nCurChapter, level / kLevelsPerChapter);
        // From the top down: the level panel, then the tasks screen under it, so that the next
        // round finds the home map's buttons free.
        press("Button_6_0");
        press("Button_closeRenwu");
    }
}

TEST_F(TasksScreen, GoToFromAnotherChaptersPagePlaysTheLevelShown) {
    clearLevels(8);
    setTodaysTask(RescueHostages);
    goHome();
    // The map stands on the second chapter's page, while the hostage level, index 3, belongs to
    // the first.
    ASSERT_EQ(menus.m_nCurChapter, 1);
    openTasks(kDailyTab);
    tap("qianwang0");
    // Far fewer frames than the 60 of the test before; the start pressed this early must still
    // build the level on the panel.
    game.step(12);
    press("Button_kaishi0");
    ASSERT_TRUE(stepUntilShown("StageScene"));
    EXPECT_EQ(world.curStoryLevelIndex(), 3);
    EXPECT_FALSE(world.m_bDoufuMode);
}

TEST_F(TasksScreen, GoToOpensTheOtherScreens) {
    // Layers are listed from the bottom up, and the ways back from the top down. SpendDiamonds
    // stands last because it leaves the home map, from which each round opens the tasks.
    const struct {
        DAILYTASK task;
        std::vector<std::string> layers;
        std::vector<std::string> waysBack;
    } cases[] = {
        {SpinWheel, {"uiHome", "uizhanpan"}, {"Button_3700"}},
        {WinAwardRun, {"uiHome", "uimDayRenwuLaye", "uiwujingLayer"}, {"Button_6_0", "Button_closeRenwu"}},
        {FinishEndlessRun,
         {"uiHome", "uimDayRenwuLaye", "uiwujingLayer"},
         {"Button_6_0", "Button_closeRenwu"}},
        {SpendDiamonds, {"uiWeapon"}, {}},
    };
    clearLevels(8);
    goHome();
    for (const auto& [task, layers, waysBack] : cases) {
        setTodaysTask(task);
        openTasks(kDailyTab);
        tap("qianwang0");
        game.step(20);
        EXPECT_EQ(game.layers(), layers);
        EXPECT_EQ(world.m_bAwardMode, task == WinAwardRun);
        // The reward mode's panel stands over the tasks screen without its cover.
        EXPECT_EQ(uiHomeScene::layerDayRenwu->childByTag(menu::kTagCover)->isVisible(),
                  task == FinishEndlessRun);
        // The task picks the mode as well as the panel, so each mode must be on for its own task
        // and off for the others.
        EXPECT_EQ(world.getEndlessMode(), task == FinishEndlessRun);
        for (const std::string& button : waysBack) press(button);
        EXPECT_FALSE(map()->childByTag(menu::kTagCover)->isVisible());
    }
}

TEST_F(TasksScreen, GoToKeepsTheRewardModesDailyLimit) {
    // The waiting case stands last, since the wait, once started, would also shut the cases after
    // it. Its 3 entries show that the wait alone is enough to refuse.
    const struct {
        int entries;
        bool waits;
        bool opens;
    } cases[] = {{3, false, true}, {0, false, false}, {3, true, false}};
    clearLevels(8);
    goHome();
    setTodaysTask(WinAwardRun);
    for (const auto& [entries, waits, opens] : cases) {
        SCOPED_TRACE(eng::format("%d entries, %s", entries, waits ? "waiting" : "not waiting"));
        menus.m_nAwardEntries = entries;
        if (waits) menus.clocks().startAwardWait();
        openTasks(kDailyTab);
        tap("qianwang0");
        game.step(20);
        EXPECT_EQ(game.shows("uiwujingLayer"), opens);
        EXPECT_EQ(world.m_bAwardMode, opens);
        if (opens) press("Button_6_0");
        press("Button_closeRenwu");
        press("Button_home2");  // the home map's way in says the same
        game.step(20);
        EXPECT_EQ(game.shows("uiwujingLayer"), opens);
        if (opens) press("Button_6_0");
    }
}

// A finger held on the close button while another starts a level cannot take the level's build away.
TEST_F(TasksScreen, ALevelStartedFromATaskOutlivesAFingerHeldOnClose) {
    clearLevels(8);
    setTodaysTask(RescueHostages);
    goHome();
    openTasks(kDailyTab);
    const eng::Node* close = game.findShown("Button_closeRenwu");
    // Finger 5 goes down on the close button and stays there while the taps below start the level.
    game.down(5, close->toWorld(close->size().center()));
    game.step(2);
    tap("qianwang0");
    game.step(12);
    press("Button_kaishi0");
    // Lifted only once the level has been started, so a close that it sets off would meet the
    // build under way.
    game.up(5);
    ASSERT_TRUE(stepUntilShown("StageScene"));
    EXPECT_EQ(world.curStoryLevelIndex(), 3);
}

TEST_F(TasksScreen, OnlineRewardsPayWhenTheirClocksRunOut) {
    goHome();
    openTasks(kOnlineTab);
    // A little under ten minutes are left, as some frames have passed since the clock started.
    EXPECT_EQ(textOf("time0"), "09");
    const Purse rewards[] = {{.coins = 5000}, {.tickets = 3}, {.diamonds = 5}};
    for (int i = 0; i < kOnlineRewardCount; ++i) {
        const std::string claim = "lingqu00" + std::to_string(i);
        EXPECT_EQ(tap(claim), Purse{});
        // Checked in each round, so the mark must also have gone out again after the claim before
        // it.
        EXPECT_FALSE(sees("ganhao1"));
        game.wait(600);
        game.step();
        EXPECT_TRUE(sees("ganhao1"));
        EXPECT_EQ(tap(claim), rewards[i]);
        EXPECT_EQ(tap(claim), Purse{});
        EXPECT_TRUE(sees("linqule" + std::to_string(i)));
        EXPECT_FALSE(sees("time" + std::to_string(2 * i)));
    }
}

TEST_F(TasksScreen, AchievementsFollowTheInventory) {
    using enum CHENGJIUTASK;
    // Has the game judge the achievements, then collects those that are reached and not yet
    // claimed.
    const auto reached = [this] {
        uimDayRenwuLaye::checkChengjiu();
        std::set<CHENGJIUTASK> all;
        for (int i = 0; i < kAchievementCount; ++i) {
            if (menus.m_chengjiu[i].m_nState == ChengjiuTaskRecord::kReached) all.insert(CHENGJIUTASK(i));
        }
        return all;
    };
    EXPECT_EQ(reached(), (std::set{OwnThreeWeapons, OwnFiveWeapons}));
    // The player starts with six weapons: enough for the goals of three and five, one short of
    // seven.
    EXPECT_EQ(menus.getChengjiuTaskNum(OwnSevenWeapons), 6);
    // Claiming takes the two out of the reached state, so the later sets hold only what is new.
    uimDayRenwuLaye::getChengjiuJiangli(OwnThreeWeapons);
    uimDayRenwuLaye::getChengjiuJiangli(OwnFiveWeapons);

    // Each of these is only part of a goal: one skill slot, one carried gun, two gear items, one
    // weapon at level 1. None may count yet.
    menus.m_nSkillSlotOpen[0] = menus.m_nOwnedItem[4] = menus.m_nOwnedItem[8] = 1;
    menus.setZhuangbei(0, 1);
    uiData::weaponLockInfo[1].level = 1;
    EXPECT_TRUE(reached().empty());

    // Adds the missing parts. Weapon 2 is the seventh owned, and three weapons at the top level
    // reach the goals for one and for three together.
    clearLevels(1);
    menus.m_nSkillSlotOpen[1] = menus.m_nOwnedItem[7] = 1;
    menus.setZhuangbei(1, 0);
    uiData::setWeaponIsBuy(2);
    for (const int weapon : {0, 1, 5}) uiData::weaponLockInfo[weapon].level = uiData::kTopLevel;
    EXPECT_EQ(reached(), (std::set{OpenSkillSlots, MaxOneWeapon, CoinMagnet, CarryTwoGuns, OwnGearSet2,
                                   OwnSevenWeapons, MaxThreeWeapons}));
}

TEST_F(TasksScreen, OpensAtEachReadyAchievementAndPaysWhatItsRowShows) {
    // With all of them ready, claiming row i leaves row i + 1 as the first ready one, which the
    // next opening must scroll to.
    for (ChengjiuTaskRecord& record : menus.m_chengjiu) record.m_nState = ChengjiuTaskRecord::kReached;
    goHome();
    for (int i = 0; i < kAchievementCount; ++i) {
        SCOPED_TRACE(i);
        const std::string row = std::to_string(i);
        press("Button_home9");
        const auto* list = dynamic_cast<eng::ScrollView*>(game.findShown("ScrollView_1"));
        ASSERT_NE(list, nullptr);
        // Each row moves the list by 50: row 0 gives -700 and row 3 gives -550. From row 14 on the
        // list is at its end and stays at 0.
        EXPECT_EQ(list->contentPosition().y, std::min(50 * i - 700, 0));

        // The amount is read from the row itself, so the test holds for other amounts; only the
        // kind is fixed, by the row's index.
        const int shown = std::stoi(textOf("AchievementReward" + row));
        const bool inDiamonds = (i >= 5 && i <= 8) || i >= 15;
        EXPECT_EQ(tap("lingqu0" + row), inDiamonds ? Purse{.diamonds = shown} : Purse{.coins = shown});
        EXPECT_EQ(tap("lingqu0" + row), Purse{});
        EXPECT_TRUE(sees("yilingqu0" + row));
        press("Button_closeRenwu");
    }
}

TEST_F(TasksScreen, AClosedNoticeLetsTouchesThrough) {
    for (const char* notice : {"uiDayJIangli", "uichengjiu"}) {
        ASSERT_TRUE(game.open(notice));
        game.step(kEntranceFrames);
        // Closes the notice. The next press has to reach the home map's button through the place
        // where the notice was.
        press("Button_closeRenwu");
        press("Button_home8");
        EXPECT_EQ(game.layers(), (std::vector<std::string>{"uiHome", "uizhanpan"})) << notice;
    }
}

}  // namespace
