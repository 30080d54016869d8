#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/TextStyle.h"
#include "render/Texture.h"

/// Breaks, measures and paints TrueType text. With a font that cannot be loaded, text has no size.
namespace eng::typesetter {

/// Breaks at line feeds, and between words where the style's box has a width.
std::vector<std::string> wrap(std::string_view text, const TextStyle& style);
/// In points, without outline and shadow.
Size measure(const std::vector<std::string>& lines, const TextStyle& style);
/// The text with an equal margin all round for its outline and shadow.
Image paint(const std::vector<std::string>& lines, const TextStyle& style);

}  // namespace eng::typesetter
