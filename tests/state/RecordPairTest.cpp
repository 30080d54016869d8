#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "extension/io/IOHelper.h"
#include "extension/io/RecordStore.h"
#include "state/GameRecord.h"
#include "state/GameWorld.h"
#include "state/RecordPair.h"
#include "state/SaveRecords.h"
#include "state/uiData.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"
#include "tests/support/ScratchTest.h"

namespace {

namespace fs = std::filesystem;

class RecordPairTest : public ScratchTest {
protected:
    // Saves a game with these coins and that many open levels, and launches on it, which keeps the pair.
    void saveAndLaunch(int coins, int levels) {
        world->m_nTeachingStep = TeachStep::kDone;
        world->setCoinsValue(coins);
        std::fill_n(menus->m_nLevelUnlock, levels, 1);
        GameRecord::writeRMS();
        uiRecord::writeRMS(true);
        forgetAll();
        EXPECT_FALSE(RecordPair::load().setAside);
    }
    // What a new process would start from.
    void forgetAll() {
        GameWorld::purgeShared();
        world = GameWorld::shared();
        static_cast<MenuProgress&>(*menus) = fresh;
        uiData::loadWeaponLockInfo();
    }
    std::string record(const char* name) const { return savePath(std::string(name) + "_db"); }

    GameWorld* world = GameWorld::shared();
    uiTools* menus = uiTools::getInstance();
    const MenuProgress fresh = *menus;
    const std::string lastGood = savePath(RecordPair::kLastGoodFile);
};

TEST_F(RecordPairTest, ACleanLaunchKeepsTheLastGoodPairAndAFreshOneDoesNot) {
    EXPECT_FALSE(RecordPair::load().setAside);
    EXPECT_FALSE(fs::exists(lastGood));
    EXPECT_TRUE(fs::exists(record(GameRecord::kName)));

    saveAndLaunch(500, 3);
    const std::string kept = bytesOfFile(lastGood);
    const std::string main = bytesOfFile(record(GameRecord::kName));
    const std::string menu = bytesOfFile(record(uiRecord::kName));
    EXPECT_EQ(kept, textBytes(main) + '\1' + textBytes(menu));
    EXPECT_EQ(world->getCoinsValue(), 500);
}

TEST_F(RecordPairTest, ADamagedRecordGivesWayToTheLastGoodPair) {
    saveAndLaunch(500, 3);
    const std::string goodMain = bytesOfFile(record(GameRecord::kName));
    const std::string goodMenu = bytesOfFile(record(uiRecord::kName));
    // Played on: richer, further, and the main record then zeroed.
    world->setCoinsValue(900);
    menus->m_nLevelUnlock[3] = 1;
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    const std::string laterMenu = bytesOfFile(record(uiRecord::kName));
    const std::string zeroed(goodMain.size(), '\0');
    putFile(record(GameRecord::kName), zeroed);
    forgetAll();

    const RecordPair::Start start = RecordPair::load();
    EXPECT_TRUE(start.setAside);
    EXPECT_TRUE(start.restored);
    EXPECT_EQ(world->getCoinsValue(), 500);
    EXPECT_EQ(menus->unlockedLevelCount(), 3);
    EXPECT_EQ(bytesOfFile(record(GameRecord::kName)), goodMain);
    EXPECT_EQ(bytesOfFile(record(uiRecord::kName)), goodMenu);
    // Nothing is lost: the damaged file and the newer one that no longer fits are both kept.
    EXPECT_EQ(bytesOfFile(record(GameRecord::kName) + ".damaged1"), zeroed);
    EXPECT_EQ(bytesOfFile(record(uiRecord::kName) + ".replaced1"), laterMenu);

    EXPECT_TRUE(RecordPair::takeStart().restored);
    EXPECT_FALSE(RecordPair::takeStart().setAside);
}

TEST_F(RecordPairTest, WithoutASoundCopyTheDamagedRecordStartsAfresh) {
    for (const bool copyDamaged : {false, true}) {
        saveAndLaunch(500, 3);
        if (copyDamaged) {
            std::string copy = bytesOfFile(lastGood);
            copy[20] ^= 0x40;  // the length of the main record's coins text
            putFile(lastGood, copy);
        } else {
            fs::remove(lastGood);
        }
        putFile(record(uiRecord::kName), std::string(1281, '\7'));
        forgetAll();

        const RecordPair::Start start = RecordPair::load();
        EXPECT_TRUE(start.setAside);
        EXPECT_FALSE(start.restored);
        // The sound main record is believed; the menus start as on a first launch.
        EXPECT_EQ(world->getCoinsValue(), 500);
        EXPECT_EQ(menus->unlockedLevelCount(), 1);
        EXPECT_TRUE(fs::exists(record(uiRecord::kName) + ".damaged1"));
        fs::remove(record(uiRecord::kName) + ".damaged1");
        // A launch after a damaged one does not make the fresh state the last good pair; a damaged copy is
        // kept aside.
        EXPECT_FALSE(fs::exists(lastGood));
        EXPECT_EQ(fs::exists(lastGood + ".damaged1"), copyDamaged);
        fs::remove(lastGood + ".damaged1");
    }
}

// Only a start that was stopped while restoring, or could not write, leaves a record of the copy missing.
TEST_F(RecordPairTest, ARecordThatTheCopyHoldsComesBackFromItWhenMissing) {
    for (const char* lost : {GameRecord::kName, uiRecord::kName}) {
        saveAndLaunch(500, 3);
        fs::remove(record(lost));
        forgetAll();

        const RecordPair::Start start = RecordPair::load();
        EXPECT_TRUE(start.setAside) << lost;
        EXPECT_TRUE(start.restored) << lost;
        EXPECT_EQ(world->getCoinsValue(), 500) << lost;
        EXPECT_EQ(menus->unlockedLevelCount(), 3) << lost;
        EXPECT_TRUE(fs::exists(record(lost))) << lost;
    }
}

TEST_F(RecordPairTest, ARecordThatCannotBeReadCountsAsDamaged) {
    saveAndLaunch(500, 3);
    const std::string menu = record(uiRecord::kName);
    fs::remove(menu);
    fs::create_directory(menu);
    forgetAll();

    EXPECT_TRUE(RecordPair::load().restored);
    EXPECT_TRUE(fs::is_directory(menu + ".damaged1"));
    EXPECT_EQ(menus->unlockedLevelCount(), 3);
    EXPECT_TRUE(fs::is_regular_file(menu));
}

// A failing disk gives errors where the bytes should be, and a launch goes on without the copy.
TEST_F(RecordPairTest, ACopyThatCannotBeReadIsNoCopy) {
    for (const bool recordDamaged : {false, true}) {
        saveAndLaunch(500, 3);
        fs::remove(lastGood);
        fs::create_directory(lastGood);
        if (recordDamaged) putFile(record(GameRecord::kName), "cut");
        forgetAll();

        const RecordPair::Start start = RecordPair::load();
        EXPECT_EQ(start.setAside, recordDamaged);
        EXPECT_FALSE(start.restored);
        EXPECT_EQ(world->getCoinsValue(), recordDamaged ? 0 : 500);
        EXPECT_EQ(menus->unlockedLevelCount(), 3);
        fs::remove(lastGood);
        fs::remove(record(GameRecord::kName) + ".damaged1");
    }
}

TEST_F(RecordPairTest, ACopyFromTheTutorialBringsNoSecondRecord) {
    world->setCoinsValue(40);
    GameRecord::writeRMS();
    forgetAll();
    RecordPair::load();
    world->m_nTeachingStep = TeachStep::kDone;
    menus->m_nLevelUnlock[1] = 1;
    uiRecord::writeRMS(false);
    putFile(record(GameRecord::kName), "cut");
    forgetAll();

    EXPECT_TRUE(RecordPair::load().restored);
    EXPECT_EQ(world->getCoinsValue(), 40);
    EXPECT_EQ(menus->unlockedLevelCount(), 1);
    EXPECT_FALSE(fs::exists(record(uiRecord::kName)));
    EXPECT_TRUE(fs::exists(record(uiRecord::kName) + ".replaced1"));
}

// A first launch has no copy to fall back on, so one odd field must not cost the rest of its record; the
// record as it was found is kept all the same.
TEST_F(RecordPairTest, AnOddFlagOnTheFirstLaunchCostsNothingElse) {
    world->m_nTeachingStep = TeachStep::kDone;
    std::fill_n(menus->m_nLevelUnlock, 2, 1);
    GameRecord::writeRMS();
    uiRecord::writeRMS(true);
    std::string menuRecord = bytesOfFile(record(uiRecord::kName));
    menuRecord[672] = '\2';  // the wheel's redraw flag
    putFile(record(uiRecord::kName), menuRecord);
    forgetAll();

    ASSERT_FALSE(fs::exists(lastGood));
    const RecordPair::Start start = RecordPair::load();
    EXPECT_TRUE(start.setAside);
    EXPECT_TRUE(start.partKept);
    EXPECT_EQ(menus->unlockedLevelCount(), 2);
    EXPECT_FALSE(menus->clocks().snapshot().m_bWheelRedraw);
    EXPECT_EQ(bytesOfFile(record(uiRecord::kName) + ".damaged1"), menuRecord);
    EXPECT_FALSE(fs::exists(lastGood));
}

// Every file of a folder by its name, with its bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename()] = entry.is_regular_file() ? bytesOfFile(entry.path()) : "(not a file)";
    return files;
}

