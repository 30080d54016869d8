#pragma once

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
/// A touch belongs to the listeners that claimed it as it began. When one of them leaves the scene, is hidden
/// or is covered by a modal listener (TouchListener::modal), it hears the touch cancelled, never ended, and
/// hears nothing more of it. While input is blocked nothing hears a touch, a key or the back key, and the
/// touches held are cancelled.
class Input {
public:
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id);
    void touchCancel(int id);
    void cancelAllTouches();
    bool isDown(int id) const;

    /// While a scene change is under way, or one of the nodes given here is in the running scene.
    bool isBlocked() const;
    /// For work that the screens must not disturb, such as building a level.
    void blockWhileRunning(Node& node);
    /// Cancels what no longer belongs to its listeners. Every event does it first, and the Director after
    /// each frame's callbacks.
    void settle();
    /// A modal listener may have started or stopped covering what lies below it.
    void noteCoverChanged() { m_coverChanged = true; }
    /// For Node: the node is leaving the running scene, and its listeners let go of their touches.
    void releaseClaimsOf(const Node& node);

    /// Every listening node of the running scene hears it, topmost first.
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
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    using Candidates = std::vector<std::pair<RefPtr<Node>, RefPtr<TouchListener>>>;

    Finger* find(int id);
    Scene* listeningScene() const;
    /// Every listener of the scene, in the order in which a new touch is offered to them.
    static Candidates listenersInOrder(Scene& scene);
    void lift(int id, TouchPhase phase);
    static void deliver(const Finger& finger, TouchPhase phase);
    /// Takes the claims that `lost` picks from the fingers, and tells their listeners.
    template <class Lost>
    void cancelClaims(const Lost& lost);
    void cancelCoveredClaims(Scene& scene);

    std::vector<Finger> m_fingers;
    std::vector<WeakPtr<Node>> m_blockers;
    bool m_coverChanged = false;
    WeakPtr<TextField> m_keyboardFocus;
};

}  // namespace eng
