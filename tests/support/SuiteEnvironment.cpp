// What CTest and a person running a suite by hand alike give its process before the first test, and what the
// programs that its tests start inherit from it.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool g_environment = [] {
    // The resources that this build baked or uses, unless whoever runs the suite names others.
    setenv("QUORVATIDE_RESOURCES", SUITE_RESOURCES, 0);
    // Mesa would keep the shaders that it compiles in the account's cache, outside the folder that the tests
    // clean up, whatever TMPDIR says.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return true;
}();

}  // namespace
