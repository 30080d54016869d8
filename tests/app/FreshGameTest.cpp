#include "tests/support/FreshGame.h"

#include "app/SdkResults.h"
#include "core/Files.h"
#include "extension/io/RecordStore.h"
#include "state/GameRecord.h"
#include "state/RecordPair.h"
#include "state/uiTools.h"
#include "tests/support/ScratchTest.h"

namespace {

// What one game leaves in the statics of the saves and the host's results, and the next must not find.
class FreshGameTest : public ScratchTest {
protected:
    // Into a folder that has gone, as the writable folder stands after the reset too.
    [[nodiscard]] bool saveIntoAVanishedFolder() const {
        eng::files::setWritableFolder(savePath("vanished/"));
        return RecordStore::save("probe", [](FILE*) {});
    }
};

TEST_F(FreshGameTest, TheNextGameStartsWithoutWhatTheSavesAndTheHostLeft) {
    putFile(savePath(std::string(GameRecord::kName) + "_db"), "cut short");
    ASSERT_TRUE(RecordPair::load().setAside);
    int toldFirst = 0;
    RecordStore::onSaveFailing([&] { ++toldFirst; });
    RecordStore::s_probe = [](std::string_view) {};
    ASSERT_FALSE(saveIntoAVanishedFolder());
    ASSERT_EQ(toldFirst, 1);
    int delivered = 0;
    sdk::setCallback(sdk::Result::FreeCoins, [&](const eng::Value&) { ++delivered; });

    resetGameForTests();
    EXPECT_FALSE(RecordPair::takeStart().setAside);
    EXPECT_FALSE(RecordStore::s_probe);
    sdk::deliver(sdk::Result::FreeCoins, eng::Value(5));
    EXPECT_EQ(delivered, 0);
    // The next game's first failure begins a streak of its own, and only its own handler hears of it.
    int toldNext = 0;
    RecordStore::onSaveFailing([&] { ++toldNext; });
    EXPECT_FALSE(saveIntoAVanishedFolder());
    EXPECT_EQ(toldNext, 1);
    EXPECT_EQ(toldFirst, 1);
    RecordStore::onSaveFailing({});
}

// The timer thread keeps ticking the menus' clocks between games, and reaches them before the next game makes
// its menus' state.
TEST_F(FreshGameTest, TheNextGameStartsWithTheMenuClocksAsNew) {
    uiTools::getInstance()->clocks().startAwardWait();
    ASSERT_FALSE(uiTools::clocks().snapshot().m_awardClock.isZero());

    resetGameForTests();
    EXPECT_TRUE(uiTools::clocks().snapshot().m_awardClock.isZero());
}

}  // namespace