// What the game writes of a record's bytes once it has loaded them.
std::string writtenAfterLoading(const records::Kind& kind, const std::string& bytes) {
    kind.load(bytes);
    return RecordStore::bytesOf(kind.entry().write).value_or("");
}

// Every byte of either record changed to a few values. The bytes are sound only where loading them and
// saving again gives them back; else a value that the game never writes is mended, and the record saves in
// the game's own form, which is sound; or they cannot be read as a record at all, which only a length, a
// count or what follows from them can do. A debt and a day that is no day of a month are mends too. Then,
// for a mend in each field, a start over a folder with a last good copy: the mended record plays, its bytes
// as found are kept and named, the copy is not replaced and its bytes are kept for the start that replaces
// it, the start writes the game's own form, and the start after it sets nothing more aside.
TEST_F(RecordPairTest, AValueThatTheGameNeverWritesIsMendedPlayedAndSavedInTheGamesOwnForm) {
    // What a new process would start from, without loading the tables again for each of many starts.
    const GameProgress freshGame = *world;
    const auto forget = [&] {
        static_cast<GameProgress&>(*world) = freshGame;
        static_cast<MenuProgress&>(*menus) = fresh;
        uiData::loadWeaponLockInfo();
    };
    saveAndLaunch(42575, 3);
    const std::string copy = bytesOfFile(lastGood);
    // Played on since that copy.
    world->setCoinsValue(90000);
    std::fill_n(menus->m_nLevelUnlock, 5, 1);
    ASSERT_TRUE(records::save(records::Second::Always));
    const std::string coins = textBytes(world->m_sCoins);
    const auto folder = filesOf(savePath(""));
    const std::string saved[] = {folder.at("quorvatide_db"), folder.at("derur_db")};
    ASSERT_EQ(saved[0].size(), 3112u);
    ASSERT_EQ(saved[1].size(), 1281u);

    struct Row {
        std::size_t record;
        std::string bytes;
        std::string what;
    };
    std::vector<Row> mends;
    std::set<std::string> fieldsMended;  // by what the mend names before its first number or text
    int counts[3] = {};                  // sound, mended, damaged
    testing::internal::CaptureStderr();  // every mend is logged
    for (std::size_t record = 0; record < records::kAll.size(); ++record) {
        const records::Kind& kind = records::kAll[record];
        for (std::size_t offset = 0; offset < saved[record].size(); ++offset) {
            const char was = saved[record][offset];
            for (const char value : {char(was ^ 0x01), char(was ^ 0x80), char(0x00), char(0xff)}) {
                if (value == was) continue;
                std::string spoilt = saved[record];
                spoilt[offset] = value;
                const std::string what = std::string(kind.name) + " byte " + std::to_string(offset) + " = " +
                                         std::to_string(static_cast<unsigned char>(value));
                const RecordCheck check = kind.check(spoilt);
                if (check.sound()) {
                    ++counts[0];
                    EXPECT_EQ(writtenAfterLoading(kind, spoilt), spoilt) << what;
                } else if (check.mended()) {
                    ++counts[1];
                    const std::string written = writtenAfterLoading(kind, spoilt);
                    EXPECT_NE(written, spoilt) << what;
                    EXPECT_TRUE(kind.check(written).sound()) << what << ": " << check.flaw();
                    const std::string mend = check.flaw().substr(check.flaw().find(": ") + 2);
                    if (fieldsMended.insert(kind.name + mend.substr(0, mend.find_first_of("0123456789-\\\"")))
                            .second)
                        mends.push_back({record, spoilt, what});
                } else {
                    ++counts[2];
                }
            }
        }
    }
    testing::internal::GetCapturedStderr();
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[2], 0);
    // What the game would never write, each of which used to pass as sound.
    const auto withText = [&](const std::string& text) {
        std::string bytes = saved[0];
        return bytes.replace(14, coins.size(), textBytes(text));
    };
    for (const char* debt : {"LTU=", "LTQyNTc1"}) {  // "-5", "-42575"
        EXPECT_TRUE(GameRecord::check(withText(debt)).mended()) << debt;
        mends.push_back({0, withText(debt), std::string("coins of Base64 ") + debt});
    }
    for (const std::size_t day : {1157u, 1161u}) {
        for (const int value : {0, 32, 200, -1}) {
            std::string bytes = saved[1];
            bytes.replace(day, 4, intBytes({value}));
            EXPECT_TRUE(uiRecord::check(bytes).mended()) << day << " = " << value;
            if (value == 200) mends.push_back({1, bytes, "a day of " + std::to_string(value)});
        }
    }

    testing::internal::CaptureStderr();
    for (const auto& [record, spoilt, what] : mends) {
        const std::string file = std::string(records::kAll[record].name) + "_db";
        for (const auto& entry : fs::directory_iterator(savePath(""))) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : folder) putFile(savePath(name), bytes);
        putFile(savePath(file), spoilt);
        const auto before = filesOf(savePath(""));
        forget();
        const std::string written = writtenAfterLoading(records::kAll[record], spoilt);
        forget();

        const RecordPair::Start start = RecordPair::load();
        EXPECT_EQ(start.refused, "") << what;
        EXPECT_TRUE(start.setAside && !start.restored && start.partKept) << what;
        EXPECT_EQ(start.stateOf(records::kAll[record].name), RecordState::Mended) << what;
        EXPECT_THAT(start.mended, testing::StartsWith(file + ", byte ")) << what;
        // Played as mended: the rest of the progress since the copy stands, and the record at its name is
        // what the game writes of it.
        EXPECT_EQ(bytesOfFile(savePath(file)), written) << what;
        const auto after = filesOf(savePath(""));
        EXPECT_EQ(after.at(file + ".damaged1"), spoilt) << what;
        EXPECT_EQ(after.at(RecordPair::kLastGoodFile), copy) << what;
        EXPECT_EQ(after.at("lastgood.pair.replaced1"), copy) << what;
        for (const auto& [name, bytes] : before) {
            EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& kept) { return kept.second == bytes; }))
                << what << ": the bytes of " << name << " are in no file";
        }

        forget();
        const RecordPair::Start next = RecordPair::load();
        EXPECT_FALSE(next.setAside) << what;
        auto settled = filesOf(savePath(""));
        EXPECT_NE(settled.at(RecordPair::kLastGoodFile), copy) << what;
        settled.erase(RecordPair::kLastGoodFile);
        auto kept = after;
        kept.erase(RecordPair::kLastGoodFile);
        EXPECT_EQ(settled, kept) << what;
        if (HasFailure()) break;
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("kept as " + record(GameRecord::kName) + ".damaged1"));
    EXPECT_THAT(log, testing::HasSubstr("also kept as " + lastGood + ".replaced1"));
}

