/*
 * Pins the byte layout of the two save files, quorvatide_db and derur_db, and checks what a read
 * does with bytes that are cut short, out of range or noise. A typical test sets fields on the
 * shared GameWorld and uiTools objects, saves through GameRecord or uiRecord, spoils or compares
 * the bytes on disk, and reads them back into the same objects. Because a read fills the objects
 * that were saved from, tests change memory in between, so that a loaded value differs from a
 * leftover one. A refused or mended file is kept under a numbered .damaged name, which loops
 * remove before their next case.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <random>
#include <tuple>

#include "state/GameRecord.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "state/uiData.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"
#include "tests/support/ScratchTest.h"

namespace {

using testing::ElementsAre;

// Raw bytes and their place, counted from the start of the file. The same type serves both for
// what a record should hold and for what is to be written over it.
struct Field {
    size_t offset;
    std::string bytes;
};

class RecordTest : public ScratchTest {
protected:
    // An offset beyond the end makes substr throw, so callers assert the record's size first. A
    // field that merely runs over the end yields a shorter string and fails as a plain mismatch.
    static void expectFields(const std::string& record, std::initializer_list<Field> fields) {
        for (const auto& [offset, bytes] : fields)
            EXPECT_EQ(record.substr(offset, bytes.size()), bytes) << "at " << offset;
    }
    // Overwrites in place: as many bytes go as come in, so everything after the field keeps its
    // offset as long as the field lies inside the file.
    static void patch(const std::string& path, std::initializer_list<Field> fields) {
        std::string record = bytesOfFile(path);
        for (const auto& [offset, bytes] : fields) record.replace(offset, bytes.size(), bytes);
        putFile(path, record);
    }
    // No file may grow past this size; `handler` takes the signal that says so.
    static void limitFileSize(rlim_t bytes, sighandler_t handler) {
        // SIGXFSZ dumps core by default, so core files are capped at zero before the size limit
        // can raise it.
        const rlimit noCoreDump{0, 0};
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_CORE, &noCoreDump);
        std::signal(SIGXFSZ, handler);
        // The limit holds for the whole process and for every file it writes from here on, so this
        // is only called in the child process of a death test.
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // These initializers run after the ScratchTest base is constructed. Both pointers lead to
    // shared objects that the record code also reaches by itself, so what a test sets here is what
    // the next save writes.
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
    // Writing the last element pins the array's length as well as its start: grade 17 lies at 42 +
    // 17 * 4 = 110, and the flags that follow begin at 114, which leaves room for exactly 18
    // grades.
    world->m_nLevelWinGrade[17] = 5;
    world->m_bJinBeiGot[1] = true;
    world->m_nStufNum[16] = 14;
    // 99 is more than this task can hold; the record is expected to show 5 for it, at 224 + 17 * 8
    // = 360.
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
    // The 4 bytes over 3108 are the one completed teaching id, 111, which follows its count at
    // 2916. It pushes back all that comes later: the today tasks start at 2992 here, but at 2988
    // in the tests below that save no id. An assertion that stops the test is needed, since the
    // offsets below mean nothing in a record of another size.
    ASSERT_EQ(record.size(), 3108u + 4);
    // Each offset is an array's start plus the index times the element size. The gun grades are
    // stored row by row with 8 to a row, so [1][2] is element 1 * 8 + 2 = 10, at 384 + 40 = 424. A
    // text is an int length followed by its characters: coins have their length at 14 and their
    // text at 18, diamonds at 22 and 26. Flags are single bytes here, and a string that holds a
    // zero byte needs its length given, or it would end at that byte.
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

    // Drops the values set above, so that the second save has to get them from the read. The
    // pointer in world was fetched before the purge and is not used again in this test.
    GameWorld::purgeShared();
    GameRecord::readRMS();
    // With the old file gone, the comparison below can only pass on bytes that the second save
    // wrote.
    std::filesystem::remove(mainPath);
    GameRecord::writeRMS();
    EXPECT_EQ(bytesOfFile(mainPath), record);
}

TEST_F(RecordTest, MenuRecordHoldsEveryGroupAtItsOffset) {
    // Copies only the MenuProgress part of the object, to be put back before the read.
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
    // The wheel clock is split: its 42 and 43 open the group at 632, while its 41 comes after the
    // redraw flag, at 673. That flag is a single byte at 672, so the ints behind it no longer lie
    // at multiples of four. The reserved fields are saved like any other: 36 is the last int, at
    // 1276, and the flag after it is byte 1280, the last of 1281.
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

    // The assignment covers the MenuProgress part alone; the clocks and the weapon lock info are
    // reset by calls of their own. All three come before the read, or they would wipe out what it
    // loaded.
    static_cast<MenuProgress&>(*menus) = fresh;
    menus->clocks().restore({});
    uiData::loadWeaponLockInfo();
    uiRecord::readRMS();
    std::filesystem::remove(menuPath);
    uiRecord::writeRMS(true);
    EXPECT_EQ(bytesOfFile(menuPath), record);
}

TEST_F(RecordTest, MenuRecordWaitsForTheEndOfTheTutorial) {
    // Step 8 is the first at which writeRMS(false) saves. Passing true saves at any step, which is
    // how the other tests get a menu file without playing through the tutorial.
    world->m_nTeachingStep = 7;
    uiRecord::writeRMS(false);
    EXPECT_FALSE(std::filesystem::exists(menuPath));
    world->m_nTeachingStep = 8;
    uiRecord::writeRMS(false);
    EXPECT_TRUE(std::filesystem::exists(menuPath));
}

// No record cut short reads as one, whatever its length; a start keeps it as it was found, and loads
// nothing of it.
TEST_F(RecordTest, RecordsCutAtAnyLengthAreKeptAndChangeNothing) {
    world->m_nCurGunSlot = 1;
    menus->m_nLevelUnlock[1] = 1;
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    // Same order as records::kAll, main record first, so one index serves for both.
    const std::string whole[] = {bytesOfFile(mainPath), bytesOfFile(menuPath)};
    for (std::size_t record = 0; record < records::kAll.size(); ++record) {
        // Stops one short of the full length, since the whole record is a good one. These checks
        // work on strings in memory; only the handful of lengths below go through files.
        for (size_t length = 0; length < whole[record].size(); ++length) {
            EXPECT_NE(records::kAll[record].check(whole[record].substr(0, length)).problem, "")
                << records::kAll[record].name << " cut at " << length;
        }
    }

    testing::internal::CaptureStderr();
    for (const auto& [path, read] :
         {std::pair(mainPath, &GameRecord::readRMS), std::pair(menuPath, &uiRecord::readRMS)}) {
        const std::string& bytes = whole[path == mainPath ? 0 : 1];
        // Nothing at all, a lone byte, the point just before the main record's coins length at 14,
        // the middle, and a single byte missing.
        for (const size_t length : {size_t{0}, size_t{1}, size_t{14}, bytes.size() / 2, bytes.size() - 1}) {
            // The saved records hold 1 in both of these fields, so a 0 after the read shows that
            // nothing was loaded from the cut file.
            world->m_nCurGunSlot = 0;
            menus->m_nLevelUnlock[1] = 0;
            putFile(mainPath, whole[0]);
            putFile(menuPath, whole[1]);
            putFile(path, bytes.substr(0, length));
            EXPECT_EQ(read(), RecordState::Damaged) << path << " cut at " << length;
            EXPECT_EQ(bytesOfFile(path + ".damaged1"), bytes.substr(0, length));
            // Frees the name: with .damaged1 still there, the next round's file would be put under
            // .damaged2 and the comparison above would look at the wrong one.
            EXPECT_TRUE(std::filesystem::remove(path + ".damaged1")) << path << " cut at " << length;
            if (path == mainPath) {
                EXPECT_EQ(world->m_nCurGunSlot, 0);
                EXPECT_EQ(world->getZuanValue(), 20);
            } else {
                // The first level counts as open even in fresh progress, hence 1 and not 0.
                EXPECT_EQ(menus->unlockedLevelCount(), 1);
                EXPECT_EQ(menus->m_nEquipItem[1], EquipItem::kNone);
            }
        }
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("derur_db.damaged1"));
}

TEST_F(RecordTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    // Both words are far too short to be a record, so each read sets its file aside, under the
    // next free number.
    for (const char* remains : {"first", "second"}) {
        putFile(mainPath, remains);
        GameRecord::readRMS();
    }
    EXPECT_EQ(bytesOfFile(mainPath + ".damaged1"), "first");
    EXPECT_EQ(bytesOfFile(mainPath + ".damaged2"), "second");
}

TEST_F(RecordTest, LengthsAndCountsBeyondTheFileAreNotBelieved) {
    // The coins text's length, the count of bought guns and the count of completed teaching ids.
    // Four times INT_MAX does not fit in 32 bits, so a bounds check that multiplied in an int
    // would overflow.
    for (const size_t offset : {14, 960, 2916}) {
        // Saved afresh each round, because the read before it set the patched file aside.
        GameRecord::writeRMS();
        patch(mainPath, {{offset, intBytes({INT_MAX})}});
        EXPECT_EQ(GameRecord::readRMS(), RecordState::Damaged) << offset;
        EXPECT_TRUE(std::filesystem::remove(mainPath + ".damaged1")) << offset;
        EXPECT_THAT(world->m_vBoughtGuns, ElementsAre(GunType::Pistol1));
    }
}

// Each of these values is one that the game never writes. A length or a count that runs past the end
// refuses the whole record, which changes nothing; any other value is mended by name and the record loads.
// Either way the file is kept aside as it was found, and what lies at the name afterwards is sound.
TEST_F(RecordTest, ValuesTheGameNeverWritesAreRefusedOrMendedByName) {
    struct Case {
        bool main;
        Field patch;
        const char* reason;
        // Most cases are mended, so only those that refuse the record spell out a state.
        RecordState state = RecordState::Mended;
    };
    // A text length of -4 reads as an empty text, so the diamonds length is then taken from byte
    // 18, where the coins text "MA==" lies. Its bytes 4D 41 3D 3D, lowest first, make 0x3D3D414D,
    // or 1027424589. The count of 1000 guns is measured against what follows it: 3108 bytes less
    // 964 leaves 2144, and 1000 guns would take 4000.
    const Case cases[] = {
        {true, {14, intBytes({-4})}, "byte 18: a text length of 1027424589", RecordState::Damaged},
        {true,
         {960, intBytes({1000})},
         "byte 960: a count of 1000, with 2144 bytes left",
         RecordState::Damaged},
        {true, {42, intBytes({6})}, "byte 42: the win grade[0] is 6, kept at 5"},
        {true, {156, intBytes({-3})}, "byte 156: the materials[0] is -3, kept at 0"},
        {true, {224, intBytes({-1})}, "byte 224: daily task 0 is -1, kept at 0"},
        {true, {964, intBytes({400})}, "byte 964: the bought guns holds 400, which is no gun; left out"},
        {false, {0, intBytes({0})}, "byte 0: the first level is 0, kept at 1"},
        {false, {72, intBytes({3})}, "byte 72: the levels shown open[0] is 3, kept at 1"},
        {false, {632, intBytes({60})}, "byte 632: the wheel clock's minutes is 60, kept at 59"},
        {false, {296 + 4 * 27, intBytes({2})}, "byte 404: the owned items[27] is 2, kept at 1"},
        {false, {1077, intBytes({3})}, "byte 1077: an achievement's state is 3, kept at 2"},
        {false, {1157, intBytes({200})}, "byte 1157: the day of the last reset is 200, kept at 31"},
        {false, {1161, intBytes({0})}, "byte 1161: today's day is 0, kept at 1"},
    };
    world->m_nTeachingStep = TeachStep::kDone;
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    const std::string sound[] = {bytesOfFile(mainPath), bytesOfFile(menuPath)};

    for (const auto& [main, patch, reason, expected] : cases) {
        const std::string& path = main ? mainPath : menuPath;
        putFile(mainPath, sound[0]);
        putFile(menuPath, sound[1]);
        // Needs the class name, because the loop's own patch hides the function.
        RecordTest::patch(path, {patch});
        const std::string spoiled = bytesOfFile(path);
        testing::internal::CaptureStderr();
        const RecordState state = main ? GameRecord::readRMS() : uiRecord::readRMS();
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(state, expected) << reason;
        EXPECT_THAT(log, testing::HasSubstr(reason));
        // The negative values are stored with FF bytes; the log must give them as numbers and not
        // pass on raw bytes.
        EXPECT_EQ(log.find('\xff'), std::string::npos) << log;
        EXPECT_EQ(bytesOfFile(path + ".damaged1"), spoiled) << reason;
        EXPECT_TRUE((main ? GameRecord::check : uiRecord::check)(bytesOfFile(path)).sound()) << reason;
        std::filesystem::remove(path + ".damaged1");
    }
}

// A flag that is neither 0 nor 1 reads as false and a negative count as an empty list, as the game has always
// read them, and an index is kept in its range. The field is logged with its offset, the rest of the record
// loads, the file as it was found is set aside, and the next save writes the record back with that field
// mended.
TEST_F(RecordTest, OneOddFieldIsReadLenientlyAndTheRestOfTheRecordLoads) {
    struct Case {
        bool main;
        size_t offset;
        std::string spoilt;
        // As long as spoilt in every case, so a mend never moves the fields behind it.
        std::string mended;
        const char* logged;
    };
    // Each coins text is four characters, which keeps the length at 14 true and confines the
    // damage to the text itself. The one with a zero byte has its size given, and its literal is
    // split before the A, because A is a hex digit and would be taken into the \xff escape. Flags
    // come in two widths: one byte at 12 and 672, a whole int at 2904.
    const Case cases[] = {
        {true, 12, "\2", std::string(1, '\0'), "byte 12: a flag of 0x02, read as false"},
        // Money is read by the number that its decoded text begins with, and written back as that number.
        {true, 18, "MA=x",
         "MA==", "byte 18: the coins text \"MA=x\" is not Base64 of a number of 0 or more; read as 0"},
        {true, 18, "MzR4",
         "MzQ=", "byte 18: the coins text \"MzR4\" is not Base64 of a number of 0 or more; read as 34"},
        {true, 18, "IDEy",
         "MTI=", "byte 18: the coins text \"IDEy\" is not Base64 of a number of 0 or more; read as 12"},
        {true, 18,
         std::string("M\0\xff"
                     "A",
                     4),
         "MA==",
         "byte 18: the coins text \"M\\x00\\xffA\" is not Base64 of a number of 0 or more; read as 0"},
        {true, 18, "Mz!x",
         "Mw==", "byte 18: the coins text \"Mz!x\" is not Base64 of a number of 0 or more; read as 3"},
        {true, 26, "MDIw",
         "MjA=", "byte 26: the diamonds text \"MDIw\" is not Base64 of a number of 0 or more; read as 20"},
        {true, 2904, intBytes({2}), intBytes({0}), "byte 2904: a flag stored as 2, read as false"},
        {true, 2916, intBytes({-3}), intBytes({0}), "byte 2916: a count of -3, read as none"},
        {true, 0, intBytes({20}), intBytes({23}), "byte 0: the gun in hand is 20, kept at 23"},
        {true, 4, intBytes({9}), intBytes({8}), "byte 4: the gun slot in hand is 9, kept at 8"},
        {true, 132, intBytes({-1}), intBytes({23}), "byte 132: gun slot 0 is -1, kept at 23"},
        {true, 368, intBytes({9}), intBytes({8}), "byte 368: the skill slots[0] is 9, kept at 8"},
        {true, 2988, intBytes({18}), intBytes({17}), "byte 2988: a today task is 18, kept at 17"},
        {false, 672, "\2", std::string(1, '\0'), "byte 672: a flag of 0x02, read as false"},
        {false, 220, intBytes({0}), intBytes({-1}), "byte 220: equipment slot 1 is 0, kept at -1"},
        {false, 260, intBytes({7}), intBytes({2}), "byte 260: equipment slot 1's place is 7, kept at 2"},
        {false, 1171, intBytes({99}), intBytes({17}), "byte 1171: today's tasks[0] is 99, kept at 17"},
        {false, 1213, intBytes({-6}), intBytes({0}), "byte 1213: the login day is -6, kept at 0"},
    };
    world->m_nTeachingStep = TeachStep::kDone;
    // Seven cups, and one level open besides the first, are the marks by which the loop tells that
    // the rest of a record was loaded.
    world->m_nJinBeiNum = 7;
    // The spare flag is byte 12. Saved as 1, it makes the mended 0 a visible change from the sound
    // record.
    world->m_bSpareFlag1 = world->m_bFirstPlay = true;
    menus->m_nLevelUnlock[1] = 1;
    menus->m_nLoginDay = 3;
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    const std::string sound[] = {bytesOfFile(mainPath), bytesOfFile(menuPath)};

    for (const auto& [main, offset, spoilt, mended, logged] : cases) {
        const std::string& path = main ? mainPath : menuPath;
        putFile(path, sound[main ? 0 : 1]);
        patch(path, {{offset, spoilt}});
        // Cleared before each read, so the 7 cups or 2 open levels expected below can only come
        // from the file.
        world->m_nJinBeiNum = 0;
        menus->m_nLevelUnlock[1] = 0;
        testing::internal::CaptureStderr();
        const RecordState state = main ? GameRecord::readRMS() : uiRecord::readRMS();
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(state, RecordState::Mended) << logged;
        EXPECT_THAT(log, testing::HasSubstr(path + ": " + logged));
        EXPECT_EQ(main ? world->m_nJinBeiNum : menus->unlockedLevelCount(), main ? 7 : 2) << logged;
        // The whole file is compared, so the copy set aside must hold the spoilt bytes and no
        // other change.
        EXPECT_EQ(bytesOfFile(path + ".damaged1"),
                  std::string(sound[main ? 0 : 1]).replace(offset, spoilt.size(), spoilt))
            << logged;
        std::filesystem::remove(path + ".damaged1");
        main ? GameRecord::writeRMS() : uiRecord::writeRMS(true);
        // Again the whole file: the save after the read may differ from the sound record in the
        // mended field alone.
        EXPECT_EQ(bytesOfFile(path), std::string(sound[main ? 0 : 1]).replace(offset, mended.size(), mended))
            << logged;
    }
}

// Zeroed, appended to or filled with noise, at their full length or longer: none loads, least of all as
// zeros, and the file is kept.
TEST_F(RecordTest, RecordsSpoiledWholeAreRefused) {
    world->m_nTeachingStep = TeachStep::kDone;
    world->setCoinsValue(1234);
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    // The files hold the finished tutorial and 1234 coins; memory now holds neither, so the step
    // still being 0 at the end shows that no spoilt record was loaded.
    world->m_nTeachingStep = 0;
    world->setCoinsValue(0);

    // A fixed seed gives the same noise on every run. Another seed, or one more draw in the loop,
    // gives other records, and each of them is expected to be refused.
    std::mt19937 noise(1);
    testing::internal::CaptureStderr();
    for (const auto& [path, read] :
         {std::pair(mainPath, &GameRecord::readRMS), std::pair(menuPath, &uiRecord::readRMS)}) {
        const std::string whole = bytesOfFile(path);
        std::vector<std::string> spoilt = {std::string(whole.size(), '\0'), whole + '\0',
                                           whole + "MTIzNA==", whole + whole};
        for (int round = 0; round < 20; ++round) {
            // Mostly zero bytes, so that small values just outside their ranges turn up as well as huge ones.
            std::string bytes(whole.size(), '\0');
            for (char& byte : bytes)
                byte = noise() % 4 == 0 ? static_cast<char>(noise() % (round % 2 ? 256 : 32)) : 0;
            spoilt.push_back(bytes);
        }
        for (size_t i = 0; i < spoilt.size(); ++i) {
            putFile(path, spoilt[i]);
            EXPECT_EQ(read(), RecordState::Damaged) << path << ", case " << i;
            EXPECT_TRUE(std::filesystem::remove(path + ".damaged1")) << path << ", case " << i;
        }
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(world->m_nTeachingStep, 0);
    EXPECT_EQ(world->getZuanValue(), 20);
    EXPECT_EQ(menus->unlockedLevelCount(), 1);
    EXPECT_EQ(menus->m_nEquipItem[1], EquipItem::kNone);
}

// Without a checksum a flipped bit can make another value that the game might have written. Such a record
// loads as it stands, and nothing in it is quietly changed: it saves again byte for byte, unless the check
// names the field that it mends. The check is the one that a start makes; the bytes are loaded and saved
// in memory, as a start would load and then save them.
TEST_F(RecordTest, AFlippedBitIsRefusedReadLenientlyOrReadAsItStands) {
    world->m_nTeachingStep = TeachStep::kDone;
    // Three digits make a Base64 text of four characters. A longer amount would take eight, and a
    // flip in the second half would lie more than three bytes behind byte 18, outside the range
    // searched below.
    world->setCoinsValue(777);
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);

    int refused = 0;
    int lenient = 0;
    testing::internal::CaptureStderr();  // every mend loaded is logged
    for (std::size_t record = 0; record < records::kAll.size(); ++record) {
        const records::Kind& kind = records::kAll[record];
        const std::string whole = bytesOfFile(record == 0 ? mainPath : menuPath);
        // Every third byte, and a different bit each time round, so that every field meets a few flips.
        for (size_t offset = 0; offset < whole.size() && !HasFailure(); offset += 3) {
            std::string flipped = whole;
            // The % binds tighter than the shift, so offset 9 flips bit 1. As 3 and 8 share no
            // factor, the bits come round as 0, 3, 6, 1, 4, 7, 2, 5 and none is left out.
            flipped[offset] ^= 1 << offset % 8;
            const RecordCheck check = kind.check(flipped);
            if (!check.problem.empty()) {
                ++refused;
                continue;
            }
            kind.load(flipped);
            // Saving to memory gives back the flipped bytes when the new value was taken as it
            // stands; the check must then have found nothing to mend.
            if (RecordStore::bytesOf(kind.entry().write) == flipped) {
                EXPECT_TRUE(check.sound()) << kind.name << " flipped at " << offset;
                continue;
            }
            ++lenient;
            // The field begins at most three bytes before the flipped one.
            bool named = false;
            // The min keeps the unsigned subtraction from wrapping round at offset 0.
            for (size_t field = offset - std::min<size_t>(offset, 3); field <= offset; ++field)
                named = named || check.flaw().starts_with("byte " + std::to_string(field) + ":");
            EXPECT_TRUE(named) << kind.name << " flipped at " << offset << ": " << check.flaw();
        }
        // Puts the sound values back over the last flipped ones; the 777 coins expected at the end
        // depend on it.
        kind.load(whole);
    }
    testing::internal::GetCapturedStderr();
    // Without these two, the test would also pass if no flip ever reached the refused or the
    // mended branch.
    EXPECT_GT(refused, 0);
    EXPECT_GT(lenient, 0);
    EXPECT_EQ(world->getCoinsValue(), 777);
}

TEST_F(RecordTest, DebtsInTheRecordsAreNotBelieved) {
    world->setCoinsValue(-5);
    world->setZuanValue(-5);
    uiTools::getInstance()->m_nSaodangquan = -5;
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    // Set to something other than both -5 and 0, so that the 0 expected below has to come from the
    // read.
    uiTools::getInstance()->m_nSaodangquan = 1;
    GameRecord::readRMS();
    uiRecord::readRMS();

    EXPECT_EQ(world->getCoinsValue(), 0);
    EXPECT_EQ(world->getZuanValue(), 0);
    EXPECT_EQ(uiTools::getInstance()->getSaodangquanNum(), 0);
}

TEST_F(RecordTest, ASaveThatFailsOrIsKilledLeavesTheOldRecordWhole) {
    GameRecord::writeRMS();
    const std::string old = bytesOfFile(mainPath);
    // Changed in memory only. Until a save succeeds the file must keep the old amount, so a
    // partial or early overwrite would show in the comparisons.
    world->setCoinsValue(999);

    // EXPECT_EXIT runs its statement in a child process, so the limit and the signal setting end
    // with it. 1000 bytes is less than a main record needs. With the signal ignored the write
    // fails with an error, the save reports it and returns, and _exit gives the code 0.
    EXPECT_EXIT((limitFileSize(1000, SIG_IGN), GameRecord::writeRMS(), _exit(0)), testing::ExitedWithCode(0),
                "cannot write");
    EXPECT_EQ(bytesOfFile(mainPath), old);
    // With the default action the signal kills the child in the middle of the save. There is no
    // _exit here: if the save returned, the test would fail because the child had not died.
    EXPECT_EXIT((limitFileSize(1000, SIG_DFL), GameRecord::writeRMS()), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(bytesOfFile(mainPath), old);

    // What the killed save left behind is not in the way of the next.
    GameRecord::writeRMS();
    // Clears the 999 still in memory, so that the value checked below is the one read from the
    // file.
    world->setCoinsValue(0);
    GameRecord::readRMS();
    EXPECT_EQ(world->getCoinsValue(), 999);
}

}  // namespace
