#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::optional<std::string> readFile(const std::string& path);

/// Makes the folders on the way. A reader sees the old file or the new one, never a part of either.
void writeFileAtomically(const std::string& path, std::string_view bytes);

/// The files under a folder at any depth, relative to it and sorted; none if it does not exist.
std::vector<std::string> listFiles(const std::string& folder);

}  // namespace bake