// One spoilt block of a record that runs over four fields is one place of values that the game never writes:
// the record plays mended, with a copy or without one, and no progress since the copy is lost. A file spoilt
// all over is no record (WithoutASoundCopyTheDamagedRecordStartsAfresh).
TEST_F(RecordPairTest, OneSpoiltBlockOverSeveralFieldsIsMendedAndPlayed) {
    for (const bool withCopy : {true, false}) {
        for (const auto& entry : fs::directory_iterator(savePath(""))) fs::remove_all(entry.path());
        forgetAll();
        saveAndLaunch(500, 3);
        if (!withCopy) fs::remove(lastGood);
        world->setCoinsValue(900);
        std::fill_n(world->m_gunSlots.begin(), 4, static_cast<GunType>(0x63636363));
        ASSERT_TRUE(records::save(records::Second::Always));
        forgetAll();

        testing::internal::CaptureStderr();
        const RecordPair::Start start = RecordPair::load();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(start.stateOf(GameRecord::kName), RecordState::Mended) << withCopy;
        EXPECT_FALSE(start.restored) << withCopy;
        EXPECT_EQ(world->getCoinsValue(), 900) << withCopy;
        EXPECT_EQ(world->m_gunSlots[3], GunType::None) << withCopy;
    }
}

// A start that plays a mended record but cannot write it in the game's own form, or cannot keep the copy's
// bytes, leaves the mended record where it lies: the next start plays it again, not the older copy.
TEST_F(RecordPairTest, AMendedRecordThatCannotBeWrittenAgainIsPlayedAgainAtTheNextStart) {
    struct Row {
        const char* call;
        const char* file;
        bool refused;
    };
    for (const auto& [call, file, refused] :
         {Row{"write", "quorvatide_db.tmp", false}, Row{"open", "lastgood.pair.replaced1", true}}) {
        for (const auto& entry : fs::directory_iterator(savePath(""))) fs::remove_all(entry.path());
        forgetAll();
        saveAndLaunch(500, 3);
        const std::string copy = bytesOfFile(lastGood);
        world->setCoinsValue(900);
        world->m_nCurGunSlot = 99;
        ASSERT_TRUE(records::save(records::Second::Always));
        const std::string mended = bytesOfFile(record(GameRecord::kName));
        forgetAll();

        testing::internal::CaptureStderr();
        eng::files::injectFaultsForTests([call, file](std::string_view now, std::string_view name) {
            return now == call && name == file ? ENOSPC : 0;
        });
        const RecordPair::Start start = RecordPair::load();
        eng::files::injectFaultsForTests({});
        EXPECT_EQ(start.refused.empty(), !refused) << file;
        EXPECT_EQ(bytesOfFile(record(GameRecord::kName)), mended) << file;
        EXPECT_EQ(bytesOfFile(record(GameRecord::kName) + ".damaged1"), mended) << file;
        forgetAll();
        const RecordPair::Start next = RecordPair::load();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(next.refused, "") << file;
        EXPECT_EQ(next.stateOf(GameRecord::kName), RecordState::Mended) << file;
        EXPECT_FALSE(next.restored) << file;
        EXPECT_EQ(world->getCoinsValue(), 900) << file;
        EXPECT_EQ(bytesOfFile(lastGood), copy) << file;
        EXPECT_EQ(bytesOfFile(lastGood + ".replaced1"), copy) << file;
    }
}

