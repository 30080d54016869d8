#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// How large a text file of one kind may be before it is parsed. A parsed tree takes some twenty times the
/// room of its text, so a file far beyond anything that is shipped is refused by its size alone.
struct TextLimit {
    const char* kind;
    std::size_t largestBytes;
};

/// Tables, sprite sheets and particles.
inline constexpr TextLimit kPropertyListLimit{"property list", 8u << 20};
/// Level maps, whose layers may be written out uncompressed.
inline constexpr TextLimit kTileMapLimit{"tile map", 16u << 20};
/// Animations and the other XML that the game walks element by element.
inline constexpr TextLimit kXmlDocumentLimit{"XML document", 4u << 20};
/// Scene files, tables and settings.
inline constexpr TextLimit kJsonLimit{"JSON document", 8u << 20};
/// Any other packaged file, fonts and animations among them: the largest picture is a few MiB, and a file far
/// beyond this is no resource of the game's.
inline constexpr TextLimit kAnyFileLimit{"packaged file", 64u << 20};

/// Elements, arrays or objects nested deeper than this are refused: the parsers, and every reader after
/// them, walk the tree by recursion, and a deep enough file would overflow the stack.
inline constexpr int kDeepestNesting = 128;

/// Why `text` is too large for its kind, or empty when it is not.
std::string sizeProblem(std::string_view text, TextLimit limit);
/// The same of a file of so many bytes, before any of them is read.
std::string sizeProblem(std::size_t bytes, TextLimit limit);

}  // namespace eng
