/*
 * Checks the rules of saved progress without playing a level: purses, tasks, guns, level unlocking
 * and equipment. The tests call the shared GameWorld and uiTools objects directly and read back
 * their fields, so many expected values rest on the state that a test begins with. Most rules
 * concern edges, such as a full purse, a target already reached, or an id outside a table.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "state/GameTask.h"
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "tests/support/ScratchTest.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;

class GameStateTest : public ScratchTest {
protected:
    void winNewestLevel(int level) {
        // Opens levels 0 to `level`, so that the one about to be won is the newest. It never
        // closes a level, so cases must come in rising order.
        std::fill_n(menus->m_nLevelUnlock, level + 1, 1);
        menus->m_nCurLevelIndex = level;
        world->doGameWin();
    }

    GameWorld* world = GameWorld::shared();
    uiTools* menus = uiTools::getInstance();
};

TEST_F(GameStateTest, PursesStopAtZeroAndAtTheLargestInt) {
    world->alterCoinsNum(-5);
    EXPECT_EQ(world->getCoinsValue(), 0);
    world->alterCoinsNum(INT_MAX);
    world->alterCoinsNum(1);
    EXPECT_EQ(world->getCoinsValue(), INT_MAX);
    // The purse is stored as Base64 text, and text that cannot be decoded reads as no coins.
    world->m_sCoins = "not Base64";
    EXPECT_EQ(world->getCoinsValue(), 0);

    EXPECT_TRUE(world->alertStufNum(3, 2));
    // Taking 3 from 2 is refused outright, unlike the purse, which takes what there is.
    EXPECT_FALSE(world->alertStufNum(3, -3));
    EXPECT_TRUE(world->alertStufNum(3, INT_MAX));
    EXPECT_EQ(world->getStufNum(3), INT_MAX);
}

TEST_F(GameStateTest, OnlyDiamondsReallyTakenCountAsSpent) {
    world->setZuanValue(4);
    world->alterZuanShiNum(3);
    // 4 + 3 leaves 7 to take, so a cost of 50 counts as 7 spent.
    world->alterZuanShiNum(-50);
    EXPECT_EQ(world->getZuanValue(), 0);
    EXPECT_EQ(world->getDailyTaskNum(DAILYTASK::SpendDiamonds), 7);
}

TEST_F(GameStateTest, TasksAndAchievementsReportTheirTargetOnce) {
    EXPECT_FALSE(world->setDailyTaskNum(DAILYTASK::KillZombies, 499));
    EXPECT_FALSE(world->getDailyTaskGot(DAILYTASK::KillZombies));
    // 499 + 9 would be 508, but the count stops at the target of 500. Only the call that reaches
    // the target returns true.
    EXPECT_TRUE(world->setDailyTaskNum(DAILYTASK::KillZombies, 9));
    EXPECT_FALSE(world->setDailyTaskNum(DAILYTASK::KillZombies, 1));
    EXPECT_EQ(world->getDailyTaskNum(DAILYTASK::KillZombies), 500);

    EXPECT_TRUE(menus->setChengjiuTaskNum(CHENGJIUTASK::GoldCups, 20));
    menus->m_chengjiu[0].m_nState = ChengjiuTaskRecord::kClaimed;
    EXPECT_FALSE(menus->setChengjiuTaskNum(CHENGJIUTASK::GoldCups, 1));
    EXPECT_EQ(menus->getChengjiuTaskNum(CHENGJIUTASK::GoldCups), 15);
    // More progress must not turn a claimed reward back into one that can be claimed again.
    EXPECT_EQ(menus->m_chengjiu[0].m_nState, ChengjiuTaskRecord::kClaimed);
}

TEST_F(GameStateTest, TodayTasksAreFiveDifferentRowsDrawnOnANewDay) {
    GameTask::shared();
    EXPECT_FALSE(world->getm_bIsShowGameTask());
    for (int day = 0; day < 10; ++day) {
        // One day in microseconds, so each pass draws anew. Ten draws make it unlikely that a
        // repeated row goes unseen.
        eng::clock::advance(86'400'000'000);
        GameTask::shared()->initTodayTask();
        std::set<int> rows;
        for (const TodayTask& task : world->m_todayTasks) rows.insert(task.m_nType);
        EXPECT_EQ(rows.size(), 5u);
        EXPECT_THAT(world->m_todayTasks[3].m_nType, AnyOf(0, 1, 3, 4, 6, 7, 12, 13, 14, 15));
    }
    EXPECT_TRUE(world->getm_bIsShowGameTask());

    // Slots 0 to 4 take rows 2 to 6. Boss kills count in slot 1, which holds row 3 and needs two
    // of them; the slots checked at the end must stay at 0.
    for (int slot = 0; slot < 5; ++slot) world->fillTaskInfo(slot, slot + 2);
    GameTask::shared()->updateData(TodayTaskKind::BossKill);
    EXPECT_FALSE(GameTask::shared()->isHasCompleteTask());
    GameTask::shared()->updateData(TodayTaskKind::BossKill);
    EXPECT_EQ(world->m_todayTasks[1].m_nState, TodayTask::kReached);
    EXPECT_EQ(world->m_todayTasks[0].m_nNum + world->m_todayTasks[4].m_nNum, 0);
}

TEST_F(GameStateTest, AFifthGunPushesTheFirstOut) {
    using enum GunType;
    for (const GunType gun : {Pistol1, Pistol2, Sniper4}) world->equipAGun(gun);
    // The first four entries are the guns in hand. Sniper4 finds them full, so the first gun
    // leaves and the others move up; the entries behind them stay as they are.
    EXPECT_THAT(world->m_gunSlots, ElementsAre(RocketLauncher1, Pistol1, Pistol2, Sniper4, MachineGun2,
                                               Shotgun2, Sniper2, Gatling, RocketLauncher2));
    world->unloadAGun(Gatling);
    // Unloading does not empty the trial slot.
    EXPECT_EQ(world->getGunTypeOfID(GunSlot::kTrialGatling), Gatling);
}

TEST_F(GameStateTest, ARefillFollowsTheWeaponsLevel) {
    const GunShootAttribute& slot = world->m_gunShootAttribute[0];
    // Copied now, because `slot` is a reference and its capacity changes with the refill.
    const float firstCapacity = slot.capacity;
    for (int i = 0; i < 3; ++i) uiData::upWeaponLevel(1);
    world->paddingGunAttribute();

    EXPECT_EQ(world->getGunLevel(1), 2);
    EXPECT_GT(slot.capacity, firstCapacity);
    EXPECT_EQ(slot.rounds, slot.capacity);
    const float reloadSeconds = world->getValueOfGunAttribute(GunType::MachineGun1, GunAttribute::LoadSpeed);
    // The rate is in rounds per frame: over the reload time, at 60 frames a second, it adds up to
    // one full load.
    EXPECT_FLOAT_EQ(slot.reloadRate * reloadSeconds * 60, slot.capacity);
}

TEST_F(GameStateTest, GunsBeyondTheLockAndGradeTablesReadAsNew) {
    uiData::upWeaponLevel(23);
    EXPECT_EQ(world->getValueOfGunAttribute(GunType::None, GunAttribute::Hurt),
              world->getValueOfGunAttribute(GunType::Pistol1, GunAttribute::Hurt));
    world->updateGunAllAttribute(GunType::Sniper4);
    EXPECT_EQ(world->getGradeOfGunAttribute(GunType::Sniper4, GunAttribute::Hurt), 0);
    EXPECT_THAT(world->m_nGunSaleState, testing::Each(0));
}

TEST_F(GameStateTest, WinningTheNewestLevelOpensTheNext) {
    struct Case {
        int level, unlocked, selected;
    };
    // Winning level 4 opens a sixth level and selects it. From 15 on the selection stays at 15,
    // even where a 17th level opens, and winning 17 opens nothing, as all 18 are open.
    for (const Case& c : {Case{4, 6, 5}, Case{14, 16, 15}, Case{15, 17, 15}, Case{17, 18, 15}}) {
        winNewestLevel(c.level);
        EXPECT_EQ(menus->unlockedLevelCount(), c.unlocked);
        EXPECT_EQ(menus->m_nCurLevelIndex, c.selected);
        EXPECT_EQ(menus->m_nDoufuUnlock[c.level], 1);
    }
    EXPECT_TRUE(menus->getChengjiuTaskGot(CHENGJIUTASK::ClearChapter3));
    EXPECT_FALSE(menus->getChengjiuTaskGot(CHENGJIUTASK::ClearChapter1));

    menus->m_nCurLevelIndex = 2;
    menus->m_bDoufuMode = true;
    world->doGameWin();
    // A win in this mode gives a grade but neither moves the selection nor sets the level's unlock
    // flag.
    EXPECT_EQ(menus->m_nCurLevelIndex, 2);
    EXPECT_EQ(menus->m_nDoufuGrade[2], 1);
    EXPECT_EQ(menus->m_nDoufuUnlock[2], 0);
}

TEST_F(GameStateTest, WinGradesChangeAtTheirHitCounts) {
    for (const auto& [hits, grade] :
         {std::pair(-3, -3), {0, 1}, {12, 1}, {13, 2}, {18, 3}, {26, 4}, {27, 5}}) {
        EXPECT_EQ(GameWorld::getWinIndex(hits), grade) << hits;
    }
}

TEST_F(GameStateTest, TheGunListNamesTheLevelThatGivesEachGun) {
    for (int id = 1; id < kGunCount; ++id) {
        int difficulty = -1, big = 0, small = 0;
        GameWorld::unClockGunNeedLevelM(GunType{id}, &difficulty, &big, &small);
        // The level numbers come back counted from 1, while the reverse lookup counts from 0. Guns
        // 7 and 9 come from no level.
        EXPECT_EQ(GameWorld::getUnClockGunFromLevel(difficulty, big - 1, small - 1),
                  id == 7 || id == 9 ? GunType::None : GunType{id});
    }
}

TEST_F(GameStateTest, AGunIsNeverInBothHands) {
    menus->setZhuangbei(1, 4);
    for (const int item : {15, 22, 7, 12}) menus->checkHeroInfo(item);
    menus->setZhuangbei(1, 1);
    // -1 marks an empty place, and a place means the same in both arrays: place 4 holds item 12
    // with index 1, place 5 item 15 with index 4. Item 22 is left in none.
    EXPECT_THAT(menus->m_nEquipItem, ElementsAre(-1, -1, 7, -1, 12, 15, -1, -1, -1, -1));
    EXPECT_THAT(menus->m_nEquipIndex, ElementsAre(-1, -1, -1, -1, 1, 4, -1, -1, -1, -1));
}

TEST_F(GameStateTest, EachTaskBannerRemovesItself) {
    menus->showdonghua(scene);
    step(30);
    menus->showdonghua(scene);
    int frames = 0;
    // The limit of 600 frames ends the loop if a banner never goes; the size check below then
    // fails.
    for (; scene->children().size() == 2 && frames < 600; ++frames) step();
    EXPECT_GT(frames, 0);
    EXPECT_EQ(scene->children().size(), 1u);
    // The second banner started 30 frames after the first, so it is gone within 31 more.
    step(31);
    EXPECT_TRUE(scene->children().empty());
}

}  // namespace
