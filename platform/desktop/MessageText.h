#pragma once

#include <cstddef>
#include <functional>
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
/// The same, for a box that sets the text in a face this program cannot measure (the desktop's own): lines of
/// at most `columns` cells of a fixed face, where a letter of Chinese, Japanese or Korean takes two.
std::vector<std::string> messageLines(const std::string& text, std::size_t columns, int mostLines);
/// `lines` joined by line feeds.
std::string joinedLines(const std::vector<std::string>& lines);
/// `text` for the desktop's message box, which breaks a line only at a line feed and cuts what goes beyond
/// the display: on lines that fit across the smallest display a desktop has, in the face it sets them in,
/// and few enough for its height.
std::string desktopBoxText(const std::string& text);
/// What the terminal says of a save at quit that failed for `failure`: that the progress is not saved, or,
/// when its renames are `due`, that it is not yet in place and the next start finishes it.
std::string unsavedProgressLine(const std::string& failure, bool due);

}  // namespace desktop