// Each field of either record spoilt, with or without a copy: no file's bytes are lost, and the copy is
// replaced only by a pair that a start found sound.
TEST_F(RecordPairTest, NoFieldOfEitherRecordSpoiltCostsAFileOrTheCopy) {
    // Where each block of the main record begins with 42575 coins and 20 diamonds, and its two texts' bytes;
    // where each group of the second record begins.
    const std::vector<std::size_t> kFields[] = {
        {0,    4,    8,    12,   13,   14,   18,   21,   26,   30,   34,  38,  42,
         46,   118,  136,  160,  228,  372,  388,  964,  968,  972,  976, 980, 1016,
         1024, 2752, 2896, 2908, 2912, 2916, 2920, 2924, 2964, 2988, 2992},
        {0,    72,   144,  216,  256,  296,  408,  420,  456,  472,  632,  648,  672,  673,
         677,  749,  793,  797,  869,  941,  977,  997,  1077, 1157, 1165, 1169, 1170, 1171,
         1191, 1211, 1212, 1213, 1241, 1242, 1243, 1247, 1248, 1252, 1276, 1280},
    };
    int damaged = 0;
    int sound = 0;
    testing::internal::CaptureStderr();
    for (const bool withCopy : {true, false}) {
        for (const bool main : {true, false}) {
            for (const auto& entry : fs::directory_iterator(savePath(""))) fs::remove_all(entry.path());
            forgetAll();
            saveAndLaunch(42575, 3);
            if (!withCopy) fs::remove(lastGood);
            const std::string path = record(main ? GameRecord::kName : uiRecord::kName);
            const auto whole = filesOf(savePath(""));
            const std::string& bytes = whole.at(fs::path(path).filename());
            ASSERT_EQ(bytes.size(), main ? 3112u : 1281u);
            for (const std::size_t field : kFields[main ? 0 : 1]) {
                // A small change and a large one: the low byte, and the high byte of a number.
                for (const auto& [offset, spoil] : {std::pair(field, '\x41'), std::pair(field + 3, '\x80')}) {
                    if (offset >= bytes.size()) continue;
                    const std::string what = path + " at " + std::to_string(offset);
                    for (const auto& entry : fs::directory_iterator(savePath("")))
                        fs::remove_all(entry.path());
                    for (const auto& [name, content] : whole) putFile(savePath(name), content);
                    std::string spoilt = bytes;
                    spoilt[offset] = static_cast<char>(spoilt[offset] ^ spoil);
                    putFile(path, spoilt);
                    const auto before = filesOf(savePath(""));
                    forgetAll();

                    const RecordPair::Start start = RecordPair::load();
                    ASSERT_EQ(start.refused, "") << what;
                    const auto after = filesOf(savePath(""));
                    if (!start.setAside) {
                        ++sound;
                        EXPECT_EQ(after.at(RecordPair::kLastGoodFile),
                                  textBytes(after.at(fs::path(record(GameRecord::kName)).filename())) + '\1' +
                                      textBytes(after.at(fs::path(record(uiRecord::kName)).filename())))
                            << what;
                        continue;
                    }
                    ++damaged;
                    for (const auto& [name, content] : before) {
                        EXPECT_TRUE(std::ranges::any_of(
                            after, [&](const auto& file) { return file.second == content; }))
                            << what << ": the bytes of " << name << " are in no file";
                    }
                    EXPECT_EQ(after.contains(RecordPair::kLastGoodFile), withCopy) << what;
                    if (withCopy) {
                        EXPECT_EQ(after.at(RecordPair::kLastGoodFile), before.at(RecordPair::kLastGoodFile))
                            << what;
                    }
                }
            }
        }
    }
    testing::internal::GetCapturedStderr();
    EXPECT_GT(damaged, 0);
    EXPECT_GT(sound, 0);
}

