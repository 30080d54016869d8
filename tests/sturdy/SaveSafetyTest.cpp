#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "core/Log.h"
#include "drive/Monkey.h"
#include "extension/io/RecordStore.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "state/GameRecord.h"
#include "state/GameWorld.h"
#include "state/RecordPair.h"
#include "state/SaveRecords.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"
#include "tests/sturdy/Launch.h"
#include "tests/support/ScratchTest.h"

namespace {

namespace fs = std::filesystem;

std::string bothRecords(const std::string& saves) {
    return bytesOfFile(recordPath(saves, GameRecord::kName)) +
           bytesOfFile(recordPath(saves, uiRecord::kName));
}

// A start after a kill says only that it keeps aside the temporary files of a save that was not yet due,
// whole or cut short in their writing.
bool saysOnlyWhatAKillLeft(const std::string& log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // Each kill may leave a temporary file, which the next write at its name or the next start keeps;
        // of many such, the oldest go, named.
        const bool kept = testing::Matches(testing::MatchesRegex(
            "error: .*(_db|records\\.commit)\\.tmp: .*; kept as .*\\.tmp\\.(unfinished|damaged)[0-9]+"))(
            line);
        const bool pruned = testing::Matches(testing::MatchesRegex(
            "error: .*\\.tmp\\.(unfinished|damaged)[0-9]+: removed, as only the newest 3 files kept as .*"))(
            line);
        if (!kept && !pruned) return false;
    }
    return true;
}

// No record fits in the save folder from now on.
void fillTheFolder() {
    constexpr rlimit kRoomLeft{100, 100};
    setrlimit(RLIMIT_FSIZE, &kRoomLeft);
    std::signal(SIGXFSZ, SIG_IGN);  // a full disk fails the write and sends no signal
}

class SaveSafety : public testing::Test {
protected:
    static constexpr int kLevelsWon = 7;

    void SetUp() override { makeSave(saves.path(), kLevelsWon); }

    void expectPlayWithoutSaving(const std::function<void()>& obstruct) {
        const std::string before = bothRecords(saves.path());
        const Outcome outcome = launch(
            {.saves = saves.path(), .resources = {}},
            [](drive::Session& game) {
                EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), kLevelsWon + 1);
                GameWorld::shared()->alterCoinsNum(1);
                EXPECT_TRUE(game.open("uiWinLaye"));
                EXPECT_TRUE(game.enterHome());
            },
            obstruct);
        EXPECT_TRUE(outcome.finished());
        EXPECT_TRUE(outcome.logged(recordPath(saves.path(), GameRecord::kName) + ": cannot write"))
            << outcome.log;
        EXPECT_TRUE(outcome.logged(recordPath(saves.path(), uiRecord::kName) + ": cannot write"))
            << outcome.log;
        EXPECT_TRUE(bothRecords(saves.path()) == before);
        for (const auto& file : fs::directory_iterator(saves.path()))
            EXPECT_NE(file.path().extension(), ".tmp");
    }

    const desktop::TemporaryFolder saves;
};

// The game does nothing but save, so wherever the kill falls, it falls into a save.
TEST_F(SaveSafety, AKillAtAnyMomentLeavesBothRecordsLoadable) {
    for (const unsigned seed : seeds(12)) {
        const Outcome outcome = launchOn(saves.path(), [&](drive::Session&) {
            EXPECT_EQ(GameWorld::shared()->m_nTeachingStep, TeachStep::kDone);
            EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), kLevelsWon + 1);
            if (HasFailure()) return;
            std::thread([seed] {
                usleep(seed * 997 % 12'000);
                kill(getpid(), SIGKILL);
            }).detach();
            for (;;) records::save(records::Second::Always);
        });
        ASSERT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGKILL) << outcome.log;
        ASSERT_TRUE(saysOnlyWhatAKillLeft(outcome.log)) << outcome.log;
    }
}

