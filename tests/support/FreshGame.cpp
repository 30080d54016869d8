#include "app/GameApp.h"
#include "support/FreshProcess.h"

namespace {
const bool fresh = startEachTestAfresh(resetGameForTests);
}  // namespace