// Whatever lies at a name that the game writes but never reads is kept aside before the game writes there,
// and the log names where: a file, a link (and what it leads to stays), a pipe, a device, a huge sparse file.
TEST_F(RecordPairTest, AnythingAtANameThatTheGameWritesIsSetAsideAndTold) {
    putFile(savePath("elsewhere"), "the player's other");
    const std::pair<const char*, std::function<void(const std::string&)>> kPlants[] = {
        {"unfinished", [](const std::string& path) { putFile(path, "the player's own"); }},
        {"damaged", [&](const std::string& path) { fs::create_symlink(savePath("elsewhere"), path); }},
        {"damaged", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"damaged",
         [](const std::string& path) {
             // A device, where the tests may make one.
             if (mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) {
                 ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
             }
         }},
        {"unfinished",
         [](const std::string& path) {
             putFile(path, "");
             fs::resize_file(path, std::uintmax_t{1} << 30);
         }},
    };
    fs::create_directories(resourcePath("anim"));
    putFile(resourcePath("anim/planted_test.dat"), "packaged bytes");
    const std::pair<const char*, std::function<void()>> kWrites[] = {
        {"records.commit.tmp", [] { EXPECT_TRUE(records::save(records::Second::Always)); }},
        {"derur_db.tmp", [] { EXPECT_TRUE(records::save(records::Second::Always)); }},
        // A clean start over a pair that is newer than the copy.
        {"lastgood.pair.tmp",
         [&] {
             forgetAll();
             EXPECT_FALSE(RecordPair::load().setAside);
             EXPECT_EQ(bytesOfFile(lastGood), textBytes(bytesOfFile(record(GameRecord::kName))) + '\1' +
                                                  textBytes(bytesOfFile(record(uiRecord::kName))));
         }},
        {"anim_planted_test.dat",
         [] { EXPECT_EQ(IOHelper::readThroughCopy("anim/planted_test.dat"), "packaged bytes"); }},
    };
    for (const auto& [name, write] : kWrites) {
        for (const auto& [kind, plant] : kPlants) {
            const std::string path = savePath(name);
            const std::string what = std::string(name) + " as " + kind;
            saveAndLaunch(500, 3);
            world->setCoinsValue(900);
            ASSERT_TRUE(records::save(records::Second::Always));
            plant(path);
            const auto before = fs::symlink_status(path).type();
            testing::internal::CaptureStderr();
            write();
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_THAT(log, testing::HasSubstr(path + ": ")) << what;
            EXPECT_THAT(log, testing::HasSubstr("kept as " + path + "." + kind + "1")) << what;
            EXPECT_EQ(fs::symlink_status(path + "." + kind + "1").type(), before) << what;
            EXPECT_EQ(bytesOfFile(savePath("elsewhere")), "the player's other") << what;
            for (const auto& entry : fs::directory_iterator(savePath("")))
                if (entry.path().filename() != "elsewhere") fs::remove_all(entry.path());
            if (HasFailure()) return;
        }
    }
}

// Every file of a folder by its name: a digest of its bytes, or what else lies there.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& [name, bytes] : filesOf(folder))
        contents[name] = std::to_string(std::hash<std::string>{}(bytes));  // keeps a failure's message short
    return contents;
}

// The nth call of the engine's file layer of one kind on one file fails, that one only.
void failOnce(const char* call, const std::string& file, int error, int nth = 1) {
    eng::files::injectFaultsForTests(
        [=, calls = 0](std::string_view madeCall, std::string_view name) mutable {
            return madeCall == call && name == file && ++calls == nth ? error : 0;
        });
}

