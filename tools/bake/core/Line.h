#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Error.h"

namespace bake {

/// One line of a text source with the lines indented under it:
///
///     keyword argument "another argument" key=value key="a value"   # a comment
///       child ...
///
/// A line that ends in a backslash goes on in the next. A line that starts with '<' or '|' is verbatim: that
/// character is its keyword, and its only argument is the whole line ('<') or what follows the bar ('|').
/// Every accessor fails the bake with the line's place when the value is missing or malformed.
struct Line {
    Location where;
    std::string keyword;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Line> children;

    const std::string& arg(size_t index) const;
    double number(size_t index) const;
    int integer(size_t index) const;

    bool has(std::string_view key) const { return find(key) != nullptr; }
    /// The last value given for the key, or null.
    const std::string* find(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback = "") const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    /// True for any value but 0.
    bool flag(std::string_view key, bool fallback = false) const;
    /// A value such as "1,2,3", as long as the fallback unless that is empty. One number stands for all.
    std::vector<double> numbers(std::string_view key, std::vector<double> fallback = {}) const;

    double toNumber(std::string_view value) const;
    /// Fails on any attribute but these, to catch misspellings.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(const std::string& message) const { throw Error(where, message); }
};

/// Does the work for one line of a source, and puts that line's place on any failure that lacks one.
template <typename Work>
void blaming(const Line& line, Work work) {
    try {
        work();
    } catch (const Error&) {
        throw;
    } catch (const std::runtime_error& error) {
        line.fail(error.what());
    }
}

using Lines = std::vector<Line>;

/// Parses text as it stands. Job::source() also expands loops, templates and expressions.
Lines parseLines(std::string_view text, const std::string& file);

}  // namespace bake
