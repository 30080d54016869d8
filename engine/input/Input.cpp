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

/// Whether a listener's node is where a touch can reach it; a modal one then covers, and one with openings
/// lets touches through.
bool isOpen(const Node& node, const TouchListener& listener) {
    return listener.enabled && node.isRunning() && (!node.parent() || node.parent()->isShown());
}

bool covers(const Node& node, const TouchListener& listener) {
    return listener.modal && isOpen(node, listener);
}

/// What a listener that swallows a touch leaves to those after it: nothing, but that the other openings of
/// the same listener share the touch, as a dialog's overlapping buttons do.
class Swallow {
public:
    /// After the handler of one that heard the touch, since swallowing is read anew.
    void note(const TouchListener& listener, const TouchListener* opener) {
        if (m_swallowed || !listener.swallows) return;
        m_swallowed = true;
        m_opener = opener;
    }
    bool keepsFrom(const TouchListener* opener) const {
        return m_swallowed && (!opener || opener != m_opener);
    }

private:
    bool m_swallowed = false;
    const TouchListener* m_opener = nullptr;
};

}  // namespace

Input::Candidates Input::listenersInOrder(Scene& scene) {
    Candidates candidates;
    topmostFirst(scene, [&](Node& node) {
        for (const auto& listener : node.m_touchListeners) candidates.push_back({&node, listener});
    });
    std::ranges::stable_sort(candidates, {},
                             [](const Candidate& candidate) { return candidate.listener->priority; });
    putOpeningsFirst(candidates);
    return candidates;
}

