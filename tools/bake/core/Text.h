#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The shortest decimal text of a number rounded to four places: "3", "0.25".
std::string numberText(double value);
/// The number that the whole of the text spells, if it does.
std::optional<double> parseNumber(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);
std::string escapeXml(std::string_view text);

/// "anim/boy.dat" gives "boy.dat".
std::string fileName(std::string_view path);
/// "anim/boy.dat" gives "anim/boy".
std::string withoutExtension(std::string_view path);

/// SHA-1 in hexadecimal.
std::string digest(std::string_view bytes);

}  // namespace bake
