#include "desktop/MessageText.h"

#include <algorithm>
#include <string_view>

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
        text, [columns](const std::string& line) { return letters(line).size() <= columns; }, mostLines);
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
