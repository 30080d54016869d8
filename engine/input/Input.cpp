#include "input/Input.h"

#include <algorithm>
#include <functional>

#include "scene/Director.h"
#include "widgets/TextField.h"

namespace eng {
namespace {

/// Visits the whole subtree, hidden nodes too, in the reverse of the order in which it is drawn.
template <class Visit>
void topmostFirst(Node& node, const Visit& visit) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->depth() >= 0; ++child) topmostFirst(**child, visit);
    visit(node);
    for (; child != children.rend(); ++child) topmostFirst(**child, visit);
}

bool isRunning(const WeakPtr<Node>& node) {
    return node.get() && node.get()->isRunning();
}

bool covers(const Node& node, const TouchListener& listener) {
    return listener.modal && listener.enabled && node.isRunning() &&
           (!node.parent() || node.parent()->isShown());
}

}  // namespace

Input::Candidates Input::listenersInOrder(Scene& scene) {
    Candidates candidates;
    topmostFirst(scene, [&](Node& node) {
        for (const auto& listener : node.m_touchListeners) candidates.emplace_back(&node, listener);
    });
    std::ranges::stable_sort(candidates, {},
                             [](const auto& candidate) { return candidate.second->priority; });
    return candidates;
}

/// Null while input is blocked.
Scene* Input::listeningScene() const {
    Scene* scene = isBlocked() ? nullptr : Director::get().runningScene();
    if (scene) scene->sortSubtree();
    return scene;
}

bool Input::isBlocked() const {
    return Director::get().isChangingScene() || std::ranges::any_of(m_blockers, isRunning);
}

void Input::blockWhileRunning(Node& node) {
    std::erase_if(m_blockers, std::not_fn(isRunning));
    m_blockers.emplace_back(&node);
    settle();
}

template <class Lost>
void Input::cancelClaims(const Lost& lost) {
    // The handlers may add and end touches, so the claims are taken first and told afterwards.
    std::vector<std::pair<Touch, Claim>> cancelled;
    for (Finger& finger : m_fingers) {
        std::erase_if(finger.claims, [&](const Claim& claim) {
            if (!lost(claim)) return false;
            cancelled.emplace_back(finger.touch, claim);
            return true;
        });
    }
    if (cancelled.empty()) return;
    const DispatchScope scope;
    for (const auto& [touch, claim] : cancelled) {
        const RefPtr<TouchListener> listener = claim.listener.get();
        if (claim.node.get() && listener && listener->onCancelled) listener->onCancelled(touch);
    }
}

void Input::settle() {
    const bool claimed =
        std::ranges::any_of(m_fingers, [](const Finger& finger) { return !finger.claims.empty(); });
    const bool coverChanged = std::exchange(m_coverChanged, false);
    if (!claimed) return;
    if (isBlocked()) return cancelClaims([](const Claim&) { return true; });
    cancelClaims([](const Claim& claim) {
        const Node* node = claim.node.get();
        return !node || !node->isRunning() || (claim.shown && !node->isShown());
    });
    if (Scene* scene = Director::get().runningScene(); coverChanged && scene) cancelCoveredClaims(*scene);
}

void Input::cancelCoveredClaims(Scene& scene) {
    scene.sortSubtree();
    std::vector<const TouchListener*> covered;
    bool below = false;
    for (const auto& [node, listener] : listenersInOrder(scene)) {
        if (below) {
            covered.push_back(listener.get());
        } else {
            below = covers(*node, *listener);
        }
    }
    if (covered.empty()) return;
    cancelClaims([&](const Claim& claim) { return std::ranges::count(covered, claim.listener.get()) > 0; });
}

void Input::releaseClaimsOf(const Node& node) {
    cancelClaims([&](const Claim& claim) { return claim.node.get() == &node; });
}

Input::Finger* Input::find(int id) {
    const auto found =
        std::ranges::find_if(m_fingers, [id](const Finger& finger) { return finger.touch.id == id; });
    return found == m_fingers.end() ? nullptr : &*found;
}

bool Input::isDown(int id) const {
    return std::ranges::any_of(m_fingers, [id](const Finger& finger) { return finger.touch.id == id; });
}

void Input::touchDown(int id, Vec2 location) {
    touchCancel(id);
    const Touch touch{id, location, location, location};
    m_fingers.push_back({touch, {}});
    Scene* scene = listeningScene();
    if (!scene) return;

    const DispatchScope scope;
    bool exclusiveTaken = false;
    for (const auto& [node, listener] : listenersInOrder(*scene)) {
        if (!node->isRunning() || !listener->enabled || (listener->exclusive && exclusiveTaken)) continue;
        const auto began = listener->onBegan;
        if (!began || !began(touch)) continue;
        if (Finger* finger = find(id)) finger->claims.push_back({node, listener, node->isShown()});
        if (listener->swallows || isBlocked()) break;
        exclusiveTaken |= listener->exclusive;
    }
    // What began may have opened a popup over the others, or closed their screen.
    settle();
}

void Input::touchMove(int id, Vec2 location) {
    settle();
    Finger* finger = find(id);
    if (!finger || finger->touch.location == location) return;
    finger->touch.previousLocation = std::exchange(finger->touch.location, location);
    deliver(Finger(*finger), TouchPhase::Moved);
}

void Input::touchUp(int id) {
    lift(id, TouchPhase::Ended);
}

void Input::touchCancel(int id) {
    lift(id, TouchPhase::Cancelled);
}

void Input::cancelAllTouches() {
    while (!m_fingers.empty()) touchCancel(m_fingers.back().touch.id);
}

void Input::lift(int id, TouchPhase phase) {
    settle();
    Finger* finger = find(id);
    if (!finger) return;
    const Finger lifted = std::move(*finger);
    m_fingers.erase(m_fingers.begin() + (finger - m_fingers.data()));
    deliver(lifted, phase);
}

void Input::deliver(const Finger& finger, TouchPhase phase) {
    const DispatchScope scope;
    for (const Claim& claim : finger.claims) {
        const RefPtr<Node> node = claim.node.get();
        const RefPtr<TouchListener> listener = claim.listener.get();
        if (!node || !listener || !node->isRunning() || !listener->enabled) continue;
        const auto handler = phase == TouchPhase::Moved   ? listener->onMoved
                             : phase == TouchPhase::Ended ? listener->onEnded
                                                          : listener->onCancelled;
        if (handler) handler(finger.touch);
        if (!listener->swallows) continue;
        if (phase == TouchPhase::Moved) return;
        // Those below must not act on a swallowed end, but they have to let go of the finger.
        phase = TouchPhase::Cancelled;
    }
}

void Input::pressBack() {
    Scene* scene = listeningScene();
    if (!scene) return;
    const DispatchScope scope;
    std::vector<RefPtr<Node>> listening;
    topmostFirst(*scene, [&](Node& node) {
        if (node.m_backKeyHandler) listening.emplace_back(&node);
    });
    for (const auto& node : listening) {
        if (const auto handler = node->m_backKeyHandler; handler && node->isRunning()) handler();
    }
}

TextField* Input::keyboardFocus() const {
    return m_keyboardFocus.get();
}

void Input::setKeyboardFocus(TextField* field) {
    m_keyboardFocus = field;
}

void Input::typeText(std::string_view text) {
    if (isBlocked()) return;
    const DispatchScope scope;
    if (TextField* field = keyboardFocus()) field->insertText(text);
}

void Input::deleteBackward() {
    if (isBlocked()) return;
    const DispatchScope scope;
    if (TextField* field = keyboardFocus()) field->deleteBackward();
}

}  // namespace eng