// A player who plays on one save and is killed at random: after each kill the pair on disk is the last one
// saved, or the one that was being saved, never an older one nor half of each.
TEST(KilledPlayer, EveryRelaunchFindsTheLastPairSaved) {
    const desktop::TemporaryFolder saves;
    const desktop::TemporaryFolder notes;
    makeSave(saves.path(), 3);
    const auto note = [&](const char* name, const std::string& bytes) {
        putFile(notes.path() + "/next", bytes);
        fs::rename(notes.path() + "/next", notes.path() + "/" + name);
    };
    const auto noted = [&](const char* name) { return bytesOfFile(notes.path() + "/" + name); };
    const auto newer = [&](const char* record) {
        const std::string path = recordPath(saves.path(), record);
        return fs::exists(path + ".tmp") ? bytesOfFile(path + ".tmp") : bytesOfFile(path);
    };
    note("saved", bothRecords(saves.path()));
    note("saving", noted("saved"));
    int kills = 0;
    for (const unsigned seed : seeds(6)) {
        // A kill at a time rarely falls into a save, so a third of the runs end at a moment of one, a little
        // later and wherever that falls in a save.
        const bool inASave = seed % 3 == 0;
        int momentsLeft = inASave ? static_cast<int>((seed / 3 * 5 + 6) % 24) : -1;
        const unsigned microseconds = inASave ? 3'000'000 : 100'000 + seed * 2'654'435'761U % 2'000'000;
        const auto play = [&](drive::Session& game) {
            // Once written, the temporaries hold the new pair; a single record leaves the other as it is.
            RecordStore::s_probe = [&](std::string_view moment) {
                if (moment == "written") note("saving", newer(GameRecord::kName) + newer(uiRecord::kName));
                if (momentsLeft-- == 0) kill(getpid(), SIGKILL);
            };
            eng::setLogListener([&](std::string_view line) {
                if (line == "file isOK") note("saved", bothRecords(saves.path()));
            });
            std::thread([microseconds] {
                usleep(microseconds);
                kill(getpid(), SIGKILL);
            }).detach();
            drive::Monkey monkey(game, seed);
            EXPECT_EQ(monkey.play(1'000'000), "");
        };
        const Outcome outcome = launch({.saves = saves.path(), .resources = {}, .seed = seed}, play);
        if (!WIFSIGNALED(outcome.status)) {
            EXPECT_TRUE(outcome.finished()) << "seed " << seed;
            continue;
        }
        ++kills;
        const Outcome relaunch = launchOn(saves.path(), [&](drive::Session&) {
            EXPECT_FALSE(RecordPair::takeStart().setAside);
            const std::string found = bothRecords(saves.path());
            EXPECT_TRUE(found == noted("saved") || found == noted("saving")) << "seed " << seed;
            note("saved", found);
            note("saving", found);
            dropDead();
        });
        EXPECT_TRUE(relaunch.finished()) << "seed " << seed;
        EXPECT_TRUE(saysOnlyWhatAKillLeft(relaunch.log)) << "seed " << seed << '\n' << relaunch.log;
        if (testing::Test::HasFailure()) break;
    }
    EXPECT_GT(kills, 0);
}

// Every pair of records that lies on disk at some time during the tutorial is what a kill may leave.
TEST_F(SaveSafety, TheTutorialCanBeFinishedAfterAKillAtAnyOfItsSaves) {
    const desktop::TemporaryFolder fresh;
    const desktop::TemporaryFolder moments;
    ASSERT_TRUE(launchOn(fresh.path(), [&](drive::Session& game) {
                    std::set<std::string> seen;
                    eng::setLogListener([&](std::string_view line) {
                        if (line != "file isOK" || !seen.insert(bothRecords(fresh.path())).second) return;
                        fs::copy(fresh.path(), moments.path() + "/save" + std::to_string(seen.size()));
                    });
                    winFirstLevel(game);
                    eng::setLogListener({});
                }).finished());

    ASSERT_FALSE(fs::is_empty(moments.path()));
    for (const auto& moment : fs::directory_iterator(moments.path())) {
        EXPECT_TRUE(launchOn(moment.path(), winFirstLevel).finished())
            << "after " << moment.path().filename();
    }
}