// An error of the system says nothing of the file: it is neither damaged nor missing. The start is refused
// with the file and the reason, nothing in the folder changes, and a start once the error is gone plays the
// save as it was. Only the last good copy is not needed while both records are sound. An error on a later
// call on the same file, after the start may have changed the folder, must not slip through either: a start
// reads each file once, before it changes anything.
TEST_F(RecordPairTest, AFileThatCannotBeReadNowRefusesTheStartAndStaysAsItIs) {
    enum class Before {
        Saved,
        CutBetweenTheRenames,  // the newer pair is due by the list, with only the main record in place
        MainRecordDamaged,     // which a clean start sets aside, playing the last good pair
    };
    struct Case {
        const char* call;
        const char* file;
        int error;
        Before before;
        int nth = 1;
        // The copy is not needed while both records are sound: the start goes on without it, and leaves it.
        bool startsWithoutTheCopy = false;
    };
    const Case kCases[] = {
        {"read", "quorvatide_db", EIO, Before::Saved},
        {"read", "derur_db", EIO, Before::Saved},
        {"read", "derur_db", ENOMEM, Before::Saved},
        {"open", "quorvatide_db", EMFILE, Before::Saved},
        {"open", "lastgood.pair", ENFILE, Before::Saved, 1, true},
        {"read", "lastgood.pair", ETIMEDOUT, Before::Saved, 1, true},
        {"stat", "lastgood.pair", EIO, Before::CutBetweenTheRenames, 1, true},
        {"stat", "quorvatide_db", ESTALE, Before::Saved},
        {"stat", "derur_db", EACCES, Before::Saved},
        {"open", "derur_db", EACCES, Before::Saved},
        {"read", "records.commit", EIO, Before::CutBetweenTheRenames},
        {"open", "records.commit", EMFILE, Before::CutBetweenTheRenames},
        {"read", "derur_db.tmp", EIO, Before::CutBetweenTheRenames},
        {"stat", "records.commit", ESTALE, Before::CutBetweenTheRenames},
        {"read", "lastgood.pair", EIO, Before::MainRecordDamaged},
        // Each file again, after the first look at it went well (a look is a stat of the name, then of the
        // open file).
        {"read", "lastgood.pair", EIO, Before::MainRecordDamaged, 2},
        {"open", "lastgood.pair", EMFILE, Before::MainRecordDamaged, 2},
        {"stat", "lastgood.pair", EIO, Before::MainRecordDamaged, 3},
        {"read", "quorvatide_db", EIO, Before::CutBetweenTheRenames, 2},
        {"open", "derur_db", EMFILE, Before::CutBetweenTheRenames, 2},
        {"read", "records.commit", EIO, Before::CutBetweenTheRenames, 2},
        // Not a sign that the due file was renamed before.
        {"stat", "derur_db.tmp", EIO, Before::CutBetweenTheRenames, 3},
        // A rename that fails keeps the save due and plays it; the main record, put in place before, stands.
        {"rename", "derur_db.tmp", EIO, Before::CutBetweenTheRenames},
        {"rename", "quorvatide_db.tmp", EIO, Before::CutBetweenTheRenames},
    };
    for (const Case& row : kCases) {
        const std::string what = std::string(row.call) + " " + std::to_string(row.nth) + " of " + row.file +
                                 ": " + std::strerror(row.error);
        for (const auto& entry : fs::directory_iterator(savePath(""))) fs::remove_all(entry.path());
        forgetAll();
        saveAndLaunch(500, 3);
        world->setCoinsValue(900);
        menus->m_nLevelUnlock[3] = 1;
        if (row.before == Before::CutBetweenTheRenames) {
            failOnce("rename", "derur_db.tmp", EIO);
            EXPECT_FALSE(records::save(records::Second::Always)) << what;
            ASSERT_TRUE(fs::exists(savePath("records.commit"))) << what;
        } else {
            ASSERT_TRUE(records::save(records::Second::Always)) << what;
        }
        if (row.before == Before::MainRecordDamaged) putFile(record(GameRecord::kName), "cut");
        // What a clean start plays.
        const auto [coins, levels] =
            row.before == Before::MainRecordDamaged ? std::pair(500, 3) : std::pair(900, 4);
        const auto before = contentsOf(savePath(""));
        forgetAll();

        failOnce(row.call, row.file, row.error, row.nth);
        testing::internal::CaptureStderr();
        const RecordPair::Start start = RecordPair::load();
        testing::internal::GetCapturedStderr();
        const bool aLook = std::string_view(row.call) != "rename";
        if (row.startsWithoutTheCopy) {
            EXPECT_EQ(start.refused, "") << what;
            EXPECT_FALSE(start.setAside) << what;
            EXPECT_EQ(world->getCoinsValue(), coins) << what;
            EXPECT_EQ(menus->unlockedLevelCount(), levels) << what;
            const auto after = contentsOf(savePath(""));
            EXPECT_EQ(after.at(RecordPair::kLastGoodFile), before.at(RecordPair::kLastGoodFile)) << what;
            if (row.before == Before::Saved) {
                EXPECT_EQ(after, before) << what;
            }
        } else if ((aLook && row.nth == 1) || !start.refused.empty()) {
            EXPECT_THAT(start.refused, testing::StartsWith(savePath(row.file) + ": it cannot be ")) << what;
            EXPECT_THAT(start.refused, testing::HasSubstr(std::strerror(row.error))) << what;
            // Where the records need the copy, the player hears how to go on without it.
            if (row.file == std::string_view(RecordPair::kLastGoodFile)) {
                EXPECT_THAT(start.refused, testing::HasSubstr("move it out of the save folder")) << what;
            }
            EXPECT_FALSE(start.setAside) << what;
            EXPECT_EQ(contentsOf(savePath("")), before) << what;
        } else {
            EXPECT_EQ(world->getCoinsValue(), coins) << what;
            EXPECT_EQ(menus->unlockedLevelCount(), levels) << what;
        }

        eng::files::injectFaultsForTests({});
        forgetAll();
        EXPECT_EQ(RecordPair::load().refused, "") << what;
        EXPECT_EQ(world->getCoinsValue(), coins) << what;
        EXPECT_EQ(menus->unlockedLevelCount(), levels) << what;
    }
}

