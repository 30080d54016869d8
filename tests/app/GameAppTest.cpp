/*
 * Plays sessions of the game over a temporary save folder and checks what reaches the two record
 * files and what a later session finds. runOnce ends a session and resets the game's global state,
 * so the session after it can know earlier play only from the files. While a session lives, the
 * tests read and change the game through the GameWorld and uiTools singletons.
 */
#include "app/GameApp.h"

#include <filesystem>
#include <random>

#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "tests/support/FreshGame.h"
#include "tests/support/ScratchTest.h"

namespace {

class GameAppTest : public testing::Test {
protected:
    // Plays a whole run of the game, from launch to shutdown, and leaves the process as a new one finds it.
    template <class Play>
    void runOnce(Play play) {
        {
            // The inner scope ends the session, and with it the shutdown, before the reset below
            // clears the state that the shutdown still uses.
            drive::Session game(options);
            play(game);
        }
        resetGameForTests();
    }

    const desktop::TemporaryFolder saves;
    const drive::Options options{.saves = saves.path(), .resources = ""};
    const std::string mainPath = saves.path() + "/quorvatide_db";
    const std::string menuPath = saves.path() + "/derur_db";
};

TEST_F(GameAppTest, AFirstStartWritesOnlyTheMainRecordAndShowsTheTitle) {
    const drive::Session game(options);
    EXPECT_EQ(bytesOfFile(mainPath).size(), 3108u);
    EXPECT_FALSE(std::filesystem::exists(menuPath));
    EXPECT_EQ(uiTools::getInstance()->m_nCurLevelIndex, 0);
    EXPECT_TRUE(game.shows("uiMain"));
}

TEST_F(GameAppTest, ACleanQuitKeepsBothRecords) {
    runOnce([](drive::Session& game) {
        GameWorld::shared()->m_nTeachingStep = TeachStep::kDone;
        GameWorld::shared()->alterCoinsNum(321);
        uiTools::getInstance()->m_nLoginClaimed[0] = 1;
        uiTools::getInstance()->m_nLevelUnlock[1] = 1;
        game.wait(60);
    });
    // runOnce has reset the singletons, so the coins and the claimed login below must have come
    // through the saved files.
    const drive::Session game(options);
    EXPECT_EQ(GameWorld::shared()->getCoinsValue(), 321);
    EXPECT_EQ(uiTools::getInstance()->m_nLoginClaimed[0], 1);
    // The index was not set above. Unlocking entry 1 is enough for the next start to choose 1,
    // where a first start has 0.
    EXPECT_EQ(uiTools::getInstance()->m_nCurLevelIndex, 1);
    EXPECT_EQ(uiTools::getInstance()->clocks().snapshot().m_onlineClock[0].m_nMinutes, 9);
}

TEST_F(GameAppTest, AnApplicationThatNeverLaunchedSavesNothing) {
    eng::files::setWritableFolder(saves.path());
    eng::files::setResourceRoot(desktop::resourceFolder());
    // This text is no valid record, so a save at destruction would show as changed bytes.
    putFile(mainPath, "a player's progress");
    createApplication().reset();
    EXPECT_EQ(bytesOfFile(mainPath), "a player's progress");
}

TEST_F(GameAppTest, TheTimerThreadCountsOnInTheBackground) {
    drive::Session game(options);
    game.background();
    // This pins the boundary: after 540 the award is not ready, and one more makes it so, all
    // while in the background.
    game.wait(540);
    EXPECT_FALSE(uiTools::getInstance()->clocks().snapshot().m_bOnlineReady[0]);
    game.wait(1);
    EXPECT_TRUE(uiTools::getInstance()->clocks().snapshot().m_bOnlineReady[0]);
}

TEST_F(GameAppTest, RecordsOfNoiseDoNotStopTheStart) {
    // A normal first run supplies a real record, whose length and chosen fields the noise below
    // borrows.
    runOnce([](drive::Session&) {});
    const std::string fresh = bytesOfFile(mainPath);
    // The fixed seed gives the same noise in each run of the test, so a failure can be repeated.
    std::mt19937 random(2);
    const auto noise = [&](size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        return bytes;
    };
    for (int round = 0; round < 6; ++round) {
        // Every other round keeps the lengths and counts, so that the noise between them is really loaded.
        std::string record = noise(fresh.size());
        if (round % 2 == 0) {
            // Four bytes are copied at each offset, in rounds 0, 2 and 4. An offset past the
            // record's end would make replace throw.
            for (const size_t offset : {14, 22, 960, 968, 2916}) record.replace(offset, 4, fresh, offset, 4);
        }
        putFile(mainPath, record);
        putFile(menuPath, noise(1281));
        runOnce([](drive::Session& game) {
            game.step(30);
            EXPECT_TRUE(game.shows("uiMain"));
        });
    }
}

}  // namespace
