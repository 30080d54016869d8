// Whatever lies in the save folder under the names that the game uses, and a folder that stops taking
// changes halfway through a save.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "extension/io/RecordStore.h"
#include "scene/Director.h"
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

constexpr int kLevelsWon = 7;
constexpr int kCoins = kLevelsWon * kLevelsWon * 1000;
// A launch that waits on a pipe is ended by this, well before the harness gives up on it.
constexpr unsigned kLongestLaunchSeconds = 60;

/// Coins from the main record and open levels from the second: a pair that agrees shows both of one save.
std::pair<int, int> progress() {
    return {GameWorld::shared()->getCoinsValue(), uiTools::getInstance()->unlockedLevelCount()};
}

void openOneMoreLevel() {
    uiTools& menus = *uiTools::getInstance();
    menus.m_nLevelUnlock[menus.unlockedLevelCount()] = 1;
}

bool saveFailedIsShown() {
    const eng::Node* notice = eng::Director::get().overlay().find("SaveFailed");
    return notice && notice->isShown();
}

/// A player's save as a few starts leave it: both records, and the last good pair beside them.
class PlayedSave {
public:
    PlayedSave() {
        makeSave(m_folder.path(), kLevelsWon);
        EXPECT_TRUE(launchOn(path(), [](drive::Session&) { dropDead(); }).finished());
        EXPECT_TRUE(fs::exists(path() + "/" + RecordPair::kLastGoodFile));
    }
    const std::string& path() const { return m_folder.path(); }

private:
    const desktop::TemporaryFolder m_folder;
};

enum class Odd { LinkToZeros, Pipe, Folder, LinkOutside, Oversized };

struct OddCase {
    const char* file;
    Odd odd;
    bool isRead;  ///< read at a start, or else only written
};

constexpr const char* kReadFiles[] = {"quorvatide_db", "derur_db", "records.commit",
                                      RecordPair::kLastGoodFile};
constexpr const char* kWrittenFiles[] = {"quorvatide_db.tmp", "derur_db.tmp", "records.commit.tmp",
                                         "anim_hero_1.dat"};

std::vector<OddCase> oddCases() {
    std::vector<OddCase> cases;
    for (const Odd odd : {Odd::LinkToZeros, Odd::Pipe, Odd::Folder, Odd::LinkOutside, Odd::Oversized}) {
        for (const char* file : kReadFiles) cases.push_back({file, odd, true});
        // A stale file of the game's own in their place is simply replaced.
        if (odd == Odd::Oversized) continue;
        for (const char* file : kWrittenFiles) cases.push_back({file, odd, false});
    }
    return cases;
}

void plant(const std::string& path, Odd odd, const std::string& outside) {
    fs::remove(path);
    switch (odd) {
        case Odd::LinkToZeros: return fs::create_symlink("/dev/zero", path);
        case Odd::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path; return;
        case Odd::Folder: fs::create_directory(path); return putFile(path + "/inside", "kept");
        case Odd::LinkOutside: return fs::create_symlink(outside, path);
        case Odd::Oversized: return putFile(path, std::string(1 << 20, '\1'));
    }
}

const char* reasonOf(Odd odd) {
    switch (odd) {
        case Odd::LinkToZeros:
        case Odd::LinkOutside: return "it is a link, not a file";
        case Odd::Pipe: return "it is a pipe, not a file";
        case Odd::Folder: return "it is a folder, not a file";
        case Odd::Oversized: return "it holds 1048576 bytes, more than the ";
    }
    return "";
}

fs::file_type typeOf(Odd odd) {
    switch (odd) {
        case Odd::LinkToZeros:
        case Odd::LinkOutside: return fs::file_type::symlink;
        case Odd::Pipe: return fs::file_type::fifo;
        case Odd::Folder: return fs::file_type::directory;
        case Odd::Oversized: return fs::file_type::regular;
    }
    return fs::file_type::none;
}

