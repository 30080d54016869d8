// A save folder on a disk that has room for the saves and little more.
#include <cerrno>
#include <filesystem>

#include "core/Files.h"
#include "desktop/Folders.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "tests/sturdy/Launch.h"

namespace {

namespace fs = std::filesystem;

std::size_t bytesIn(const std::string& folder) {
    std::size_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

// The copies of the animation files that a level reads take none of the room of the saves made in it and
// at the quit, and none is left in the folder.
TEST(SmallFolder, KeepsItsRoomForTheSaves) {
    constexpr int kLevelsWon = 3;
    const desktop::TemporaryFolder saves;
    makeSave(saves.path(), kLevelsWon);
    const Outcome outcome = launchOn(saves.path(), [&](drive::Session& game) {
        // What is there, and the room of one more of each record, which a save writes before it removes the
        // old ones. Once that much is used, every write fails as on a full disk.
        const std::size_t budget = bytesIn(saves.path()) +
                                   fs::file_size(recordPath(saves.path(), "quorvatide")) +
                                   fs::file_size(recordPath(saves.path(), "derur"));
        int copies = 0;
        eng::files::injectFaultsForTests([&, budget](std::string_view call, std::string_view name) {
            if (call == "write" && name.starts_with("anim_")) ++copies;
            return call == "write" && bytesIn(saves.path()) > budget ? ENOSPC : 0;
        });
        ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 0));
        game.step(30);
        EXPECT_GT(copies, 0);
        uiTools::getInstance()->m_nLevelUnlock[kLevelsWon + 1] = 1;
        EXPECT_TRUE(records::saveTrade());
    });
    EXPECT_TRUE(outcome.finished());
    EXPECT_FALSE(outcome.logged("No space left on device")) << outcome.log;
    for (const auto& entry : fs::directory_iterator(saves.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("anim_")) << entry.path();

    const Outcome relaunch = launchOn(saves.path(), [](drive::Session&) {
        EXPECT_EQ(uiTools::getInstance()->unlockedLevelCount(), kLevelsWon + 2);
    });
    EXPECT_TRUE(relaunch.finished());
}

}  // namespace
