#pragma once

#include <string>
#include <string_view>

#include "core/TextLimits.h"

class TiXmlDocument;

/// The one way into the XML parser, for property lists, maps and animations alike.
namespace eng::xml {

/// Parses `text` into `document`, unless it is larger than its kind allows or nested deeper than
/// kDeepestNesting; then the parser never sees it. Gives why the text was refused or did not parse, with its
/// line, or empty when it parsed.
std::string parse(TiXmlDocument& document, std::string_view text, TextLimit limit);

}  // namespace eng::xml
