/*
 * Runs the scene stack in two phases. A request only edits the stack and marks a change as due;
 * the next step that is not stopped applies it after the updates, so a scene is not swapped while
 * its own updates run. The running scene is held apart from the stack, which lets the two differ
 * in between. With a transition, the outgoing scene stays alive beside the incoming one until the
 * transition ends.
 */
#include "scene/Director.h"

#include <algorithm>

#include "core/Log.h"
#include "core/TestReset.h"
#include "scene/Transition.h"

namespace eng {
namespace {

constexpr const char* kChangeUnderWay = "a scene change is under way; no other can begin before its end";

}  // namespace

Director& Director::get() {
    // Never destroyed: nodes held by statics unschedule themselves after main() has returned.
    static Director* const instance = new Director;
    static const ResetStep forgettable([] {
        instance->shutDown();
        // A default-made Director supplies the starting values, so the header stays the one place
        // that sets them. The instance itself is kept, and references to it remain valid.
        const Director fresh;
        instance->m_viewName = fresh.m_viewName;
        instance->m_designSize = fresh.m_designSize;
        instance->m_frameInterval = fresh.m_frameInterval;
        instance->m_depthTest = fresh.m_depthTest;
        instance->m_paused = fresh.m_paused;
        instance->m_framesStopped = fresh.m_framesStopped;
        instance->m_ended = fresh.m_ended;
        instance->m_scheduler.setTimeScale(1);
    });
    return *instance;
}

bool Director::replaceScene(RefPtr<Scene> scene) {
    return requestChange(std::move(scene), false);
}

bool Director::pushScene(RefPtr<Scene> scene) {
    return requestChange(std::move(scene), true);
}

bool Director::requestChange(RefPtr<Scene> scene, bool push) {
    // Held by its own reference, because the next line overwrites the one that `scene` had. The
    // stack receives the destination, not the transition.
    const RefPtr<Transition> transition = dynamic_cast<Transition*>(scene.get());
    if (transition) scene = transition->destination();
    if (!ENG_EXPECT(scene, "there is no scene to change to")) return false;
    // Both checks come before the stack is touched, so a refused request leaves everything as it
    // was.
    if (!ENG_EXPECT(canChangeScene(), kChangeUnderWay)) return false;
    if (!push && !m_stack.empty()) {
        DispatchScope::keep(m_stack.back());
        m_stack.pop_back();
    }
    m_stack.push_back(std::move(scene));
    // Assigned even when null, so that a transition from an earlier request, possible before the
    // first scene runs, does not carry over.
    m_nextTransition = transition;
    m_changeDue = true;
    return true;
}

void Director::popScene() {
    if (!ENG_EXPECT(!isChangingScene(), kChangeUnderWay)) return;
    // The last scene stays on the stack and keeps running; only the end flag is set.
    if (m_stack.size() <= 1) return end();
    m_stack.pop_back();
    m_nextTransition.reset();
    m_changeDue = true;
}

void Director::step() {
    if (m_framesStopped) return;
    // A pause holds the updates and the transition, but a due change is still applied below. A
    // change asked for during the tick takes effect in this same step.
    if (!m_paused) {
        m_scheduler.tick(m_frameInterval);
        if (m_transition && !m_transition->advance(m_frameInterval)) finishTransition();
    }
    if (m_changeDue) applyChange();
    if (m_running) m_running->sortSubtree();
    if (m_overlay) m_overlay->sortSubtree();
    m_input.settle();
}

Node& Director::overlay() {
    if (!m_overlay) {
        // Entered by hand at first use, since no scene change will do it.
        m_overlay = make<Node>();
        m_overlay->enter();
        m_overlay->finishEntering();
    }
    return *m_overlay;
}

void Director::applyChange() {
    if (m_transition) finishTransition();
    // Cleared before any scene callback runs, so that a scene entered without a transition can
    // already ask for the next change, which then waits for the next step.
    m_changeDue = false;
    RefPtr<Transition> transition = std::exchange(m_nextTransition, nullptr);
    // Replacing the running scene with itself ends here, without exit or entry, and its transition
    // is dropped.
    if (m_running == m_stack.back()) return;
    m_input.cancelAllTouches();
    m_outgoing = std::exchange(m_running, m_stack.back());
    m_transition = std::move(transition);
    // Without a transition the old scene exits before the new one enters. With one, it lives on as
    // `m_outgoing`, and finishEntering waits for finishTransition.
    if (!m_transition) retire(std::exchange(m_outgoing, nullptr));
    const DispatchScope scope;
    m_running->enter();
    if (!m_transition) m_running->finishEntering();
}

void Director::finishTransition() {
    // Reset first, so that the callbacks below no longer count as being inside a change.
    m_transition.reset();
    retire(std::exchange(m_outgoing, nullptr));
    const DispatchScope scope;
    m_running->finishEntering();
}

void Director::retire(RefPtr<Scene> scene) {
    if (!scene) return;
    const DispatchScope scope;
    scene->exit();
    // A scene still on the stack was merely covered and will enter again, so it keeps its state. A
    // popped or replaced one is cleaned up.
    if (std::ranges::find(m_stack, scene) == m_stack.end()) scene->cleanUp();
    DispatchScope::keep(std::move(scene));
}

void Director::render(Renderer& renderer) {
    if (m_transition) {
        m_transition->present(renderer, m_outgoing);
    } else if (m_running) {
        m_running->render(renderer, {});
    }
    if (m_overlay) m_overlay->render(renderer, {});
}

void Director::shutDown() {
    m_input.cancelAllTouches();
    m_transition.reset();
    retire(std::exchange(m_outgoing, nullptr));
    // The stack is emptied before the loop, so retire finds none of the scenes on it and cleans up
    // each one. The running scene is left for last.
    for (auto& scene : std::exchange(m_stack, {})) {
        if (scene != m_running) retire(std::move(scene));
    }
    retire(std::exchange(m_running, nullptr));
    if (const RefPtr<Node> overlay = std::exchange(m_overlay, nullptr)) {
        const DispatchScope scope;
        overlay->exit();
        overlay->cleanUp();
        DispatchScope::keep(overlay);
    }
    // An onExit may have asked for another scene.
    m_stack.clear();
    m_nextTransition.reset();
    m_changeDue = false;
}

}  // namespace eng