// What is read is read only as a regular file of a sane size, and anything else is set aside by name; what
// is written is made afresh, never through a link or into a pipe. Either way the start goes on with the
// player's progress, plays a level and saves.
TEST(OddFiles, AreSetAsideOrReplacedAndTheGameGoesOn) {
    const PlayedSave played;
    const desktop::TemporaryFolder elsewhere;
    const std::string outside = elsewhere.path() + "/outside";
    const std::string mine = "a file of the player's own";
    for (const OddCase& row : oddCases()) {
        const desktop::TemporaryFolder saves;
        fs::copy(played.path(), saves.path());
        putFile(outside, mine);
        const std::string path = saves.path() + "/" + row.file;
        plant(path, row.odd, outside);
        SCOPED_TRACE(std::string(row.file) + ": " + reasonOf(row.odd));

        const Outcome outcome = launch(
            {.saves = saves.path(), .resources = {}},
            [](drive::Session& game) {
                EXPECT_EQ(progress(), std::pair(kCoins, kLevelsWon + 1));
                ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 0));
                game.step(30);
            },
            [] { alarm(kLongestLaunchSeconds); });
        EXPECT_TRUE(outcome.finished());
        EXPECT_EQ(bytesOfFile(outside), mine);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(recordPath(saves.path(), GameRecord::kName))));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(recordPath(saves.path(), uiRecord::kName))));
        // No file can take a folder's place, so one is set aside wherever it lies.
        if (row.isRead || row.odd == Odd::Folder) {
            EXPECT_TRUE(outcome.logged(path + ": " + reasonOf(row.odd))) << outcome.log;
            EXPECT_TRUE(outcome.logged("; kept as " + path + ".damaged1")) << outcome.log;
            EXPECT_EQ(fs::symlink_status(path + ".damaged1").type(), typeOf(row.odd));
            EXPECT_FALSE(outcome.logged(": cannot write: ")) << outcome.log;
        }
        if (row.isRead) continue;
        // The copy of an animation file is gone once read, as a temporary file is once renamed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    }
}

/// Leaves a save of both records cut short after the first rename: the main record holds the new coins,
/// and the second record's newly opened level waits in its temporary file, listed as due.
std::pair<int, int> cutAfterTheFirstRename(const std::string& saves) {
    const Outcome outcome = launchOn(saves, [](drive::Session&) {
        GameWorld::shared()->alterCoinsNum(-1000);
        openOneMoreLevel();
        RecordStore::s_probe = [](std::string_view moment) {
            if (moment == "renamed quorvatide") kill(getpid(), SIGKILL);
        };
        records::saveTrade();
    });
    EXPECT_TRUE(WIFSIGNALED(outcome.status)) << outcome.log;
    EXPECT_TRUE(fs::exists(saves + "/records.commit"));
    return {kCoins - 1000, kLevelsWon + 2};
}

void setFolderMode(const std::string& folder, fs::perms mode) {
    fs::permissions(folder, mode);
}

