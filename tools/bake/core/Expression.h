#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Error.h"

namespace bake {

/// Gives a variable's value, or null if there is none of that name.
using Variables = std::function<const std::string*(std::string_view name)>;

/// Replaces each {expression} in the text with its value. Expressions are described in docs/content.md.
std::string substitute(std::string_view text, const Variables& variables, const Location& where);

/// Everything is true but 0 and the empty text.
bool isTrue(std::string_view value);

}  // namespace bake
