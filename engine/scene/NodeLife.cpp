// A node's life in the running scene: entering and leaving, updates, timers and actions.
#include <algorithm>

#include "actions/Action.h"
#include "core/Log.h"
#include "input/Touch.h"
#include "scene/Director.h"
#include "scene/Node.h"

namespace eng {
namespace {

Scheduler& scheduler() {
    return Director::get().scheduler();
}

}  // namespace

// The callbacks below may add and remove nodes anywhere, so each walk is over a copy and checks again who is
// still a child.

void Node::enter() {
    if (m_running) return;
    m_paused = false;
    m_entered = false;
    // Set before onEnter, so a child added there enters at once through addChild; the walk below
    // then calls enter on it again, which returns immediately.
    m_running = true;
    if (std::ranges::any_of(m_touchListeners, &TouchListener::modal))
        Director::get().input().noteCoverChanged();
    onEnter();
    for (const auto& child : std::vector(m_children)) {
        // A callback may have taken this node out again, and then the remaining children must not
        // enter.
        if (m_running && child->m_parent == this) child->enter();
    }
}

void Node::finishEntering() {
    if (!m_running || m_entered) return;
    m_entered = true;
    onEnterFinished();
    for (const auto& child : std::vector(m_children)) {
        // No check of m_running is needed here: if this node leaves midway, its children stop
        // running too and turn the call away themselves.
        if (child->m_parent == this) child->finishEntering();
    }
}

void Node::exit() {
    if (!m_running) return;
    if (!m_touchListeners.empty()) Director::get().input().releaseClaimsOf(*this);
    // From here on a new child does not enter, and a second removal does not exit again.
    m_running = false;
    m_entered = false;
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this) child->exit();
    }
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    // Walks by index and rereads the size, so a list that changes midway leaves no invalid
    // iterator.
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->cleanUp();
}

void Node::scheduleUpdate() {
    scheduler().m_updating.add(*this);
}

void Node::unscheduleUpdate() {
    scheduler().m_updating.remove(*this);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
    m_hasTimers = true;
    scheduler().add({this, this, std::string(key), interval, false,
                     std::make_shared<Scheduler::Callback>(std::move(callback))});
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void(float)> callback) {
    m_hasTimers = true;
    scheduler().add({this, this, std::string(key), delay, true,
                     std::make_shared<Scheduler::Callback>(std::move(callback))});
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

void Node::unscheduleAll() {
    if (m_updateSlot >= 0) unscheduleUpdate();
    // unschedule leaves the flag set, so it means only that timers may exist. It spares nodes that
    // never had one a call to the scheduler.
    if (std::exchange(m_hasTimers, false)) scheduler().unscheduleAll(this);
}

Action* Node::runAction(RefPtr<Action> action) {
    if (!ENG_EXPECT(action && !action->target(), "an action runs on one node at a time")) return nullptr;
    // Listed before begin, so code that runs from there can already find the action by tag or stop
    // it.
    m_actions.push_back(action);
    scheduler().m_acting.add(*this);
    action->begin(*this);
    return action.get();
}

Action* Node::runAction(RefPtr<Action> action, int tag) {
    if (action) action->setTag(tag);
    return runAction(std::move(action));
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(m_actions, action, &RefPtr<Action>::get);
    // Also the way out for null, which is never listed, so stopping an unknown tag does nothing.
    if (found == m_actions.end()) return;
    // Holds the action through end, as the erased entry may have been the last reference. Erasing
    // first means a repeated stop from within end finds nothing.
    const RefPtr<Action> stopping = *found;
    m_actions.erase(found);
    if (m_actions.empty()) scheduler().m_acting.remove(*this);
    stopping->end();
}

void Node::stopActionByTag(int tag) {
    stopAction(actionByTag(tag));
}

// Rereads the list each time, so an action started while another ends is stopped as well.
void Node::stopAllActions() {
    while (!m_actions.empty()) stopAction(m_actions.back());
}

Action* Node::actionByTag(int tag) const {
    const auto found = std::ranges::find(m_actions, tag, &Action::tag);
    return found == m_actions.end() ? nullptr : found->get();
}

void Node::stepActions(float dt) {
    // Not re-entered, so one buffer serves every node and a frame allocates nothing.
    static std::vector<RefPtr<Action>> due;
    // The copy stays steady while steps start or stop actions; one started now gets its first step
    // in a later call.
    due = m_actions;
    for (const auto& action : due) {
        // A step may pause the node or take it out of the scene; the remaining actions then wait.
        if (!isTicking()) break;
        // The copy may still list an action that has since left this node, hence the target check.
        // A false step means it is finished.
        if (action->target() == this && !action->step(dt)) stopAction(action);
    }
    // Drops the references at once but keeps the buffer's capacity.
    due.clear();
}

}  // namespace eng
