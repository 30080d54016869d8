/*
 * Parses indented text into a tree of lines, each with a keyword, positional arguments and
 * key=value attributes, and reads those values as typed numbers. parseLines joins continued rows,
 * has readWords split them, and uses the indent to choose the parent. Values stay text until an
 * accessor converts them, so a malformed number is reported only when it is asked for.
 */
#include "core/Line.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"

namespace bake {
namespace {

bool isKeyCharacter(char c) {
    // The cast is needed because isalnum is undefined for negative values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

/// Takes one word off the front of the text. Quotes and braces hold spaces; the quotes are dropped.
std::string takeWord(std::string_view& text, const Line& line) {
    std::string word;
    bool quoted = false;
    int braces = 0;
    size_t i = 0;
    for (; i < text.size() && (quoted || braces > 0 || text[i] != ' '); ++i) {
        const char c = text[i];
        // A quote inside braces is an ordinary character, so expressions keep theirs. Quotes may
        // also start within a word: a" b"c is the one word "a bc".
        if (c == '"' && braces == 0) {
            quoted = !quoted;
        } else if (c == '\\' && quoted && i + 1 < text.size()) {
            // \n stands for a line feed; any other character after the backslash stands for
            // itself, which is how a quote gets into a quotation.
            word += text[++i] == 'n' ? '\n' : text[i];
        } else {
            braces += (c == '{') - (c == '}');
            word += c;
        }
    }
    if (quoted) line.fail("a quotation is not closed");
    if (braces != 0) line.fail("the braces do not match");
    text.remove_prefix(i);
    return word;
}

bool skipToWord(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // A '#' starts a comment only before a space or at the end, so a word like #fff is kept.
    return !text.empty() && text != "#" && !text.starts_with("# ");
}

void readWords(std::string_view text, Line& line) {
    if (text.front() == '<' || text.front() == '|') {
        line.keyword = text.substr(0, 1);
        // These rows are taken whole, without quotes, comments or attributes. The comparison is
        // used as an offset: 1 drops the bar, 0 keeps the '<'.
        line.args.emplace_back(text.substr(text.front() == '|'));
        return;
    }
    line.keyword = takeWord(text, line);
    while (skipToWord(text)) {
        const size_t keyLength = std::ranges::find_if_not(text, isKeyCharacter) - text.begin();
        // Only an unquoted key directly before '=' makes an attribute; a word that starts with a
        // quote or a brace is an argument even if it holds '='.
        if (keyLength > 0 && keyLength < text.size() && text[keyLength] == '=') {
            std::string key(text.substr(0, keyLength));
            text.remove_prefix(keyLength + 1);
            line.attributes.emplace_back(std::move(key), takeWord(text, line));
        } else {
            line.args.push_back(takeWord(text, line));
        }
    }
}

}  // namespace

const std::string& Line::arg(size_t index) const {
    if (index >= args.size()) fail(format("\"%s\" lacks argument %zu", keyword.c_str(), index + 1));
    return args[index];
}

double Line::number(size_t index) const {
    return toNumber(arg(index));
}

int Line::integer(size_t index) const {
    return static_cast<int>(std::lround(number(index)));
}

const std::string* Line::find(std::string_view key) const {
    // Searching from the back lets the last of several equal keys win.
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) {
        if (it->first == key) return &it->second;
    }
    return nullptr;
}

std::string Line::text(std::string_view key, std::string_view fallback) const {
    const std::string* value = find(key);
    return value ? *value : std::string(fallback);
}

double Line::number(std::string_view key, double fallback) const {
    const std::string* value = find(key);
    return value ? toNumber(*value) : fallback;
}

int Line::integer(std::string_view key, int fallback) const {
    return static_cast<int>(std::lround(number(key, fallback)));
}

bool Line::flag(std::string_view key, bool fallback) const {
    // The value has to be a number; a word such as "yes" fails.
    return number(key, fallback) != 0;
}

std::vector<double> Line::numbers(std::string_view key, std::vector<double> fallback) const {
    const std::string* value = find(key);
    if (!value) return fallback;
    std::vector<double> result;
    for (const std::string& part : split(*value, ',')) result.push_back(toNumber(part));
    // The fallback also sets how many numbers are needed; an empty one allows any count. A single
    // number is spread: "2" with a fallback of two gives 2, 2.
    if (fallback.empty() || result.size() == fallback.size()) return result;
    if (result.size() != 1) fail(format("%s needs %zu numbers", std::string(key).c_str(), fallback.size()));
    return std::vector<double>(fallback.size(), result.front());
}

double Line::toNumber(std::string_view value) const {
    const auto parsed = parseNumber(value);
    if (!parsed) fail("\"" + std::string(value) + "\" is not a number");
    return *parsed;
}

void Line::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : attributes) {
        if (std::ranges::find(keys, key) == keys.end())
            fail("\"" + keyword + "\" has no attribute \"" + key + "\"");
    }
}

Lines parseLines(std::string_view text, const std::string& file) {
    struct Level {
        size_t indent;
        Lines* lines;
    };
    Lines top;
    // A stack of the open indents, each with the list its lines go to. The pointers stay valid
    // because a list grows only after all deeper levels are popped.
    std::vector<Level> open = {{0, &top}};
    const std::vector<std::string> rows = split(text, '\n');
    for (size_t i = 0; i < rows.size(); ++i) {
        Line line;
        line.where = {file, static_cast<int>(i + 1)};
        // A row ending in a space and a backslash takes in the next one in place of the backslash.
        // The location remains that of the first row.
        std::string row = rows[i];
        while (row.ends_with(" \\") && i + 1 < rows.size()) row.replace(row.size() - 1, 1, rows[++i]);
        std::string_view words = row;
        // Blank and comment rows are skipped before the indent check, so they may be indented in
        // any way.
        if (!skipToWord(words)) continue;
        if (words.front() == '\t') line.fail("indent with spaces, not tabs");
        readWords(words, line);

        // readWords works on its own copy of the view, so words still begins at the keyword.
        const size_t indent = row.size() - words.size();
        // A deeper row becomes a child of the last line. An indented first row has no such line
        // and fails below.
        if (indent > open.back().indent && !open.back().lines->empty()) {
            open.push_back({indent, &open.back().lines->back().children});
        }
        while (indent < open.back().indent) open.pop_back();
        // After indents 0 and 4, a row at 2 pops back to 0 and matches neither.
        if (indent != open.back().indent) line.fail("the indent matches no line above");
        open.back().lines->push_back(std::move(line));
    }
    return top;
}

}  // namespace bake