TEST_F(SaveSafety, ALevelCanBeWonWithEitherRecordLost) {
    for (const char* record : {GameRecord::kName, uiRecord::kName}) {
        const desktop::TemporaryFolder rest;
        fs::copy(saves.path(), rest.path());
        ASSERT_TRUE(fs::remove(recordPath(rest.path(), record)));
        EXPECT_TRUE(launchOn(rest.path(), winFirstLevel).finished()) << "without " << record;
    }
}

// A launch that finds a record damaged starts from the last pair that loaded cleanly, and the title says
// which of the two happened.
TEST_F(SaveSafety, ADamagedRecordIsToldOnTheTitleAndTheLastGoodPairTakesItsPlace) {
    const auto noticeShown = [](drive::Session& game, const char* notice) {
        game.step(90);  // the title's entrance
        const eng::Node* node = eng::Director::get().runningScene()->find(notice);
        return node && node->isShown();
    };
    const auto zeroMainRecord = [&] {
        const std::string path = recordPath(saves.path(), GameRecord::kName);
        putFile(path, std::string(bytesOfFile(path).size(), '\0'));
    };
    ASSERT_TRUE(launchOn(saves.path(), [&](drive::Session& game) {
                    EXPECT_FALSE(noticeShown(game, "RecordsRestored"));
                    EXPECT_FALSE(noticeShown(game, "RecordsLost"));
                }).finished());
    const int coins = kLevelsWon * kLevelsWon * 1000;

    zeroMainRecord();
    EXPECT_TRUE(launchOn(saves.path(), [&](drive::Session& game) {
                    EXPECT_TRUE(noticeShown(game, "RecordsRestored"));
                    EXPECT_FALSE(noticeShown(game, "RecordsLost"));
                    EXPECT_EQ(GameWorld::shared()->getCoinsValue(), coins);
                    EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), kLevelsWon + 1);
                }).finished());

    // Without a copy, the record that was kept is not called lost.
    zeroMainRecord();
    fs::remove(saves.path() + "/" + RecordPair::kLastGoodFile);
    EXPECT_TRUE(launchOn(saves.path(), [&](drive::Session& game) {
                    EXPECT_TRUE(noticeShown(game, "RecordsPartKept"));
                    EXPECT_FALSE(noticeShown(game, "RecordsLost"));
                    EXPECT_EQ(GameWorld::shared()->getCoinsValue(), 0);
                    EXPECT_EQ(GameWorld::shared()->getZuanValue(), 20);
                    EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), kLevelsWon + 1);
                }).finished());
    EXPECT_TRUE(fs::exists(recordPath(saves.path(), GameRecord::kName) + ".damaged2"));

    // A record that is played mended is told so, with the value that was mended.
    std::string main = bytesOfFile(recordPath(saves.path(), GameRecord::kName));
    main[12] = '\2';  // a flag
    putFile(recordPath(saves.path(), GameRecord::kName), main);
    EXPECT_TRUE(launchOn(saves.path(), [&](drive::Session& game) {
                    EXPECT_TRUE(noticeShown(game, "RecordsMended"));
                    const auto* words = dynamic_cast<const eng::TextNode*>(
                        eng::Director::get().runningScene()->find("RecordsMended")->find("words"));
                    ASSERT_NE(words, nullptr);
                    EXPECT_THAT(words->text(),
                                testing::HasSubstr("quorvatide_db, byte 12: a flag of 0x02, read as false"));
                    EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), kLevelsWon + 1);
                }).finished());
    EXPECT_EQ(bytesOfFile(recordPath(saves.path(), GameRecord::kName) + ".damaged3"), main);

    // Only when neither is kept does the game start afresh.
    zeroMainRecord();
    putFile(recordPath(saves.path(), uiRecord::kName), "cut");
    fs::remove(saves.path() + "/" + RecordPair::kLastGoodFile);
    EXPECT_TRUE(launchOn(saves.path(), [&](drive::Session& game) {
                    EXPECT_TRUE(noticeShown(game, "RecordsLost"));
                    EXPECT_FALSE(noticeShown(game, "RecordsPartKept"));
                    EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), 1);
                }).finished());
}