// The folders that a start may find: the copy holds the pair of 500 coins and 3 open levels; the records a
// newer pair, 900 and 4; and where a save of 1300 and 5 was cut between its renames, the list holds it due.
class FolderOfPairs : public RecordPairTest {
protected:
    enum class Kind {
        MenusDamaged,               // the copy takes the place of both records
        MainMended,                 // the main record is played mended
        CutAfterTheMain,            // the list holds the second record due
        CutBeforeTheMain,           // the list holds the main record due, and its temporary file is damaged
        CutBeforeTheMainMended,     // the same, with its temporary file mended
        CutAfterTheMainThenMended,  // the second record due, and the main one in place is mended
        CutBeforeTheList,           // the temporary files of both are written, and no list makes them due
    };
    void make(Kind kind) {
        for (const auto& entry : fs::directory_iterator(savePath(""))) fs::remove_all(entry.path());
        forgetAll();
        saveAndLaunch(500, 3);
        playOn(900, 4);
        ASSERT_TRUE(records::save(records::Second::Always));
        switch (kind) {
            case Kind::MenusDamaged: fs::resize_file(record(uiRecord::kName), 600); break;
            case Kind::MainMended: {
                std::string main = bytesOfFile(record(GameRecord::kName));
                main[4] = 99;  // the gun slot in hand
                putFile(record(GameRecord::kName), main);
                break;
            }
            case Kind::CutAfterTheMain:
            case Kind::CutBeforeTheMain:
            case Kind::CutBeforeTheMainMended:
            case Kind::CutAfterTheMainThenMended: {
                const bool mainDue = kind == Kind::CutBeforeTheMain || kind == Kind::CutBeforeTheMainMended;
                playOn(1300, 5);
                failOnce("rename", mainDue ? "quorvatide_db.tmp" : "derur_db.tmp", EIO);
                ASSERT_FALSE(records::save(records::Second::Always));
                eng::files::injectFaultsForTests({});
                if (kind == Kind::CutBeforeTheMain) putFile(record(GameRecord::kName) + ".tmp", "cut");
                if (kind == Kind::CutBeforeTheMainMended) {
                    std::string main = bytesOfFile(record(GameRecord::kName) + ".tmp");
                    main[4] = 99;  // the gun slot in hand
                    putFile(record(GameRecord::kName) + ".tmp", main);
                }
                if (kind == Kind::CutAfterTheMainThenMended) {
                    std::string main = bytesOfFile(record(GameRecord::kName));
                    main[4] = 99;  // the gun slot in hand
                    putFile(record(GameRecord::kName), main);
                }
                break;
            }
            case Kind::CutBeforeTheList:
                playOn(1300, 5);
                failOnce("rename", "records.commit.tmp", EIO);
                ASSERT_FALSE(records::save(records::Second::Always));
                eng::files::injectFaultsForTests({});
                // What a kill leaves: the failed save removed its own temporary files.
                putFile(record(GameRecord::kName) + ".tmp", textOfEntry(GameRecord::entry()));
                putFile(record(uiRecord::kName) + ".tmp", textOfEntry(uiRecord::entry()));
                break;
        }
        forgetAll();
    }
    static std::string textOfEntry(const RecordStore::Entry& entry) {
        return RecordStore::bytesOf(entry.write).value_or("");
    }
    void playOn(int coins, int levels) {
        world->setCoinsValue(coins);
        menus->m_nLevelUnlock[levels - 1] = 1;
    }
    // The bytes of every file before are in some file after, but for a record that a save listed due
    // replaces by its temporary file, and the list once that is done. A save is due only when its list is
    // one and none of its temporary files is damaged.
    void expectAllKept(const std::map<std::string, std::string>& before, const std::string& what) {
        const auto after = filesOf(savePath(""));
        const auto list = before.find(RecordStore::kCommitList);
        // A list holds the names of the records, nothing of the player's.
        const bool aList =
            list != before.end() && list->second != "(not a file)" && list->second.size() <= 1024;
        bool due = aList;
        for (const auto& [name, check] : {std::pair(GameRecord::kName, &GameRecord::check),
                                          std::pair(uiRecord::kName, &uiRecord::check)}) {
            const auto temporary = before.find(std::string(name) + "_db.tmp");
            if (temporary != before.end() && !check(temporary->second).problem.empty()) due = false;
        }
        for (const auto& [name, content] : before) {
            if (content == "(not a file)") continue;
            if ((aList && name == RecordStore::kCommitList) || (due && before.contains(name + ".tmp")))
                continue;
            EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& file) { return file.second == content; }))
                << what << ": the bytes of " << name << " are in no file";
        }
    }
    void expectAWholePair(const std::string& what) {
        const int coins = world->getCoinsValue();
        EXPECT_THAT(coins, testing::AnyOf(500, 900, 1300)) << what;
        EXPECT_EQ(menus->unlockedLevelCount(), coins == 500 ? 3 : coins == 900 ? 4 : 5) << what;
    }
};

