#pragma once

#include <string>
#include <vector>

#include "render/TextStyle.h"

namespace desktop {

/// `text` set in lines of at most `width` points in `style`: broken between words, and a word too long for a
/// line (a deep folder) after a '/' where it can and between letters where it must. A line feed always
/// breaks. When that makes more than `mostLines` lines, the middle ones give way to a line "...", so that
/// the start and the end of the message, where the reason is, stay.
std::vector<std::string> messageLines(const std::string& text, const eng::TextStyle& style, float width,
                                      int mostLines);

}  // namespace desktop
