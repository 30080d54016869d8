#include "core/Clock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace eng::clock {
namespace {

struct Script {
    std::mutex mutex;
    std::condition_variable changed;
    bool active = false;
    std::int64_t time = 0;
    std::int64_t lastGiven = 0;
    std::int64_t jumpedSeconds = 0;
    std::size_t threads = 0;
    std::multiset<std::int64_t> wakeTimes;

    bool isSettled() const {
        return wakeTimes.size() == threads && (threads == 0 || *wakeTimes.begin() > time);
    }
};

/// Never destroyed: detached threads sleep on it until the process ends.
Script& script() {
    static Script* const instance = new Script;
    return *instance;
}

}  // namespace

TimeOfDay now() {
    Script& s = script();
    const std::lock_guard lock(s.mutex);
    using namespace std::chrono;
    const std::int64_t time =
        s.active ? s.lastGiven = std::max(s.time, s.lastGiven + 1)
                 : duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return {time / 1'000'000 + s.jumpedSeconds, static_cast<int>(time % 1'000'000)};
}

std::tm localTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

void startThread(std::function<void()> body) {
    Script& s = script();
    const std::lock_guard lock(s.mutex);
    ++s.threads;
    std::thread([&s, body = std::move(body)] {
        body();
        const std::lock_guard ending(s.mutex);
        --s.threads;
        s.changed.notify_all();
    }).detach();
}

void sleep(std::int64_t microseconds) {
    Script& s = script();
    std::unique_lock lock(s.mutex);
    if (!s.active) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        return;
    }
    const auto wakeTime = s.wakeTimes.insert(s.time + microseconds);
    s.changed.notify_all();
    s.changed.wait(lock, [&] { return s.time >= *wakeTime; });
    s.wakeTimes.erase(wakeTime);
}

void useScript(std::int64_t seconds) {
    Script& s = script();
    const std::lock_guard lock(s.mutex);
    s.active = true;
    s.time = seconds * 1'000'000;
    s.lastGiven = s.time - 1;
}

void advance(std::int64_t microseconds) {
    Script& s = script();
    std::unique_lock lock(s.mutex);
    const std::int64_t target = s.time + microseconds;
    // Stop at every wake time on the way, so that a thread sees each of its passes at the right time.
    while (true) {
        s.changed.wait(lock, [&] { return s.isSettled(); });
        if (s.wakeTimes.empty() || *s.wakeTimes.begin() > target) break;
        s.time = *s.wakeTimes.begin();
        s.changed.notify_all();
    }
    s.time = target;
}

void jump(std::int64_t seconds) {
    Script& s = script();
    const std::lock_guard lock(s.mutex);
    s.jumpedSeconds += seconds;
}

}  // namespace eng::clock
