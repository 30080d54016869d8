/*
 * Small text helpers for formatting, parsing, paths and digests. They keep no state, and GLib does
 * the formatting and hashing.
 */
#include "core/Text.h"

#include <glib.h>

#include <charconv>
#include <cmath>
#include <cstdarg>

namespace bake {
namespace {

// Takes ownership of a string that GLib allocated, which must be released with g_free.
std::string adopt(gchar* text) {
    std::string result = text;
    g_free(text);
    return result;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string result = adopt(g_strdup_vprintf(pattern, arguments));
    va_end(arguments);
    return result;
}

std::string numberText(double value) {
    std::string text = format("%.4f", value);
    // The four decimals mean the zeros removed come after the point: "100.0000" becomes "100." and
    // then "100". A tiny negative such as -0.00001 ends as "-0", which becomes "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Rejects leftovers such as "12px", as well as infinities and NaN, which from_chars accepts.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // Empty parts are kept: "a,,b" gives three, and an empty text gives one. For the last part
        // substr cuts the huge length down to what is left.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string escapeXml(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            default: result += c;
        }
    }
    return result;
}

std::string fileName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string withoutExtension(std::string_view path) {
    // If the last mark is a slash, the dot belongs to a folder: "a.b/c" has no extension and stays
    // whole.
    const size_t mark = path.find_last_of("./");
    return std::string(mark != std::string_view::npos && path[mark] == '.' ? path.substr(0, mark) : path);
}

std::string digest(std::string_view bytes) {
    return adopt(g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()),
                                             bytes.size()));
}

}  // namespace bake