// A folder that has turned read-only lets no start finish the listed save. Such a start plays the pair that
// the list makes due, tells the player that nothing can be saved, and leaves the list and the last good
// pair as they are, for a start that can finish it.
TEST(UnfinishedSave, IsPlayedWholeAndKeptForTheNextStart) {
    const PlayedSave saves;
    const std::string lastGood = bytesOfFile(saves.path() + "/" + RecordPair::kLastGoodFile);
    const std::pair<int, int> due = cutAfterTheFirstRename(saves.path());

    setFolderMode(saves.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome outcome = launch(
        {.saves = saves.path(), .resources = {}},
        [&](drive::Session& game) {
            EXPECT_EQ(progress(), due);
            EXPECT_FALSE(RecordPair::takeStart().setAside);
            game.step(10);
            EXPECT_TRUE(saveFailedIsShown());
            EXPECT_FALSE(records::saveTrade());
        },
        asPlainUser);
    setFolderMode(saves.path(), fs::perms::owner_all);
    EXPECT_TRUE(outcome.finished());
    EXPECT_TRUE(outcome.logged(saves.path() + "/derur_db: cannot be replaced: Permission denied"))
        << outcome.log;
    EXPECT_TRUE(outcome.logged("records.commit: the save that a stop cut short cannot be finished"));
    EXPECT_TRUE(fs::exists(saves.path() + "/records.commit"));
    EXPECT_EQ(bytesOfFile(saves.path() + "/" + RecordPair::kLastGoodFile), lastGood);

    const Outcome relaunch = launchOn(saves.path(), [&](drive::Session&) { EXPECT_EQ(progress(), due); });
    EXPECT_TRUE(relaunch.finished());
    EXPECT_FALSE(relaunch.logged("error: ")) << relaunch.log;
    EXPECT_FALSE(fs::exists(saves.path() + "/records.commit"));
}

// A folder in the place of a record that the list holds due, or of its temporary file, is set aside like any
// other odd file, so that it does not keep the save unfinished, and every later save failing, for good. The
// start plays a whole pair: the one that is due, or the last good one when the save left a folder, which
// never takes the record's place.
TEST(UnfinishedSave, IsFinishedPastAFolder) {
    const struct {
        const char* file;
        bool isDuePlayed;
    } cases[] = {{"derur_db", true}, {"derur_db.tmp", false}};
    for (const auto& [file, isDuePlayed] : cases) {
        SCOPED_TRACE(file);
        const PlayedSave saves;
        const std::pair<int, int> due = cutAfterTheFirstRename(saves.path());
        const std::pair<int, int> whole = isDuePlayed ? due : std::pair(kCoins, kLevelsWon + 1);
        const std::string folder = saves.path() + "/" + file;
        fs::remove(folder);
        fs::create_directory(folder);
        putFile(folder + "/inside", "kept");

        const Outcome outcome = launchOn(saves.path(), [&](drive::Session&) {
            EXPECT_EQ(progress(), whole);
            EXPECT_TRUE(records::saveTrade());
        });
        EXPECT_TRUE(outcome.finished());
        EXPECT_TRUE(outcome.logged(folder + ": it is a folder, not a file; kept as " + folder + ".damaged1"))
            << outcome.log;
        EXPECT_EQ(bytesOfFile(folder + ".damaged1/inside"), "kept");
        EXPECT_FALSE(fs::exists(saves.path() + "/records.commit"));
        EXPECT_TRUE(
            launchOn(saves.path(), [&](drive::Session&) { EXPECT_EQ(progress(), whole); }).finished());
    }
}

// The list of a save that a start could not finish is finished before the next save writes temporary
// files over those it names, so a kill in that save cannot join its new main record to the old save's
// second one.
TEST(UnfinishedSave, IsFinishedBeforeTheNextSaveBegins) {
    const PlayedSave saves;
    const std::pair<int, int> due = cutAfterTheFirstRename(saves.path());
    setFolderMode(saves.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome cut = launch(
        {.saves = saves.path(), .resources = {}},
        [&](drive::Session&) {
            setFolderMode(saves.path(), fs::perms::owner_all);  // the disk is writable again
            GameWorld::shared()->alterCoinsNum(-1);
            openOneMoreLevel();
            RecordStore::s_probe = [](std::string_view moment) {
                if (moment == "wrote quorvatide") kill(getpid(), SIGKILL);
            };
            records::saveTrade();
        },
        asPlainUser);
    setFolderMode(saves.path(), fs::perms::owner_all);
    ASSERT_TRUE(WIFSIGNALED(cut.status)) << cut.log;

    const std::pair<int, int> next{due.first - 1, due.second + 1};
    const Outcome relaunch = launchOn(saves.path(), [&](drive::Session&) {
        EXPECT_TRUE(progress() == due || progress() == next) << progress().first << ", " << progress().second;
    });
    EXPECT_TRUE(relaunch.finished());
}

// Until the folder is synced the new files may vanish in a power cut, so a folder that cannot be synced
// fails the save, before anything is listed as due.
TEST(FolderSync, ThatFailsIsAFailedSave) {
    const PlayedSave saves;
    const std::string main = bytesOfFile(recordPath(saves.path(), GameRecord::kName));
    const Outcome outcome = launch(
        {.saves = saves.path(), .resources = {}},
        [&](drive::Session& game) {
            // Files can be made and renamed in it, but it cannot be opened to be synced. A folder that is so
            // at the start is refused.
            setFolderMode(saves.path(), fs::perms::owner_write | fs::perms::owner_exec);
            GameWorld::shared()->alterCoinsNum(1);
            EXPECT_FALSE(records::saveTrade());
            game.step(10);
            EXPECT_TRUE(saveFailedIsShown());
            dropDead();
        },
        asPlainUser);
    setFolderMode(saves.path(), fs::perms::owner_all);
    EXPECT_TRUE(outcome.finished());
    EXPECT_TRUE(outcome.logged(": cannot be synced: Permission denied")) << outcome.log;
    EXPECT_EQ(bytesOfFile(recordPath(saves.path(), GameRecord::kName)), main);
    for (const auto& file : fs::directory_iterator(saves.path())) EXPECT_NE(file.path().extension(), ".tmp");
}

}  // namespace
