/*
 * Formats printf patterns into lines and sends them to stderr and to an optional listener.
 * Ordinary lines, errors and reports of misses go through write, which decides where a line goes.
 * fatal formats for itself, since it has to tell the listener, stderr and the handler in that
 * order before the process ends. The listeners, the handler and the set of reported misses are
 * globals shared by these functions, with no lock around them.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace eng {
namespace {

std::function<void(std::string_view)> g_listener;
std::function<void(const std::string&)> g_fatalHandler;
// Kind and quoted name together, as in picture "hero", so one name under two kinds counts as two.
std::set<std::string> g_missing;
std::function<void(std::string_view, std::string_view, std::string_view)> g_missingListener;

std::string formatList(const char* pattern, va_list arguments) {
    char buffer[256];
    // The first vsnprintf uses up its list, so the second pass needs a copy made beforehand.
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, pattern, arguments);
    std::string text;
    // The returned length leaves out the terminator: 255 characters fit the buffer, 256 do not and
    // are formatted again into a string of that size. A negative length, for a failure, leaves the
    // text empty.
    if (length >= static_cast<int>(sizeof buffer)) {
        text.resize(length);
        std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    } else if (length > 0) {
        text.assign(buffer, length);
    }
    va_end(again);
    return text;
}

/// A null prefix keeps the line off the terminal.
void write(const char* prefix, const char* pattern, va_list arguments) {
    // Tested before formatting, so a line that nobody receives costs almost nothing.
    if (!prefix && !g_listener) return;
    const std::string line = formatList(pattern, arguments);
    if (g_listener) g_listener(line);
    if (prefix) std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace

std::string quoted(std::string_view bytes) {
    std::string text = "\"";
    for (const char letter : bytes) {
        // As a signed char, 0xe9 would widen to a negative int and print as \xffffffe9; unsigned,
        // it gives \xe9.
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == '\\' || letter == '"') {
            text += '\\';
            text += letter;
        } else if (byte < 0x20 || byte > 0x7e) {
            text += format("\\x%02x", byte);
        } else {
            text += letter;
        }
    }
    return text + '"';
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    // Read once, at the first call; an empty prefix still prints, a null one does not.
    static const bool verbose = std::getenv("QUORVATIDE_VERBOSE") != nullptr;
    va_list arguments;
    va_start(arguments, pattern);
    write(verbose ? "" : nullptr, pattern, arguments);
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write("error: ", pattern, arguments);
    va_end(arguments);
}

void fatal(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string reason = formatList(pattern, arguments);
    va_end(arguments);
    if (g_listener) g_listener(reason);
    std::fprintf(stderr, "fatal: %s\n", reason.c_str());
    // _Exit need not flush stdio buffers, so that is done here for all output streams.
    std::fflush(nullptr);
    // A handler that fails in turn must not call itself again.
    if (const auto handler = std::exchange(g_fatalHandler, nullptr)) handler(reason);
    // No destructors: they would save a state that is known to be broken.
    std::_Exit(EXIT_FAILURE);
}

void setFatalHandler(std::function<void(const std::string&)> handler) {
    g_fatalHandler = std::move(handler);
}

void setLogListener(std::function<void(std::string_view)> listener) {
    g_listener = std::move(listener);
}

void reportMissing(std::string_view kind, std::string_view name) {
    reportUnreadable(kind, name, {});
}

void reportUnreadable(std::string_view kind, std::string_view name, std::string_view cause) {
    // The cause is not part of the entry, so a name already reported missing stays silent if it
    // later proves unreadable. It is entered before the listener runs, so a listener that reports
    // it again returns below.
    const auto [entry, isNew] = g_missing.insert(std::string(kind).append(" \"").append(name).append("\""));
    if (!isNew) return;
    // Without a cause it was not found at all.
    if (cause.empty()) {
        logError("missing %s", entry->c_str());
    } else {
        logError("%s cannot be read: %s", entry->c_str(), std::string(cause).c_str());
    }
    if (g_missingListener) g_missingListener(kind, name, cause);
}

void setMissingListener(std::function<void(std::string_view, std::string_view, std::string_view)> listener) {
    g_missingListener = std::move(listener);
}

int missingCount() {
    return static_cast<int>(g_missing.size());
}

void forgetMissing() {
    g_missing.clear();
}

}  // namespace eng
