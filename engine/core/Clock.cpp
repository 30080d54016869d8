/*
 * Keeps one Script for the process, guarded by its mutex, whose time replaces the system clock
 * once useScript() has run. Threads from startThread() are counted, and each has an entry in
 * sleepers while it sleeps in scripted time. advance() compares the two to learn when all threads
 * have done their work, then moves to the next wake time. A thread that blocks anywhere but in
 * sleep() therefore holds advance() up.
 */
#include "core/Clock.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace eng::clock {
namespace {

struct Sleeper {
    std::int64_t wakeTime;
    std::int64_t microseconds;
};

struct Script {
    std::mutex mutex;
    std::condition_variable changed;
    bool active = false;
    std::int64_t time = 0;
    std::int64_t lastGiven = 0;
    std::int64_t jumpedSeconds = 0;
    std::size_t threads = 0;
    std::list<Sleeper> sleepers;
    std::set<std::string, std::less<>> named;

    // The list must not be empty; isSettled() and advance() check that first.
    std::int64_t firstWakeTime() const { return std::ranges::min(sleepers, {}, &Sleeper::wakeTime).wakeTime; }
    // A sleeper that is due stays in the list until its thread really wakes, so equal counts alone
    // would call the script settled too early.
    bool isSettled() const { return sleepers.size() == threads && (threads == 0 || firstWakeTime() > time); }
};

Script* g_script = nullptr;

/// A forked child has none of its parent's threads, so it starts a script of its own from the same moment.
void beforeFork() {
    // Holding the lock across the fork keeps the child from copying a state that another thread is
    // halfway through changing.
    g_script->mutex.lock();
}

void afterForkInParent() {
    g_script->mutex.unlock();
}

void afterForkInChild() {
    const Script& parent = *g_script;
    // The copied script is still locked and counts threads that do not exist here. The new one has
    // no threads, sleepers or names.
    g_script = new Script;
    g_script->active = parent.active;
    g_script->time = parent.time;
    g_script->lastGiven = parent.lastGiven;
    g_script->jumpedSeconds = parent.jumpedSeconds;
}

/// Never destroyed: detached threads sleep on it until the process ends.
Script& script() {
    static const bool made = [] {
        g_script = new Script;
        pthread_atfork(beforeFork, afterForkInParent, afterForkInChild);
        return true;
    }();
    return (void)made, *g_script;
}

}  // namespace

TimeOfDay now() {
    Script& s = script();
    const std::lock_guard lock(s.mutex);
    using namespace std::chrono;
    // With the script at 5,000,000, the first call gives that and the second 5,000,001, until
    // advance() moves the time beyond the last value given.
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
    // Counted before the thread runs, so that an advance() right after this call already waits for
    // it.
    ++s.threads;
    std::thread([body = std::move(body)] {
        body();
        Script& s = script();
        const std::lock_guard ending(s.mutex);
        --s.threads;
        s.changed.notify_all();
    }).detach();
}

void startThreadOnce(std::string_view name, std::function<void()> body) {
    {
        Script& s = script();
        const std::lock_guard lock(s.mutex);
        if (!s.named.emplace(name).second) return;
    }
    // Called with the lock released, because startThread() takes the same mutex.
    startThread(std::move(body));
}

void sleep(std::int64_t microseconds) {
    Script& s = script();
    std::unique_lock lock(s.mutex);
    if (!s.active) {
        // A real sleep must not keep the lock, or it would hold up all other users of the clock.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        return;
    }
    const auto sleeper = s.sleepers.insert(s.sleepers.end(), {s.time + microseconds, microseconds});
    s.changed.notify_all();
    // The wake time is read anew at each check, since useScript() may change it during the sleep.
    s.changed.wait(lock, [&] { return s.time >= sleeper->wakeTime; });
    s.sleepers.erase(sleeper);
}

void useScript(std::int64_t seconds) {
    Script& s = script();
    const std::lock_guard lock(s.mutex);
    s.active = true;
    s.time = seconds * 1'000'000;
    s.lastGiven = s.time - 1;
    s.jumpedSeconds = 0;
    // Threads that sleep already begin their sleep again at the new time, as if they had just started.
    for (Sleeper& sleeper : s.sleepers) sleeper.wakeTime = s.time + sleeper.microseconds;
    s.changed.notify_all();
}

// Must not be called from a thread of startThread(), which would wait for itself to sleep. With
// one thread that sleeps 2 seconds at a time from now, advancing by 5 seconds stops at 2 and 4,
// then ends at 5. A wake time equal to the target is still served.
void advance(std::int64_t microseconds) {
    Script& s = script();
    std::unique_lock lock(s.mutex);
    const std::int64_t target = s.time + microseconds;
    // Stop at every wake time on the way, so that a thread sees each of its passes at the right time.
    while (true) {
        s.changed.wait(lock, [&] { return s.isSettled(); });
        if (s.sleepers.empty() || s.firstWakeTime() > target) break;
        s.time = s.firstWakeTime();
        s.changed.notify_all();
    }
    // Nobody needs to be notified, as the remaining sleepers are due only after the target.
    s.time = target;
}

void jump(std::int64_t seconds) {
    Script& s = script();
    const std::lock_guard lock(s.mutex);
    s.jumpedSeconds += seconds;
}

}  // namespace eng::clock