void Input::putOpeningsFirst(Candidates& candidates) {
    for (std::size_t at = 0; at < candidates.size(); ++at) {
        const RefPtr<Node> node = candidates[at].node;
        const RefPtr<TouchListener> listener = candidates[at].listener;
        if (listener->openings.empty() || !isOpen(*node, *listener)) continue;
        const auto named = [&](const Candidate& candidate) {
            return std::ranges::find_if(
                       listener->openings,
                       [&](const WeakPtr<Node>& opening) { return opening.get() == candidate.node.get(); }) -
                   listener->openings.begin();
        };
        // One that an earlier listener lets the touch through to stays that one's.
        const auto isOpening = [&](const Candidate& candidate) {
            return candidate.listener != listener && !candidate.opener &&
                   named(candidate) < std::ssize(listener->openings);
        };
        // Openings drawn over the listener, as a dialog's own buttons are, come before it already, and the
        // others after it. All come together where the first of them stands, in the order that the listener
        // names them, each node's own listeners in their usual order; but one drawn over a popup that covers
        // the listener stays where it is, and the others do not join it there.
        const auto self = candidates.begin() + static_cast<std::ptrdiff_t>(at);
        auto from = self;
        while (from != candidates.begin() && !covers(*std::prev(from)->node, *std::prev(from)->listener))
            --from;
        from = std::find_if(from, self, isOpening);
        const auto opened = std::ranges::stable_partition(from, candidates.end(), std::not_fn(isOpening));
        std::ranges::stable_sort(opened, {}, named);
        for (Candidate& candidate : opened) candidate.opener = listener.get();
        std::rotate(from, opened.begin(), opened.end());
        at = static_cast<std::size_t>(std::ranges::find(candidates, listener, &Candidate::listener) -
                                      candidates.begin());
    }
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
bool Input::cancelClaims(const Lost& lost) {
    // The handlers may add and end touches, so the claims are taken first and told afterwards.
    std::vector<std::pair<Touch, Claim>> cancelled;
    const auto take = [&](Finger& finger) {
        std::erase_if(finger.claims, [&](const Claim& claim) {
            if (!lost(claim)) return false;
            cancelled.emplace_back(finger.touch, claim);
            return true;
        });
    };
    for (Finger& finger : m_fingers) take(finger);
    for (Finger* finger : m_lifting) take(*finger);
    if (cancelled.empty()) return false;
    const DispatchScope scope;
    for (const auto& [touch, claim] : cancelled) {
        const RefPtr<Node> node = claim.node.get();
        const RefPtr<TouchListener> listener = claim.listener.get();
        if (!node || !listener || !listener->onCancelled) continue;
        // A listener that its node has removed was let go of on purpose.
        if (std::ranges::find(node->m_touchListeners, listener) == node->m_touchListeners.end()) continue;
        listener->onCancelled(touch);
    }
    return true;
}

bool Input::hasClaims() const {
    const auto claimed = [](const Finger& finger) { return !finger.claims.empty(); };
    return std::ranges::any_of(m_fingers, claimed) ||
           std::ranges::any_of(m_lifting, [&](const Finger* finger) { return claimed(*finger); });
}

void Input::settle() {
    // A cancelled listener's handler may close, hide, switch off or cover others in turn, and they are
    // settled too before anything more is told.
    for (bool cancelled = true; cancelled;) {
        const bool coverChanged = std::exchange(m_coverChanged, false);
        if (!hasClaims()) return;
        if (isBlocked()) {
            cancelled = cancelClaims([](const Claim&) { return true; });
            continue;
        }
        cancelled = cancelClaims([](const Claim& claim) {
            const Node* node = claim.node.get();
            const TouchListener* listener = claim.listener.get();
            return !node || !listener || !node->isRunning() || !listener->enabled ||
                   (claim.shown && !node->isShown());
        });
        Scene* scene = Director::get().runningScene();
        if (scene && (coverStarted() || coverChanged)) cancelled |= cancelCoveredClaims(*scene);
    }
}

bool Input::coverStarted() {
    bool started = false;
    for (Cover& cover : m_covers) {
        const Node* node = cover.node.get();
        const TouchListener* listener = cover.listener.get();
        const bool covering = node && listener && covers(*node, *listener);
        started |= covering && !std::exchange(cover.covering, covering);
    }
    return started;
}

/// A popup can start covering without entering, when its parent is shown or it is switched on; the walks
/// that the touches make anyway keep a list of the modal listeners to look at.
void Input::noteCovers(const Candidates& candidates) {
    m_covers.clear();
    for (const auto& [node, listener, opener] : candidates) {
        if (listener->modal) m_covers.push_back({node, listener, covers(*node, *listener)});
    }
}

bool Input::cancelCoveredClaims(Scene& scene) {
    scene.sortSubtree();
    const Candidates candidates = listenersInOrder(scene);
    noteCovers(candidates);
    std::vector<const TouchListener*> covered;
    bool below = false;
    for (const auto& [node, listener, opener] : candidates) {
        if (below) {
            covered.push_back(listener.get());
        } else {
            below = covers(*node, *listener);
        }
    }
    if (covered.empty()) return false;
    return cancelClaims(
        [&](const Claim& claim) { return std::ranges::count(covered, claim.listener.get()) > 0; });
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

std::optional<int> Input::fingerOf(const TouchListener& listener) const {
    const auto held = std::ranges::find_if(m_fingers, [&](const Finger& finger) {
        return std::ranges::any_of(finger.claims,
                                   [&](const Claim& claim) { return claim.listener.get() == &listener; });
    });
    if (held == m_fingers.end()) return std::nullopt;
    return held->touch.id;
}

void Input::touchDown(int id, Vec2 location) {
    touchCancel(id);
    const Touch touch{id, location, location, location};
    m_fingers.push_back({touch, {}});
    Scene* scene = listeningScene();
    if (!scene) return;

    const DispatchScope scope;
    const Candidates candidates = listenersInOrder(*scene);
    noteCovers(candidates);
    bool exclusiveTaken = false;
    Swallow swallow;
    for (const auto& [node, listener, opener] : candidates) {
        if (swallow.keepsFrom(opener)) break;
        if (!node->isRunning() || !listener->enabled || (listener->exclusive && exclusiveTaken)) continue;
        if (listener->oneFinger && fingerOf(*listener)) continue;
        const auto began = listener->onBegan;
        if (!began || !began(touch)) continue;
        // One that closed its layer or switched itself off as it claimed has let go of the touch already.
        Finger* finger = find(id);
        if (finger && node->isRunning() && listener->enabled)
            finger->claims.push_back({node, listener, node->isShown(), opener});
        if (isBlocked()) break;
        swallow.note(*listener, opener);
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
    deliverMove(id);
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
    Finger* found = find(id);
    if (!found) return;
    Finger lifted = std::move(*found);
    m_fingers.erase(m_fingers.begin() + (found - m_fingers.data()));
    m_lifting.push_back(&lifted);
    deliverLast(lifted, phase);
    std::erase(m_lifting, &lifted);
}

void Input::deliverLast(Finger& finger, TouchPhase phase) {
    const DispatchScope scope;
    Swallow swallow;
    while (!finger.claims.empty()) {
        const Claim claim = finger.claims.front();
        finger.claims.erase(finger.claims.begin());
        const RefPtr<TouchListener> listener = claim.listener.get();
        if (!claim.node.get() || !listener) continue;
        // Those below must not act on a swallowed end, but they have to let go of the finger.
        const bool ends = phase == TouchPhase::Ended && !swallow.keepsFrom(claim.opener);
        const auto handler = ends ? listener->onEnded : listener->onCancelled;
        if (handler) handler(finger.touch);
        swallow.note(*listener, claim.opener);
        // What the handler closed, hid, switched off or covered among the others hears the touch cancelled.
        settle();
    }
}

void Input::deliverMove(int id) {
    const DispatchScope scope;
    const Finger* finger = find(id);
    if (!finger) return;
    const Touch touch = finger->touch;
    const std::vector<Claim> claims = finger->claims;
    Swallow swallow;
    for (const Claim& claim : claims) {
        if (swallow.keepsFrom(claim.opener)) return;
        // What an earlier handler closed, hid, switched off or covered has heard the touch cancelled instead,
        // and a handler may have ended the finger.
        finger = find(id);
        if (!finger) return;
        const RefPtr<TouchListener> listener = claim.listener.get();
        const auto held = [&](const Claim& each) { return each.listener.get() == listener.get(); };
        if (!claim.node.get() || !listener || std::ranges::none_of(finger->claims, held)) continue;
        if (const auto handler = listener->onMoved) handler(touch);
        swallow.note(*listener, claim.opener);
        settle();
    }
}

void Input::pressBack() {
    Director& director = Director::get();
    Scene* scene = director.runningScene();
    if (!scene || director.isChangingScene()) return;
    const DispatchScope scope;
    std::vector<RefPtr<Node>> listening;
    const auto collect = [&](Node& node) {
        if (node.m_backKeyHandler) listening.emplace_back(&node);
    };
    std::vector<RefPtr<Node>> blockers;
    for (const auto& blocker : m_blockers) {
        if (isRunning(blocker)) blockers.emplace_back(blocker.get());
    }
    if (blockers.empty()) {
        scene->sortSubtree();
        topmostFirst(*scene, collect);
    }
    for (const auto& blocker : blockers) topmostFirst(*blocker, collect);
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
