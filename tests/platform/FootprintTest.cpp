// A suite runs by hand as under CTest, with nothing set, and writes nothing outside its own temporary folder,
// which ./check makes and removes.
#include <filesystem>

#include "tests/platform/ShellTest.h"

namespace {

using FootprintTest = ShellTest;

/// Runs a suite as a person does, with none of what CTest sets.
constexpr const char* kByHand = R"sh(
by_hand() { env -u QUORVATIDE_RESOURCES -u MESA_SHADER_CACHE_DISABLE "$@"; }
# `suite_passes SUITE TESTS` runs those tests of the suite by hand, which must find at least one.
suite_passes() {
    by_hand "$1" --gtest_filter="$2" >run.log 2>&1 && grep -q '^\[  PASSED  \] [1-9]' run.log ||
        { echo "$1 --gtest_filter='$2', run by hand:"; tail -n 20 run.log; exit 1; }
}
)sh";

// The renderer would keep the shaders that it compiled in the account's cache, whatever TMPDIR says: neither
// the suite's own drawing nor that of the programs that it starts keeps one.
TEST_F(FootprintTest, DrawingKeepsNoShaderCache) {
    const std::string suite = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(shell("", std::string(kByHand) + "suite=" + suite + R"sh(
        export XDG_CACHE_HOME=$PWD/cache
        printf 'step 2\nshot screen.png\n' | drive >/dev/null 2>log
        [ -s screen.png ]
        suite_passes "$suite" WidgetsTest.DarknessIsDrawnWithAHoleThatFollowsItsNode
        [ ! -e cache ] || { find cache | head; exit 1; } )sh"),
              0);
}

// The suites that read the resources by their variable find those of their build by themselves.
TEST_F(FootprintTest, EachSuiteFindsTheResourcesOfItsBuildByHand) {
    EXPECT_EQ(shell("", std::string(kByHand) + R"sh(
        suite_passes engine_tests RenderTest.TextWrapsInItsBox
        suite_passes bake_tests 'BakedSounds.*' )sh"),
              0);
}

}  // namespace
