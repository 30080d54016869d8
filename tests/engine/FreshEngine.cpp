#include "core/TestReset.h"
#include "support/FreshProcess.h"

namespace {
const bool fresh = startEachTestAfresh(eng::resetForTests);
}  // namespace
