#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Line.h"

namespace bake {

/// Parses the source at a path, or gives nothing if there is none.
using SourceLoader = std::function<std::optional<Lines>(const std::string& path)>;

/// Reads the sources one after the other, as if they were one, and carries out their `include`, `let`, `for`,
/// `if`, `else` and `template` lines and their {expressions}. See docs/content.md.
Lines expandSources(const std::vector<std::string>& paths, const SourceLoader& load);

}  // namespace bake
