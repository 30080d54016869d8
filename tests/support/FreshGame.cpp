#include "tests/support/FreshGame.h"

#include "core/TestReset.h"
#include "extension/utils/GameResetStep.h"
#include "tests/support/FreshProcess.h"

void resetGameForTests() {
    // First the scenes go, and with them the nodes that the game's statics may still be holding.
    eng::resetForTests();
    GameResetStep::runAll();
}

namespace {
const bool fresh = startEachTestAfresh(resetGameForTests);
}  // namespace
