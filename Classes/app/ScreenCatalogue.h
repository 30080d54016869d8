#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/common/ScreenEntry.h"

/// Every screen that the areas list, in one table.
namespace ScreenCatalogue {

const std::vector<ScreenEntry>& all();
/// Null for an unknown name.
const ScreenEntry* find(std::string_view name);
/// Why a name that `find` does not know is refused, with the names that come near it, for someone who
/// mistyped one: `no screen is named "stagescen" (near it: StageScene)`.
std::string unknown(std::string_view name);

}  // namespace ScreenCatalogue
