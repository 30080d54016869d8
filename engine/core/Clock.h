#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string_view>

/// The time of day and sleeping, real or scripted. Safe on any thread.
namespace eng::clock {

struct TimeOfDay {
    std::int64_t seconds = 0;  ///< since 1970
    int microseconds = 0;

    std::int64_t inMicroseconds() const { return seconds * 1'000'000 + microseconds; }
    std::int64_t inMilliseconds() const { return inMicroseconds() / 1000; }
};

TimeOfDay now();
std::tm localTime(std::int64_t seconds);
inline std::tm localTime() {
    return localTime(now().seconds);
}

/// Starts a detached thread. In a scripted run it keeps step with the script through sleep().
void startThread(std::function<void()> body);
/// The same, unless a thread of that name was started in this process before. A forked child has none of its
/// parent's threads, and so starts its own.
void startThreadOnce(std::string_view name, std::function<void()> body);
/// For threads of startThread().
void sleep(std::int64_t microseconds);

/// From now on time stands at `seconds` and moves by advance() alone, apart from a microsecond for each
/// now(), which never gives the same value twice. Earlier jumps are forgotten, and the threads that sleep
/// start their sleep again.
void useScript(std::int64_t seconds);
/// Returns once every thread has done what was due and sleeps again.
void advance(std::int64_t microseconds);
/// Sets the scripted time of day forward or back, as a player may. Sleeping threads do not notice.
void jump(std::int64_t seconds);

}  // namespace eng::clock
