#pragma once

#include <vector>

#include "core/Module.h"

namespace bake {

/// Every kind of content that the tool bakes.
std::vector<Module> allModules();

}  // namespace bake
