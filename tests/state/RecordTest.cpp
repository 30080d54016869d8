#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <random>

#include "state/GameRecord.h"
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"
#include "support/ScratchTest.h"

namespace {

using testing::ElementsAre;

struct Field {
    size_t offset;
    std::string bytes;
};

class RecordTest : public ScratchTest {
protected:
    static void expectFields(const std::string& record, std::initializer_list<Field> fields) {
        for (const auto& [offset, bytes] : fields)
            EXPECT_EQ(record.substr(offset, bytes.size()), bytes) << "at " << offset;
    }
    static void patch(const std::string& path, std::initializer_list<Field> fields) {
        std::string record = bytesOfFile(path);
        for (const auto& [offset, bytes] : fields) record.replace(offset, bytes.size(), bytes);
        putFile(path, record);
    }
    // No file may grow past this size; `handler` takes the signal that says so.
    static void limitFileSize(rlim_t bytes, sighandler_t handler) {
        const rlimit noCoreDump{0, 0};
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_CORE, &noCoreDump);
        std::signal(SIGXFSZ, handler);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    GameWorld* world = GameWorld::shared();
    uiTools* menus = uiTools::getInstance();
    const std::string mainPath = savePath("quorvatide_db");
    const std::string menuPath = savePath("derur_db");
};

TEST_F(RecordTest, MainRecordHoldsEveryBlockAtItsOffset) {
    world->m_nCurGunType = GunType::Sniper2;
    world->m_nCurGunSlot = 6;
    world->m_bSpareFlag1 = true;
    world->m_bHasRecord = false;
    world->setCoinsValue(123);
    world->m_nEndlessRecord = 801;
    world->m_nTeachingStep = 9;
    world->m_nJinBeiNum = 10;
    world->m_nLevelWinGrade[17] = 5;
    world->m_bJinBeiGot[1] = true;
    world->m_nStufNum[16] = 14;
    world->setDailyTaskNum(DAILYTASK::SweepLevels, 99);
    world->equipSkill(3, SillButtonID::Heal);
    world->m_nGunAttrGrade[1][2] = 17;
    world->m_vBoughtGuns = {GunType::Shotgun1};
    world->m_nSkillGrade[8] = 20;
    world->setLettleLevelHeroHurtNum(1, 2, 3, 22);
    world->unClockBigLevel(2, 5);
    world->m_bStoreTeachOver = true;
    world->doCompleteTeachingType(111);
    world->m_nSlotMachine[9] = 29;
    world->m_nGunSaleState[0] = 2;
    world->m_nTodayTaskDay = 31;
    world->fillTaskInfo(4, 14);
    GameRecord::writeRMS();

    const std::string record = bytesOfFile(mainPath);
    ASSERT_EQ(record.size(), 3108u + 4);
    expectFields(record, {
                             {0, intBytes({8, 6, 26 * 365 + 30 + 15}) + std::string("\1\0", 2)},
                             {14, textBytes("MTIz") + textBytes("MjA=") + intBytes({801, 9, 10})},
                             {42 + 17 * 4, intBytes({5}) + std::string("\0\1", 2)},
                             {132, intBytes({1, 5, 23, 23, 3, 4})},
                             {156 + 16 * 4, intBytes({14})},
                             {224 + 17 * 8, intBytes({5, 1, 8, 8, 8, 6})},
                             {384 + 10 * 4, intBytes({17})},
                             {960, intBytes({1, 2, 1, 9})},
                             {976 + 8 * 4, intBytes({20, 2, 0, 1, -1, 0, 0, -1, 0})},
                             {1020 + (48 + 16 + 3) * 12, intBytes({1, 22, 0})},
                             {2748 + 17 * 8, intBytes({1, 0, 1, 0, 0, 1, 0, 1, 1, 111})},
                             {2924 + 9 * 4, intBytes({29, 2})},
                             {2988, intBytes({31})},
                             {2992 + 4 * 24, intBytes({14, 1, 0, 500, 2000, 0})},
                         });

    GameWorld::purgeShared();
    GameRecord::readRMS();
    std::filesystem::remove(mainPath);
    GameRecord::writeRMS();
    EXPECT_EQ(bytesOfFile(mainPath), record);
}

TEST_F(RecordTest, MenuRecordHoldsEveryGroupAtItsOffset) {
    const MenuProgress fresh = *menus;
    menus->m_nLevelUnlock[7] = menus->m_nLevelUnlockShown[6] = menus->m_nDoufuUnlock[17] = 1;
    menus->setZhuangbei(1, 5);
    menus->m_nWeaponForged[8] = menus->m_nSkillSlotOpen[1] = menus->m_nDailyTaskClaimed[17] = 1;
    uiData::upWeaponLevel(1);
    ClockState clocks;
    clocks.m_wheelClock = {41, 42, 43};
    clocks.m_awardClock = {0, 4, 5};
    clocks.m_bWheelRedraw = true;
    clocks.m_nOnlineClaims[2] = 3;
    menus->clocks().restore(clocks);
    menus->m_nWheelSpins = 17;
    menus->setLevleDengji(0, 4);
    menus->m_nDoufuGrade[0] = menus->m_nShopRowOwned[8] = menus->m_nFeatureShown[2] =
        menus->m_nLoginClaimed[5] = 1;
    menus->setChengjiuTaskNum(CHENGJIUTASK::GoldCups, 20);
    menus->m_nLastResetDay = 14;
    menus->m_nTodayDailyTask[0] = DAILYTASK::PlantC4;
    menus->m_nReviveCount = 28;
    menus->m_bDailyLevelFlag = false;
    menus->m_nLoginDay = 5;
    menus->m_nEndlessBest = 32;
    menus->m_nReserved1 = 36;
    menus->m_bReserved2 = true;
    uiRecord::writeRMS(true);

    const std::string record = bytesOfFile(menuPath);
    ASSERT_EQ(record.size(), 1281u);
    expectFields(
        record,
        {
            {0, intBytes({1, 0, 0, 0, 0, 0, 0, 1})},
            {72, intBytes({1, 0, 0, 0, 0, 0, 1, 0})},
            {144 + 17 * 4, intBytes({1, -1, -1, -1, -1, -1, 16})},
            {256 + 5 * 4, intBytes({5})},
            {296, intBytes({0, 0, 0, 1})},
            {408, intBytes({0, 0, 3})},
            {420 + 8 * 4, intBytes({1, 1, 0, 1, 0, 2, 0, 2, 1, 0, 0})},
            {632, intBytes({42, 43, 4, 5, 10, 0, 20, 0, 30, 0}) + "\1" + intBytes({41})},
            {677 + 17 * 4, intBytes({1, 1, 1, 0})},
            {793, intBytes({17, 4, -1})},
            {869, intBytes({1, -1})},
            {941 + 8 * 4, intBytes({1})},
            {997, intBytes({15})},
            {1077, intBytes({1})},
            {1157, intBytes({14, 15, 3}) + std::string("\0\1", 2) + intBytes({8})},
            {1191, intBytes({0, 0, 1, 28, 1}) + std::string("\0\1", 2) + intBytes({5, 0, 0, 0, 0, 0, 1})},
            {1241,
             std::string("\0\1", 2) + intBytes({32}) + '\0' + intBytes({2, 1, 0, 0, 0, 1, 0, 36}) + "\1"},
        });

    static_cast<MenuProgress&>(*menus) = fresh;
    menus->clocks().restore({});
    uiData::loadWeaponLockInfo();
    uiRecord::readRMS();
    std::filesystem::remove(menuPath);
    uiRecord::writeRMS(true);
    EXPECT_EQ(bytesOfFile(menuPath), record);
}

TEST_F(RecordTest, MenuRecordWaitsForTheEndOfTheTutorial) {
    world->m_nTeachingStep = 7;
    uiRecord::writeRMS(false);
    EXPECT_FALSE(std::filesystem::exists(menuPath));
    world->m_nTeachingStep = 8;
    uiRecord::writeRMS(false);
    EXPECT_TRUE(std::filesystem::exists(menuPath));
}

TEST_F(RecordTest, RecordsCutAtAnyLengthAreKeptAndChangeNothing) {
    world->m_nCurGunSlot = 1;
    menus->m_nLevelUnlock[1] = 1;
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    world->m_nCurGunSlot = 0;
    menus->m_nLevelUnlock[1] = 0;

    testing::internal::CaptureStderr();  // thousands of complaints
    for (const auto& [path, read] :
         {std::pair(mainPath, &GameRecord::readRMS), std::pair(menuPath, &uiRecord::readRMS)}) {
        const std::string whole = bytesOfFile(path);
        for (size_t length = 0; length < whole.size() && !HasFailure(); ++length) {
            putFile(path, whole.substr(0, length));
            read();
            EXPECT_EQ(bytesOfFile(path + ".damaged1"), whole.substr(0, length));
            EXPECT_TRUE(std::filesystem::remove(path + ".damaged1")) << path << " cut at " << length;
        }
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("derur_db.damaged1"));
    EXPECT_EQ(world->m_nCurGunSlot, 0);
    EXPECT_EQ(world->getZuanValue(), 20);
    EXPECT_EQ(menus->unlockedLevelCount(), 1);
}

TEST_F(RecordTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    for (const char* remains : {"first", "second"}) {
        putFile(mainPath, remains);
        GameRecord::readRMS();
    }
    EXPECT_EQ(bytesOfFile(mainPath + ".damaged1"), "first");
    EXPECT_EQ(bytesOfFile(mainPath + ".damaged2"), "second");
}

TEST_F(RecordTest, LengthsAndCountsBeyondTheFileAreNotBelieved) {
    for (const size_t offset : {14, 960, 2916}) {
        GameRecord::writeRMS();
        patch(mainPath, {{offset, intBytes({INT_MAX})}});
        GameRecord::readRMS();
        EXPECT_FALSE(std::filesystem::exists(mainPath)) << offset;
        EXPECT_THAT(world->m_vBoughtGuns, ElementsAre(GunType::Pistol1));
    }
}

TEST_F(RecordTest, IndicesOutOfRangeFallBackAndTheRestLoads) {
    GameRecord::writeRMS();
    const int firstTask = world->m_todayTasks[0].m_nType;
    patch(mainPath, {{0, intBytes({20, 9})},
                     {30, intBytes({77})},
                     {42, intBytes({6, 2})},
                     {132, intBytes({-1, 8})},
                     {368, intBytes({9})},
                     {964, intBytes({400})},
                     {2988, intBytes({18})}});
    GameRecord::readRMS();

    EXPECT_EQ(world->m_nCurGunType, GunType::Pistol1);
    EXPECT_EQ(world->m_nCurGunSlot, 0);
    EXPECT_EQ(world->m_nLevelWinGrade[0], 0);
    EXPECT_EQ(world->getGun(0), GunType::MachineGun1);
    EXPECT_EQ(world->getSkill(0), SillButtonID::None);
    EXPECT_THAT(world->m_vBoughtGuns, ElementsAre(GunType::Pistol1));
    EXPECT_EQ(world->m_todayTasks[0].m_nType, firstTask);
    EXPECT_EQ(world->m_nEndlessRecord, 77);
    EXPECT_EQ(world->m_nLevelWinGrade[1], 2);
    EXPECT_EQ(world->getGun(1), GunType::Sniper2);
}

TEST_F(RecordTest, DebtsInTheRecordsAreNotBelieved) {
    world->setCoinsValue(-5);
    world->setZuanValue(-5);
    uiTools::getInstance()->m_nSaodangquan = -5;
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    uiTools::getInstance()->m_nSaodangquan = 1;
    GameRecord::readRMS();
    uiRecord::readRMS();

    EXPECT_EQ(world->getCoinsValue(), 0);
    EXPECT_EQ(world->getZuanValue(), 0);
    EXPECT_EQ(uiTools::getInstance()->getSaodangquanNum(), 1);
}

TEST_F(RecordTest, AMenuRecordOfNoiseLeavesEveryIndexUsable) {
    std::mt19937 noise(1);
    for (int round = 0; round < 50; ++round) {
        // Mostly zero bytes, so that small values just outside their ranges turn up as well as huge ones.
        std::string record(1281, '\0');
        for (char& byte : record)
            byte = noise() % 4 == 0 ? static_cast<char>(noise() % (round % 2 ? 256 : 32)) : 0;
        putFile(menuPath, record);
        uiRecord::readRMS();

        const auto between = [](int low, int high) {
            return testing::AllOf(testing::Ge(low), testing::Le(high));
        };
        ASSERT_GE(menus->unlockedLevelCount(), 1);
        ASSERT_THAT(menus->m_nLoginDay, between(0, 5));
        ASSERT_THAT(menus->m_nLevelGrade, testing::Each(between(-1, 4)));
        ASSERT_THAT(menus->m_nEquipIndex[3], between(-1, 1));
        ASSERT_THAT(menus->m_nEquipItem[6], testing::AnyOf(-1, between(22, 27)));
        ASSERT_THAT(menus->clocks().snapshot().m_awardClock.m_nMinutes, between(0, 59));
        for (const DAILYTASK task : menus->m_nTodayDailyTask) ASSERT_THAT(toInt(task), between(0, 17));
        for (const WeaponLockEntry& weapon : uiData::weaponLockInfo) ASSERT_THAT(weapon.level, between(0, 2));
    }
}

TEST_F(RecordTest, ASaveThatFailsOrIsKilledLeavesTheOldRecordWhole) {
    GameRecord::writeRMS();
    const std::string old = bytesOfFile(mainPath);
    world->setCoinsValue(999);

    EXPECT_EXIT((limitFileSize(1000, SIG_IGN), GameRecord::writeRMS(), _exit(0)), testing::ExitedWithCode(0),
                "cannot write");
    EXPECT_EQ(bytesOfFile(mainPath), old);
    EXPECT_EXIT((limitFileSize(1000, SIG_DFL), GameRecord::writeRMS()), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(bytesOfFile(mainPath), old);

    // What the killed save left behind is not in the way of the next.
    GameRecord::writeRMS();
    world->setCoinsValue(0);
    GameRecord::readRMS();
    EXPECT_EQ(world->getCoinsValue(), 999);
}

}  // namespace
