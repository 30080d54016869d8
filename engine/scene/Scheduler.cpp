/*
 * Advances one frame in a fixed order: node actions, node updates, then timers, all with the same
 * scaled time. Callbacks may add or remove nodes and timers while a list is being walked. Removal
 * therefore only blanks an entry, and the list is compacted once its walk is over. Whatever joins
 * a list during its own walk first runs on the next frame.
 */
#include "scene/Scheduler.h"

#include <algorithm>

#include "scene/Node.h"

namespace eng {
namespace {

/// Sums of 1/60 fall a hair short of round intervals.
constexpr float kTolerance = 1e-4f;

}  // namespace

// A negative slot means that the node is not in this roster. Adding it again changes nothing and
// keeps its place in the order.
void Scheduler::Roster::add(Node& node) {
    if (node.*m_slot >= 0) return;
    node.*m_slot = static_cast<int>(m_nodes.size());
    m_nodes.push_back(&node);
}

// Blanks the entry instead of erasing it, so the slots of the other nodes and the index of a
// running walk stay right.
void Scheduler::Roster::remove(Node& node) {
    if (node.*m_slot >= 0) m_nodes[std::exchange(node.*m_slot, -1)] = nullptr;
}

void Scheduler::Roster::forEachTicking(void (*call)(Node&, float), float dt) {
    // Nodes that join meanwhile start with the next frame.
    for (std::size_t i = 0, count = m_nodes.size(); i < count; ++i) {
        if (!m_nodes[i] || !m_nodes[i]->isTicking()) continue;
        const DispatchScope scope;
        // Holds the node through the call, which may drop the last other reference to it.
        const RefPtr<Node> node = m_nodes[i];
        call(*node, dt);
    }
    if (std::erase(m_nodes, nullptr) == 0) return;
    // Erasing moved the later nodes down: in A, null, C the slot of C goes from 2 to 1. With a
    // stale slot, remove() would blank another node or reach past the end.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) m_nodes[i]->*m_slot = static_cast<int>(i);
}

// Each roster uses a slot member of its own, so one node can be in both.
Scheduler::Scheduler() : m_acting(&Node::m_actionSlot), m_updating(&Node::m_updateSlot) {}

void Scheduler::schedule(const void* owner, std::string_view key, float interval, Callback callback) {
    // Without a node there is no pause to check in runTimers().
    add({owner, nullptr, std::string(key), interval, false, std::make_shared<Callback>(std::move(callback))});
}

// An owner has one timer per key. Scheduling it again replaces interval and callback in place but
// keeps the time already run: 0.7 s into the old timer, a new interval of 1 s fires after another
// 0.3 s.
void Scheduler::add(Timer timer) {
    for (Timer& running : m_timers) {
        if (running.owner != timer.owner || running.key != timer.key) continue;
        timer.elapsed = running.elapsed;
        running = std::move(timer);
        return;
    }
    m_timers.push_back(std::move(timer));
}

// A null owner marks the timer as cancelled. It no longer matches any lookup for a real owner, and
// runTimers() erases it after its walk.
void Scheduler::unschedule(const void* owner, std::string_view key) {
    for (Timer& timer : m_timers) {
        if (timer.owner == owner && timer.key == key) timer.owner = nullptr;
    }
}

void Scheduler::unscheduleAll(const void* owner) {
    for (Timer& timer : m_timers) {
        if (timer.owner == owner) timer.owner = nullptr;
    }
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const {
    return std::ranges::any_of(m_timers,
                               [&](const Timer& timer) { return timer.owner == owner && timer.key == key; });
}

void Scheduler::tick(float dt) {
    dt *= m_timeScale;
    m_acting.forEachTicking([](Node& node, float time) { node.stepActions(time); }, dt);
    m_updating.forEachTicking([](Node& node, float time) { node.update(time); }, dt);
    runTimers(dt);
}

void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) {
        // This reference is good only until the callback runs, since scheduling a timer there can
        // reallocate the list.
        Timer& timer = m_timers[i];
        // Time spent paused is not counted, so the timer goes on from where it stopped.
        if (!timer.owner || (timer.node && !timer.node->isTicking())) continue;
        timer.elapsed += dt;
        if (timer.elapsed + kTolerance < timer.interval) continue;
        // Cancelled before the call, so a callback that schedules the same key again gets a new
        // timer instead of reviving this one.
        if (timer.once) timer.owner = nullptr;
        const DispatchScope scope;
        const RefPtr<Node> node = timer.node;
        // A copy keeps the function alive even if it replaces or cancels its own timer. The
        // elapsed time is passed on and set to 0 before the call; overshoot is not carried over,
        // so an interval of 0.5 with steps of 0.3 fires at 0.6 and starts again from 0.
        const auto callback = timer.callback;
        (*callback)(std::exchange(timer.elapsed, 0));
    }
    // A callback may own a node whose destructor comes back here, so it is let go after the list is whole.
    std::vector<std::shared_ptr<Callback>> finished;
    for (Timer& timer : m_timers) {
        if (!timer.owner) finished.push_back(std::move(timer.callback));
    }
    std::erase_if(m_timers, [](const Timer& timer) { return !timer.owner; });
}

}  // namespace eng
