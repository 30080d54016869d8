/*
 * Hands the engine's reset to the test support during static initialisation.
 */
#include "core/TestReset.h"
#include "tests/support/FreshProcess.h"

namespace {
const bool fresh = startEachTestAfresh(eng::resetForTests);
}  // namespace
