// An installation as a player or a packager makes it, checked by the distribution's own validators.
#include "tests/platform/ShellTest.h"

namespace {

using InstallTest = ShellTest;

// Installs into a prefix inside the test's own folder and then works from there, so the paths are
// relative to the prefix. One id ties the menu entry, the metadata and the icons together, and a
// name that differs in one of them fails its check. For size 16 the PNG bytes must read
// 0000001000000010, the width and then the height. The library path starts at $ORIGIN, the
// program's own folder, so the prefix can lie anywhere. The variable is unset before the game
// runs, since it could otherwise supply the resource folder that the program must find from its
// place.
TEST_F(InstallTest, PutsTheGameInTheMenusAndFindsItsResourcesInThePrefix) {
    EXPECT_EQ(shell("", R"sh(
        ")sh" CMAKE_PROGRAM R"sh(" --install ")sh" BUILD_FOLDER R"sh(" --prefix "$PWD/prefix" >/dev/null
        cd prefix
        id=org.quorvatide.quorvatide
        desktop-file-validate share/applications/$id.desktop
        appstreamcli validate --no-net share/metainfo/$id.metainfo.xml >/dev/null
        grep -qx "Icon=$id" share/applications/$id.desktop
        grep -qx 'Exec=quorvatide' share/applications/$id.desktop
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" share/metainfo/$id.metainfo.xml
        # The levels show blood, which the rating must count.
        grep -q '<content_attribute id="violence-bloodshed">mild<' share/metainfo/$id.metainfo.xml
        for size in 16 32 48 64 128 256; do
            icon=share/icons/hicolor/${size}x$size/apps/$id.png
            # A PNG's width and height follow its signature and the header's length and name.
            [ "$(od -An -tx1 -j16 -N8 $icon | tr -d ' \n')" = "$(printf '%08x%08x' $size $size)" ]
        done
        grep -q '<svg' share/icons/hicolor/scalable/apps/$id.svg
        # The game's library is its own, beside no other, and the game finds it there.
        [ "$(cd lib && echo *)" = quorvatide ]
        [ "$(cd lib/quorvatide && echo *)" = libquorvatide.so ]
        readelf -d bin/quorvatide | grep -qF '[$ORIGIN/../lib/quorvatide]'

        unset QUORVATIDE_RESOURCES
        bin/quorvatide --help | sed 's/^ *//' | grep -qxF "$PWD/share/games/quorvatide"
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none play_until_saved bin/quorvatide
        ! grep -q missing log )sh"),
              0);
}

}  // namespace
