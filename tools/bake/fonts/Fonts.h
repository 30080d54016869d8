#pragma once

#include <string>
#include <string_view>

namespace bake {

/// Why a TrueType file cannot be shipped, or empty: the game sets no text in a font that is cut short.
std::string fontFault(std::string_view bytes);

}  // namespace bake
