// What the game and the driver make of their command lines, and where they look for their resources.
#include "tests/platform/ShellTest.h"

namespace {

using CommandLineTest = ShellTest;

// Each mistake is one line on standard error that names it and points to --help, and nothing starts.
TEST_F(CommandLineTest, AMistakeIsOneLineAndStatusTwo) {
    struct Case {
        const char* arguments;
        const char* line;  ///< standard error, whole
    };
    constexpr Case kCases[] = {
        {"quorvatide --bogus", "quorvatide: unknown option \"--bogus\". See quorvatide --help."},
        {"quorvatide extra", "quorvatide: unexpected argument \"extra\". See quorvatide --help."},
        {"quorvatide --open nosuch", "quorvatide: no screen is named \"nosuch\". See quorvatide --help."},
        {"quorvatide --open stagescen",
         "quorvatide: no screen is named \"stagescen\" (near it: StageScene). See quorvatide --help."},
        {"quorvatide --open Pause",
         "quorvatide: no screen is named \"Pause\" (near it: UIPause, uiPauseLayer, UIGamePauseLayer). See "
         "quorvatide --help."},
        {"quorvatide --open", "quorvatide: --open needs a screen's name. See quorvatide --help."},
        {"quorvatide --saves", "quorvatide: --saves needs a folder. See quorvatide --help."},
        {"quorvatide --saves --open uiHome", "quorvatide: --saves needs a folder. See quorvatide --help."},
        {"quorvatide --resources nowhere",
         "quorvatide: --resources \"nowhere\" is no folder. See quorvatide --help."},
        {"quorvatide --resources .",
         "quorvatide: --resources \".\" holds none of the game's resources. See quorvatide --help."},
        {"quorvatide --saves=", "quorvatide: --saves names no folder. See quorvatide --help."},
        {"quorvatide --bogus=1", "quorvatide: unknown option \"--bogus\". See quorvatide --help."},
        {"quorvatide --help=1", "quorvatide: --help takes no value. See quorvatide --help."},
        {"quorvatide --version=1", "quorvatide: --version takes no value. See quorvatide --help."},
        {"drive --saves", "drive: --saves needs a folder. See drive --help."},
        {"drive --resources nowhere", "drive: --resources \"nowhere\" is no folder. See drive --help."},
        {"drive --seed 1x",
         "drive: --seed takes a whole number from 0 to 4294967295, not \"1x\". See drive --help."},
        {"drive --time yesterday",
         "drive: --time takes a time such as 2026-01-15T10:00:00, not \"yesterday\". See drive --help."},
        {"drive --render now", "drive: unexpected argument \"now\". See drive --help."},
        {"drive --render=1", "drive: --render takes no value. See drive --help."},
        {"drive --seed=-1",
         "drive: --seed takes a whole number from 0 to 4294967295, not \"-1\". See drive --help."},
        {"drive --open uiHome", "drive: unknown option \"--open\". See drive --help."},
    };
    for (const Case& row : kCases) {
        std::ofstream(folder.path() + "/expected") << row.line << '\n';
        EXPECT_EQ(shell("", std::string("status=0\nenv SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=$PWD/data ") +
                                row.arguments +
                                " </dev/null >out 2>err || status=$?\n"
                                "((status == 2)) && cmp -s err expected && [ ! -s out ] && [ ! -e data ]"),
                  0)
            << row.arguments << " gave:\n"
            << std::ifstream(folder.path() + "/err").rdbuf();
    }
}

// Help fits a terminal of 80 columns; -h is --help, and --version names the program and its version.
TEST_F(CommandLineTest, HelpListsTheSharedOptionsAndTheVariable) {
    EXPECT_EQ(shell("", R"sh(
        [ "$(quorvatide --version)" = "quorvatide )sh" QUORVATIDE_VERSION R"sh(" ]
        [ "$(drive --version)" = "drive (quorvatide) )sh" QUORVATIDE_VERSION R"sh(" ]
        for program in quorvatide drive; do
            $program --help >help 2>err
            [ ! -s err ]
            $program -h | cmp -s - help
            wide=$(grep -v -F ")sh" +
                            desktop::ownResourceFolder() + R"sh(" help | awk 'length > 80')
            [ -z "$wide" ] || { echo "$program --help is wider than 80 columns:"; echo "$wide"; exit 1; }
            grep -q "^usage: $program \[--saves DIR\] \[--resources DIR\]" help
            grep -q 'QUORVATIDE_RESOURCES=DIR' help
            grep -q 'Without either:$' help
            sed 's/^ *//' help | grep -qxF ")sh" +
                            desktop::ownResourceFolder() + R"sh("
        done
        quorvatide --help | grep -q '^  --open NAME'
        quorvatide --help | grep -qw uiPauseLayer
        drive --help | grep -q 'level story N .*level story 2 is the third' )sh"),
              0);
}

// Help comes at once, from the script alone before the first build and from the game after it.
TEST_F(CommandLineTest, PlayHelpsBeforeItBuildsAnything) {
    EXPECT_EQ(shell("", R"sh(
        cp ")sh" PLAY_SCRIPT R"sh(" play
        ./play --open uiHome --help >help
        grep -q '^usage: ./play' help
        grep -q 'Once the game is built' help
        mkdir -p build/bin
        printf '#!/bin/sh\necho "game $*"\n' >build/bin/quorvatide
        chmod +x build/bin/quorvatide
        ./play --help | tail -1 | grep -qx 'game --help' )sh"),
              0);
}

// ./check names its presets in a line or two, for help and for one that does not exist, before it sets up
// anything; and it says in one line what it installs, with the installer's progress kept out of the log.
TEST_F(CommandLineTest, CheckNamesItsPresetsAndInstallsQuietly) {
    EXPECT_EQ(shell("", R"sh(
        ")sh" CHECK_SCRIPT R"sh(" --help >out 2>err
        (($(wc -l <out) <= 2)) && [ ! -s err ] && grep -q 'release asan tsan' out
        status=0
        ")sh" CHECK_SCRIPT R"sh(" release nosuch >out 2>err || status=$?
        ((status == 2)) && [ ! -s out ] && (($(wc -l <err) == 1))
        grep -q '"nosuch".* release asan tsan' err

        mkdir bin
        printf '#!/bin/sh\necho "Unpacking $*"\n' >bin/apt-get
        printf '#!/bin/sh\necho "not-installed"\n' >bin/dpkg-query
        printf '#!/bin/sh\nexec "$@"\n' >bin/sudo
        chmod +x bin/*
        packages="$(dirname ")sh" CHECK_SCRIPT R"sh(")/tools/packages.sh"
        PATH=$PWD/bin:$PATH bash -c "source '$packages' && install_packages xvfb evilwm" >out 2>&1
        [ "$(cat out)" = "Installing xvfb evilwm" ] || { cat out; exit 1; }

        # An ordinary user without sudo is told what is missing and how to install it. That user may reach
        # neither the checkout nor this folder, so the script and the stand-in for dpkg-query come as text, and
        # the user starts from the root folder.
        as_user=()
        ((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        status=0
        (cd / && exec "${as_user[@]}" env PATH=/nonexistent /bin/bash -c \
            "dpkg-query() { echo not-installed; }; $(cat "$packages"); install_packages xvfb evilwm") \
            >out 2>&1 || status=$?
        ((status == 1)) && grep -qx 'These Debian packages are missing: xvfb evilwm' out &&
            grep -qx '    apt-get install --no-install-recommends xvfb evilwm' out || { cat out; exit 1; } )sh"),
              0);
}

// ./check runs every preset that it is asked for, and the format check, also after one of them has failed,
// and ends by naming each that failed. Stand-ins take the place of the installer, the formatter and the
// build.
TEST_F(CommandLineTest, CheckRunsEveryPresetBeforeItFails) {
    EXPECT_EQ(shell("", R"sh(
        mkdir -p bin project/tools
        cp ")sh" CHECK_SCRIPT R"sh(" project/check
        echo 'install_packages() { :; }' >project/tools/packages.sh
        # Outside a git checkout the format check reads these folders.
        (cd project && mkdir Classes engine platform tests bench)
        # `stand_in PROGRAM ENDING`: a program that notes how it was called, then does ENDING.
        stand_in() { printf '#!/bin/sh\necho "%s $*" >>"$CALLS"\n%s\n' "$1" "$2" >bin/$1 && chmod +x bin/$1; }
        stand_in cmake ''
        stand_in clang-format 'exit 1'
        stand_in ctest 'case "$*" in *"--preset asan "*) exit 8 ;; esac'
        status=0
        PATH=$PWD/bin:$PATH CALLS=$PWD/calls project/check release asan tsan >out 2>err || status=$?
        ((status == 1)) || { echo "./check ended with $status"; cat out err; exit 1; }
        for preset in release asan tsan; do
            grep -q "^ctest --preset $preset " calls || { echo "no tests of $preset ran:"; cat calls; exit 1; }
        done
        [ "$(tail -n1 err)" = "./check: failed: format asan" ] || { cat err; exit 1; } )sh"),
              0);
}

// The sanitizer builds bake nothing and use the optimised build's resources, which they must find by
// themselves.
TEST_F(CommandLineTest, EachProgramFindsTheResourcesOfItsBuild) {
    EXPECT_EQ(shell("", R"sh(
        unset QUORVATIDE_RESOURCES
        echo state | drive | grep -q '"missing":0'
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none play_until_saved quorvatide
        ! grep -q missing log )sh"),
              0);
}

// Neither a folder that is not there nor one that a bake did not fill starts the game.
TEST_F(CommandLineTest, AVariableThatNamesNoResourcesIsRefused) {
    EXPECT_EQ(shell("", "resources='" + desktop::resourceFolder() + "'" + R"sh(
        export SDL_VIDEODRIVER=offscreen
        mkdir empty
        for folder in nowhere empty; do
            export QUORVATIDE_RESOURCES=$PWD/$folder
            status=0
            quorvatide --saves saves 2>log || status=$?
            ((status == 1))
            grep -q "$folder: the game's pictures and sounds are not there. Mend QUORVATIDE_RESOURCES" log
            [ ! -e saves ]
            if echo state | drive 2>log; then exit 1; fi
            grep -q "$folder: the game's pictures and sounds are not there" log
        done
        # The option wins over the variable, in either spelling.
        echo state | drive --resources "$resources" | grep -q '"missing":0'
        echo state | drive --resources="$resources" | grep -q '"missing":0' )sh"),
              0);
}

}  // namespace
