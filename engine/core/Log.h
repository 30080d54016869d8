#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Outside bytes as a log line may hold them, in quotes: "\\", "\"" and "\xNN" for all but printable ASCII.
std::string quoted(std::string_view bytes);

/// A diagnostic line; shown only when verbose (QUORVATIDE_VERBOSE in the environment).
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
/// Something went wrong and the game goes on. Name the file and the object.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);
/// Says why, and ends the process with exit code 1.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* pattern, ...);

/// Also hands the reason of a fatal stop to `handler` just before the process ends, so that a host can show
/// it to a player who has no terminal. An empty one ends that.
void setFatalHandler(std::function<void(const std::string& reason)> handler);

/// Also hands every line, shown or not, to `listener`; an empty one ends that.
void setLogListener(std::function<void(std::string_view line)> listener);

/// Logs, once for each name, that a resource, frame, animation or named node was asked for and not found.
void reportMissing(std::string_view kind, std::string_view name);
/// Logs, once for each name, that a resource is there but the system cannot read it now, and why ("Too many
/// open files"): for the game it is as missing, though nothing is wrong with the file.
void reportUnreadable(std::string_view kind, std::string_view name, std::string_view cause);
/// Also hands each thing newly reported missing or unreadable to `listener`, with its kind ("picture",
/// "sound", "file", "animation file", "node", ...), its name and, for one that cannot be read, the cause;
/// an empty one ends that.
void setMissingListener(
    std::function<void(std::string_view kind, std::string_view name, std::string_view cause)> listener);
/// How many different things have been reported missing or unreadable.
int missingCount();
/// Forgets what was reported missing; see core/TestReset.h.
void forgetMissing();

}  // namespace eng

/// A broken invariant that stops the program, in release builds too.
#define ENG_REQUIRE(condition, message) \
    ((condition) ? void() : ::eng::fatal("%s:%d: %s: %s", __FILE__, __LINE__, #condition, message))

/// A broken invariant that is only logged. Gives the condition: `if (!ENG_EXPECT(node, "no node")) return;`
#define ENG_EXPECT(condition, message) \
    ::eng::detail::expect(static_cast<bool>(condition), __FILE__, __LINE__, #condition, message)

namespace eng::detail {
inline bool expect(bool holds, const char* file, int line, const char* condition, const char* message) {
    if (!holds) logError("%s:%d: %s: %s", file, line, condition, message);
    return holds;
}
}  // namespace eng::detail
