#include "desktop/MessageText.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "render/Typesetter.h"

namespace desktop {
namespace {

constexpr std::string_view kLeftOut = "...";
/// The desktop's box sets its text in the X server's 12-point face, up to 7 pixels a letter at the usual
/// 75 dots an inch, and 15 a line; 64 letters and 24 lines fit beside its margins and button on 640 x 480.
constexpr std::size_t kBoxColumns = 64;
constexpr int kBoxLines = 24;

/// The pieces of a word that a line may end after: each folder of a path, each letter of anything else.
std::vector<std::string> breakPoints(std::string_view word) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < word.size();) {
        const std::size_t slash = word.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? word.size() : slash + 1;
        pieces.emplace_back(word.substr(start, end - start));
        start = end;
    }
    return pieces;
}

/// The letters of `piece`, each a whole UTF-8 sequence.
std::vector<std::string> letters(std::string_view piece) {
    std::vector<std::string> result;
    for (std::size_t start = 0; start < piece.size();) {
        std::size_t end = start + 1;
        while (end < piece.size() && (static_cast<unsigned char>(piece[end]) & 0xC0) == 0x80) ++end;
        result.emplace_back(piece.substr(start, end - start));
        start = end;
    }
    return result;
}

/// The code point of a whole UTF-8 sequence, such as `letters` gives.
char32_t codePoint(std::string_view letter) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(letter[i]); };
    if (letter.size() == 1 || byte(0) < 0xC0) return byte(0);
    const std::size_t length = letter.size();
    char32_t point = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) point = point << 6 | (byte(i) & 0x3F);
    return point;
}

/// Whether a fixed face sets `point` in two cells, as it does the letters of Chinese, Japanese and Korean.
bool isWide(char32_t point) {
    constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    return std::ranges::any_of(
        kWide, [point](const auto& range) { return point >= range.first && point <= range.second; });
}

/// How many cells of a fixed face `line` takes.
std::size_t columnsOf(const std::string& line) {
    std::size_t columns = 0;
    for (const std::string& letter : letters(line)) columns += isWide(codePoint(letter)) ? 2 : 1;
    return columns;
}

/// `text` set in lines that each `fits`, as messageLines says.
std::vector<std::string> linesThatFit(const std::string& text,
                                      const std::function<bool(const std::string&)>& fits, int mostLines) {
    std::vector<std::string> lines(1);
    // Adds `piece` to the last line, or starts a new one with it where it does not fit.
    const auto place = [&](const std::string& piece, const std::string& gap) {
        if (lines.back().empty() || fits(lines.back() + gap + piece)) {
            lines.back() += (lines.back().empty() ? "" : gap) + piece;
        } else {
            lines.push_back(piece);
        }
    };
    std::string_view rest = text;
    std::string gap;
    while (true) {
        const std::size_t end = std::min(rest.find_first_of(" \n"), rest.size());
        const std::string_view word = rest.substr(0, end);
        if (fits(std::string(word))) {
            place(std::string(word), gap);
        } else {
            // Too long for any line: it starts a line of its own and breaks wherever it must.
            if (!lines.back().empty()) lines.emplace_back();
            for (const std::string& piece : breakPoints(word)) {
                if (fits(piece)) {
                    place(piece, "");
                    continue;
                }
                for (const std::string& letter : letters(piece)) place(letter, "");
            }
        }
        if (end == rest.size()) break;
        gap = rest[end] == ' ' ? " " : "";
        if (rest[end] == '\n') lines.emplace_back();
        rest.remove_prefix(end + 1);
    }
    if (mostLines >= 3 && static_cast<int>(lines.size()) > mostLines) {
        const auto kept = static_cast<std::ptrdiff_t>(mostLines - 1);
        const auto head = kept / 2;
        lines.erase(lines.begin() + head, lines.end() - (kept - head));
        lines.insert(lines.begin() + head, std::string(kLeftOut));
    }
    return lines;
}

}  // namespace

std::vector<std::string> messageLines(const std::string& text, const eng::TextStyle& style, float width,
                                      int mostLines) {
    return linesThatFit(
        text, [&](const std::string& line) { return eng::typesetter::measure({line}, style).width <= width; },
        mostLines);
}

std::vector<std::string> messageLines(const std::string& text, std::size_t columns, int mostLines) {
    return linesThatFit(
        text, [columns](const std::string& line) { return columnsOf(line) <= columns; }, mostLines);
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

std::string desktopBoxText(const std::string& text) {
    return joinedLines(messageLines(text, kBoxColumns, kBoxLines));
}

std::string unsavedProgressLine(const std::string& failure, bool due) {
    return (due ? "progress not yet in place, the next start finishes it once the save folder can be "
                  "written: "
                : "progress not saved: ") +
           failure;
}

}  // namespace desktop
