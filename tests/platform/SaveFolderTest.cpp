// How the desktop programs choose a save folder and keep it to one game at a time.
#include <cstdlib>

#include "platform/ShellTest.h"

namespace {

using SaveFolderTest = ShellTest;

// Starts `drive` on the folder "saves", fed through file descriptor 3 and logging to first.log, and returns
// once it holds the folder: a first start writes its record at once.
constexpr const char* kFirstGame = R"sh(
    mkfifo commands
    drive --saves saves <commands >/dev/null 2>first.log &
    first=$!
    trap 'kill -KILL $first 2>/dev/null || true' EXIT
    exec 3>commands
    until [ -e saves/quorvatide_db ]; do ((SECONDS < 120)); kill -0 $first; sleep 0.1; done
)sh";

TEST_F(SaveFolderTest, ASecondGameIsRefusedAndTheFirstGoesOnSaving) {
    EXPECT_EQ(shell("", std::string(kFirstGame) + R"sh(
        if echo state | drive --saves saves >/dev/null 2>second.log; then exit 1; fi
        grep -q 'saves: another game is playing on this save folder' second.log
        if env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=none quorvatide --saves saves 2>window.log; then
            exit 1
        fi
        grep -q 'saves: another game is playing on this save folder' window.log
        if grep -q 'cannot open a window' window.log; then exit 1; fi

        rm saves/*_db
        echo 'step 30' >&3
        exec 3>&-
        wait $first
        [ -e saves/quorvatide_db ]
        ! grep -q 'cannot write' first.log )sh"),
              0);
}

TEST_F(SaveFolderTest, AKilledGameLeavesTheFolderFree) {
    EXPECT_EQ(shell("", std::string(kFirstGame) + R"sh(
        kill -KILL $first
        wait $first || true
        echo state | drive --saves saves | grep -q '"layers":\["uiMain"\]' )sh"),
              0);
}

// A script that forgets to set its folder's variable must not play on the player's own saves.
TEST_F(SaveFolderTest, AnEmptyFolderIsRefused) {
    EXPECT_EQ(shell("", R"sh(
        export XDG_DATA_HOME=$PWD/data
        for program in quorvatide drive; do
            status=0
            $program --saves '' </dev/null 2>log || status=$?
            ((status == 2))
            grep -q -- '--saves names no folder' log
        done
        [ ! -e data ] )sh"),
              0);
}

void setOrUnset(const char* name, const char* value) {
    value ? setenv(name, value, 1) : unsetenv(name);
}

// With no usable home in the environment the folder is still the account's own: never one under "/.local",
// which every account would share.
TEST(SaveFolderChoice, IsTheAccountsOwnWithoutAHome) {
    struct Case {
        const char* home;
        const char* data;
        const char* expected;  ///< null: somewhere of the account's own
    };
    constexpr Case kCases[] = {
        {"/home/ada", "/srv/data", "/srv/data/quorvatide"},
        {"/home/ada", nullptr, "/home/ada/.local/share/quorvatide"},
        {"/home/ada", "data", "/home/ada/.local/share/quorvatide"},
        {nullptr, nullptr, nullptr},
        {"", nullptr, nullptr},
        {"/", nullptr, nullptr},
        {nullptr, "data", nullptr},
    };
    for (const Case& row : kCases) {
        setOrUnset("HOME", row.home);
        setOrUnset("XDG_DATA_HOME", row.data);
        const std::string folder = desktop::defaultSaveFolder();
        const std::string where = std::string("HOME=") + (row.home ? row.home : "(unset)") +
                                  " XDG_DATA_HOME=" + (row.data ? row.data : "(unset)");
        if (row.expected) {
            EXPECT_EQ(folder, row.expected) << where;
        } else {
            EXPECT_TRUE(folder.starts_with('/') && !folder.starts_with("/.local") &&
                        !folder.starts_with("//") && folder.ends_with("/quorvatide"))
                << where << " gives " << folder;
        }
    }
}

}  // namespace
