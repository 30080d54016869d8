#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "input/Touch.h"

namespace eng {

class Node;
class Scene;
class TextField;

/// Hands the host's touches, back key and typing to the running scene. The Director owns it.
///
/// A touch belongs to the listeners that claimed it as it began. When one of them leaves the scene, is
/// hidden, is switched off or is covered by a modal listener (TouchListener::modal), it hears the touch
/// cancelled, never ended, and hears nothing more of it; so does one that an earlier listener's handler takes
/// it from as the touch moves or ends. A listener that lets go as it claims, or that is removed, hears
/// nothing more. While input is blocked nothing hears a touch or a key, and the touches held are cancelled;
/// the back key reaches only the nodes that block.
class Input {
public:
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id);
    void touchCancel(int id);
    void cancelAllTouches();
    bool isDown(int id) const;
    /// The first finger still down that the listener holds; for a one-finger listener, the one it follows.
    std::optional<int> fingerOf(const TouchListener& listener) const;

    /// While a scene change is under way, or one of the nodes given here is in the running scene.
    bool isBlocked() const;
    /// For work that the screens must not disturb, such as building a level. The node may still listen to
    /// the back key.
    void blockWhileRunning(Node& node);
    /// Cancels what no longer belongs to its listeners. Every event does it first, and the Director after
    /// each frame's callbacks.
    void settle();
    /// A modal listener may have started or stopped covering what lies below it.
    void noteCoverChanged() { m_coverChanged = true; }
    /// For Node: the node is leaving the running scene, and its listeners let go of their touches.
    void releaseClaimsOf(const Node& node);

    /// Every listening node of the running scene hears it, topmost first; while a build blocks input, only
    /// the nodes that block.
    void pressBack();

    /// The field that receives typing, if any.
    TextField* keyboardFocus() const;
    void setKeyboardFocus(TextField* field);
    void typeText(std::string_view text);
    void deleteBackward();

private:
    struct Claim {
        WeakPtr<Node> node;
        WeakPtr<TouchListener> listener;
        /// Whether the node was shown when it claimed the touch: some listen on hidden nodes.
        bool shown = true;
        /// The listener that it was offered the touch for as an opening, if any; only ever compared.
        const TouchListener* opener = nullptr;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };
    /// A modal listener as the last walk of the scene found it.
    struct Cover {
        WeakPtr<Node> node;
        WeakPtr<TouchListener> listener;
        bool covering = false;
    };

    struct Candidate {
        RefPtr<Node> node;
        RefPtr<TouchListener> listener;
        /// The listener whose opening it is, if any.
        const TouchListener* opener = nullptr;
    };
    using Candidates = std::vector<Candidate>;

    Finger* find(int id);
    Scene* listeningScene() const;
    /// Every listener of the scene, in the order in which a new touch is offered to them.
    static Candidates listenersInOrder(Scene& scene);
    /// Brings the listeners of each listener's openings together before it, in the order that it names them.
    static void putOpeningsFirst(Candidates& candidates);
    void lift(int id, TouchPhase phase);
    /// Tells the finger's claims one by one, settling after each, and empties them.
    void deliverLast(Finger& finger, TouchPhase phase);
    /// Tells the finger's claims one by one, settling after each; what a handler took from the others is
    /// not told.
    void deliverMove(int id);
    /// Takes the claims that `lost` picks from the fingers, and tells their listeners; false when it took
    /// none.
    template <class Lost>
    bool cancelClaims(const Lost& lost);
    bool hasClaims() const;
    /// Whether a modal listener has begun covering since the last walk, as when its parent is shown.
    bool coverStarted();
    void noteCovers(const Candidates& candidates);
    /// False when nothing was covered.
    bool cancelCoveredClaims(Scene& scene);

    std::vector<Finger> m_fingers;
    /// Fingers whose end is being told: gone for new events, but their claims still answer to settle().
    std::vector<Finger*> m_lifting;
    std::vector<Cover> m_covers;
    std::vector<WeakPtr<Node>> m_blockers;
    bool m_coverChanged = false;
    WeakPtr<TextField> m_keyboardFocus;
};

}  // namespace eng
