#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "extension/io/RecordStore.h"
#include "state/GameRecord.h"
#include "state/GameWorld.h"
#include "state/RecordPair.h"
#include "state/SaveRecords.h"
#include "state/uiData.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"
#include "support/ScratchTest.h"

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
        // A launch after a damaged one does not make the fresh state the last good pair.
        EXPECT_EQ(fs::exists(lastGood), copyDamaged);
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

// A first launch has no copy to fall back on, so one odd field must not cost the rest of its record.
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
    EXPECT_FALSE(RecordPair::load().setAside);
    EXPECT_EQ(menus->unlockedLevelCount(), 2);
    EXPECT_FALSE(menus->clocks().snapshot().m_bWheelRedraw);
    EXPECT_FALSE(fs::exists(record(uiRecord::kName) + ".damaged1"));
}

// Every file of a folder by its name: a digest of its bytes, or what else lies there.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // A digest keeps a failure's message short.
        contents[name] = entry.is_regular_file()
                             ? std::to_string(std::hash<std::string>{}(bytesOfFile(entry.path())))
                             : "(not a file)";
    }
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
// save as it was. An error on a later call on the same file, after the start may have changed the folder,
// must not slip through either: a start reads each file once, before it changes anything.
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
    };
    const Case kCases[] = {
        {"read", "quorvatide_db", EIO, Before::Saved},
        {"read", "derur_db", EIO, Before::Saved},
        {"read", "derur_db", ENOMEM, Before::Saved},
        {"open", "quorvatide_db", EMFILE, Before::Saved},
        {"open", "lastgood.pair", ENFILE, Before::Saved},
        {"read", "lastgood.pair", ETIMEDOUT, Before::Saved},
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
        if ((aLook && row.nth == 1) || !start.refused.empty()) {
            EXPECT_THAT(start.refused, testing::StartsWith(savePath(row.file) + ": it cannot be ")) << what;
            EXPECT_THAT(start.refused, testing::HasSubstr(std::strerror(row.error))) << what;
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

}  // namespace