// The damaged record is set aside before the copy is written in its place, and a start may stop between.
TEST_F(SaveSafety, ARestoreThatWasCutShortIsMadeAtTheNextStart) {
    const struct {
        const char* cut;
        void (*obstruct)();
    } cases[] = {
        {"by a kill", [] { RecordStore::s_probe = [](std::string_view) { kill(getpid(), SIGKILL); }; }},
        {"by a full folder", fillTheFolder},
    };
    const int coins = kLevelsWon * kLevelsWon * 1000;
    const auto expectTheSave = [&](drive::Session&) {
        EXPECT_EQ(GameWorld::shared()->getCoinsValue(), coins);
        EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), kLevelsWon + 1);
    };
    ASSERT_TRUE(launchOn(saves.path(), expectTheSave).finished());  // keeps the last good pair
    const std::string path = recordPath(saves.path(), GameRecord::kName);
    for (const auto& [cut, obstruct] : cases) {
        putFile(path, std::string(bytesOfFile(path).size(), '\0'));
        launch({.saves = saves.path(), .resources = {}}, expectTheSave, obstruct);
        EXPECT_FALSE(fs::exists(path)) << "set aside, and not restored " << cut;
        for (int relaunch = 0; relaunch < 2; ++relaunch)
            EXPECT_TRUE(launchOn(saves.path(), expectTheSave).finished()) << "cut " << cut;
    }
}

TEST_F(SaveSafety, AFullFolderIsReportedAndTheGameGoesOn) {
    expectPlayWithoutSaving(fillTheFolder);
}

TEST_F(SaveSafety, AReadOnlyFolderIsReportedAndTheGameGoesOn) {
    fs::permissions(saves.path(), fs::perms::owner_read | fs::perms::owner_exec);
    expectPlayWithoutSaving(asPlainUser);
    fs::permissions(saves.path(), fs::perms::owner_all);
}

// The lock holds the folder that was opened at the start, and so do the saves: a game goes on saving into it
// wherever it is moved, and whatever takes its path later is left alone.
TEST(LockedFolder, IsTheOneThatIsWrittenWhereverItIsMoved) {
    for (const bool byALink : {false, true}) {
        const char* what = byALink ? "a link in its place" : "another save in its place";
        const desktop::TemporaryFolder root;
        const std::string path = root.path() + "/saves";
        const std::string moved = root.path() + "/saves.moved";
        const std::string other = root.path() + "/other";
        makeSave(path, 4);
        byALink ? void(fs::create_directory(other)) : makeSave(other, 1);
        std::map<std::string, std::string> otherFiles;
        for (const auto& entry : fs::directory_iterator(other))
            otherFiles[entry.path().filename()] = bytesOfFile(entry.path());
        const Outcome outcome = launchOn(path, [&](drive::Session& game) {
            fs::rename(path, moved);
            byALink ? fs::create_directory_symlink(other, path) : fs::rename(other, path);
            GameWorld::shared()->setCoinsValue(4321);
            uiTools::getInstance()->m_nLevelUnlock[5] = 1;
            EXPECT_TRUE(records::saveTrade());
            EXPECT_TRUE(game.enterHome());
        });
        EXPECT_TRUE(outcome.finished()) << what;
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(path))
            found[entry.path().filename()] = bytesOfFile(entry.path());
        EXPECT_EQ(found, otherFiles) << what;
        EXPECT_TRUE(launchOn(moved, [&](drive::Session&) {
                        EXPECT_EQ(GameWorld::shared()->getCoinsValue(), 4321) << what;
                        EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), 6) << what;
                    }).finished());
    }
}

}  // namespace