// A start that sets a record aside, restores the copy or finishes a cut save, with each of its renames in
// turn failing, set-asides among them, and each of its removals, syncs and writes: whatever it could do, no
// record is written over before it is kept, neither by the start nor by the first save of its game. A
// set-aside that fails refuses the start, which the next start takes up.
TEST_F(FolderOfPairs, ARenameRemovalSyncOrWriteThatFailsAnywhereInTheStartCostsNoFile) {
    for (const Kind kind :
         {Kind::MenusDamaged, Kind::MainMended, Kind::CutAfterTheMain, Kind::CutBeforeTheMain,
          Kind::CutBeforeTheMainMended, Kind::CutAfterTheMainThenMended, Kind::CutBeforeTheList}) {
        for (const auto& [failing, error] :
             {std::pair("rename", EIO), std::pair("rename", ENOSPC), std::pair("unlink", EIO),
              std::pair("sync", EIO), std::pair("write", ENOSPC)}) {
            for (int nth = 1;; ++nth) {
                const std::string what = "case " + std::to_string(static_cast<int>(kind)) + ", " + failing +
                                         " " + std::to_string(nth) + ": " + std::strerror(error);
                make(kind);
                const auto before = filesOf(savePath(""));
                int renames = 0;
                eng::files::injectFaultsForTests(
                    [&, failing, error](std::string_view call, std::string_view) {
                        return call == failing && ++renames == nth ? error : 0;
                    });
                testing::internal::CaptureStderr();
                const RecordPair::Start start = RecordPair::load();
                const std::string log = testing::internal::GetCapturedStderr();
                eng::files::injectFaultsForTests({});
                if (renames < nth) break;  // every such call of the start went well
                auto found = before;
                if (!start.setAside) found.erase(RecordPair::kLastGoodFile);  // a clean start keeps its pair
                expectAllKept(found, what + "\n" + log);
                auto kept = filesOf(savePath(""));
                kept.erase(RecordPair::kLastGoodFile);  // which a clean start replaces by the pair it found
                if (start.refused.empty()) {
                    expectAWholePair(what);
                    // What the game plays is saved over the records, once the save that stays due is
                    // finished.
                    testing::internal::CaptureStderr();
                    records::save(records::Second::Always);
                    testing::internal::GetCapturedStderr();
                    expectAllKept(kept, what + ", after a save");
                    kept = filesOf(savePath(""));
                    kept.erase(RecordPair::kLastGoodFile);
                } else {
                    EXPECT_THAT(start.refused, testing::HasSubstr(std::strerror(error))) << what;
                }
                forgetAll();
                testing::internal::CaptureStderr();
                EXPECT_EQ(RecordPair::load().refused, "") << what;
                testing::internal::GetCapturedStderr();
                expectAllKept(kept, what + ", at the next start");
                expectAWholePair(what);
                if (HasFailure()) return;
            }
        }
    }
}

// Anything may lie at a name that the game reads. What is not a whole file of its kind is set aside itself:
// never renamed over a record, and never written over.
TEST_F(FolderOfPairs, AnOddFileAtAnyNameIsSetAsideAndCostsNoOther) {
    const std::function<void(const std::string&)> kPlants[] = {
        [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
        [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
        [](const std::string& path) { fs::create_directories(path + "/inside"); },
        [](const std::string& path) { putFile(path, std::string(70'000, 'x')); },
        [](const std::string& path) { putFile(path, ""); },
        // A list of the game's form, with one letter of a name changed.
        [](const std::string& path) { putFile(path, "quorvatidf_db\nderur_db\n"); },
        // One that names only one record of the two.
        [](const std::string& path) { putFile(path, "quorvatide_db\n"); },
        // A device, where the tests may make one.
        [](const std::string& path) {
            if (mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 5)) != 0)
                putFile(path, std::string(70'000, 'y'));
        },
    };
    const char* kNames[] = {"quorvatide_db", "derur_db",      "quorvatide_db.tmp",
                            "derur_db.tmp",  "lastgood.pair", "records.commit"};
    for (const Kind kind : {Kind::MenusDamaged, Kind::CutAfterTheMain, Kind::CutBeforeTheMain}) {
        for (const char* name : kNames) {
            for (std::size_t plant = 0; plant < std::size(kPlants); ++plant) {
                const std::string what = std::string(name) + ", odd file " + std::to_string(plant) +
                                         ", case " + std::to_string(static_cast<int>(kind));
                make(kind);
                const std::string path = savePath(name);
                fs::remove(path);
                kPlants[plant](path);
                const auto before = filesOf(savePath(""));
                testing::internal::CaptureStderr();
                const RecordPair::Start start = RecordPair::load();
                const std::string log = testing::internal::GetCapturedStderr();
                EXPECT_EQ(start.refused, "") << what;
                auto kept = before;
                if (!start.setAside) kept.erase(RecordPair::kLastGoodFile);  // a clean start keeps its pair
                expectAllKept(kept, what);
                // Without a copy, the menus that could not be read start afresh beside the main record; and
                // where a save had put its second record in place before its main one was damaged, no whole
                // pair is left. The player is told so.
                if (kind == Kind::CutAfterTheMain || name != std::string_view(RecordPair::kLastGoodFile))
                    expectAWholePair(what);
                else
                    EXPECT_TRUE(start.setAside && start.partKept) << what;
                // Unless the save that the list holds due replaces it.
                if (!before.contains(std::string(name) + ".tmp")) {
                    EXPECT_THAT(log, testing::HasSubstr("kept as " + path + ".damaged1")) << what;
                    EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".damaged1"))) << what << "\n" << log;
                }
                // Nor does the first save of the game write over what the start found.
                kept = filesOf(savePath(""));
                kept.erase(RecordPair::kLastGoodFile);
                testing::internal::CaptureStderr();
                EXPECT_TRUE(records::save(records::Second::Always)) << what;
                testing::internal::GetCapturedStderr();
                expectAllKept(kept, what + ", after a save");
                if (HasFailure()) return;
            }
        }
    }
}

// A due save whose temporary file is mended is put in place and played mended, as a record at its name is:
// the value costs that value, not the save.
TEST_F(FolderOfPairs, ADueSaveWithAMendedRecordIsPutInPlaceAndPlayedMended) {
    make(Kind::CutBeforeTheMainMended);
    const std::string due = bytesOfFile(record(GameRecord::kName) + ".tmp");
    testing::internal::CaptureStderr();
    const RecordPair::Start start = RecordPair::load();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(start.refused, "");
    EXPECT_FALSE(start.restored);
    EXPECT_EQ(start.stateOf(GameRecord::kName), RecordState::Mended);
    EXPECT_EQ(world->getCoinsValue(), 1300);
    EXPECT_EQ(menus->unlockedLevelCount(), 5);
    EXPECT_EQ(bytesOfFile(record(GameRecord::kName) + ".damaged1"), due);
}

}  // namespace
