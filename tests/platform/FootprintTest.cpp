// The suite writes nothing outside its own temporary folder, which ./check makes and removes.
#include "tests/platform/ShellTest.h"

namespace {

using FootprintTest = ShellTest;

// The renderer would keep the shaders that it compiled in the account's cache, whatever TMPDIR says: the
// tests' environment turns that cache off.
TEST_F(FootprintTest, DrawingKeepsNoShaderCache) {
    EXPECT_EQ(shell("", R"sh(
        export XDG_CACHE_HOME=$PWD/cache
        printf 'step 2\nshot screen.png\n' | drive >/dev/null 2>log
        [ -s screen.png ]
        [ ! -e cache ] || { find cache | head; exit 1; } )sh"),
              0);
}

}  // namespace
