#include "core/Files.h"
#include "scene/Label.h"
#include "state/SaveRecords.h"
#include "tests/support/HomeTest.h"
#include "ui/common/Notice.h"

namespace {

class NoticeTest : public HomeTest {
protected:
    static bool onShow(std::string_view notice) {
        const eng::Node* node = eng::Director::get().overlay().find(notice);
        return node && node->isShown();
    }
    // Saves both records, into a folder that is there or one that has vanished.
    void save(bool folderThere) {
        eng::files::setWritableFolder(folderThere ? saves : saves + "vanished/");
        records::saveTrade();
        game.step(30);
    }
    static std::string wordsOf(std::string_view notice) {
        eng::Node* node = eng::Director::get().overlay().find(notice);
        const auto* words = node ? dynamic_cast<const eng::TextNode*>(node->find("words")) : nullptr;
        return words ? words->text() : "";
    }
    [[nodiscard]] bool waitForTheNoticeToGo() {
        return stepUntil([] { return !onShow("SaveFailed"); });
    }

    const std::string saves = eng::files::writableFolder();
};

TEST_F(NoticeTest, AFailedSaveIsToldOnceInEachStreakOfFailures) {
    goHome();
    const std::vector<std::string> screens = game.layers();
    save(false);
    EXPECT_TRUE(onShow("SaveFailed"));
    EXPECT_EQ(
        wordsOf("SaveFailed"),
        "quorvatide_db: cannot write: No such file or directory. Play on: the game tries again at the next "
        "save.");
    EXPECT_EQ(game.layers(), screens);
    EXPECT_TRUE(waitForTheNoticeToGo());
    save(false);
    EXPECT_FALSE(onShow("SaveFailed"));

    save(true);
    EXPECT_FALSE(onShow("SaveFailed"));
    save(false);
    EXPECT_TRUE(onShow("SaveFailed"));
}

TEST_F(NoticeTest, TheNoticeShowsOverALevelAndTheLoaderKeepsToTheStreak) {
    goHome();
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 0));
    save(false);
    EXPECT_TRUE(onShow("SaveFailed"));
    EXPECT_TRUE(game.shows("HudLayer"));

    eng::files::setWritableFolder(saves);
    ASSERT_TRUE(game.enterHome());
    save(false);
    save(false);
    EXPECT_TRUE(waitForTheNoticeToGo());
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 0));  // its loader saves again, and fails
    EXPECT_FALSE(onShow("SaveFailed"));
}

// A refused level goes back to the menus through a fade and the loading screen: the notice that tells why
// still gives the player its whole reading time once the map shows.
TEST_F(NoticeTest, TheReadingTimeStartsWhenTheScreenBehindStandsStill) {
    goHome();
    menu::showLevelRefused();
    ASSERT_TRUE(game.enterHome());
    ASSERT_TRUE(stepUntil([] { return !eng::Director::get().input().isBlocked(); }));
    game.step(4 * 60);
    EXPECT_TRUE(onShow("LevelRefused"));
    EXPECT_TRUE(stepUntil([] { return !onShow("LevelRefused"); }, 60));
}

}  // namespace
