#pragma once

#include <functional>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace eng {

class Node;

/// One finger, from down to up. Points are in the design space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Hears touches for a node (Node::listenToTouches) while that node is in the running scene, shown or not.
/// Handlers may be re-bound, and the listener removed, from inside a handler.
class TouchListener : public Ref {
public:
    /// True claims the touch: the other three handlers then follow it.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    /// Keeps a claimed touch from the listeners below. Read anew after every handler call.
    bool swallows = false;
    /// Switched off, it claims nothing, and the touches it holds are cancelled.
    bool enabled = true;
    /// Of the exclusive listeners only the first to claim a touch hears it, whether it swallows or not.
    bool exclusive = false;
    /// Negative priorities hear first, lowest first; then those of 0, topmost drawn first; then the positive.
    int priority = 0;
    /// Follows the first finger that it claims until that finger ends: while that finger is down, a new touch
    /// is not offered to it and goes on to the listeners below. Its handlers then hear one finger only.
    bool oneFinger = false;
    /// Takes every touch that reaches it while enabled and its node's parent is shown, as a popup does. A
    /// touch held on anything below it is cancelled once it is there, or once its parent is shown or it is
    /// switched on. Set it before the node enters, or call Input::noteCoverChanged.
    bool modal = false;
    /// The nodes that it lets a touch through to, as a dialog does to its buttons. While it is enabled and
    /// its node's parent is shown, their listeners are offered each touch together before it, wherever
    /// they stand in the scene (but one drawn over a popup that covers it stays there), and it does not
    /// cover them. They come in the order named, and every one that claims the touch hears it: one that
    /// swallows keeps it from what comes after them all, not from the others.
    std::vector<WeakPtr<Node>> openings;
};

}  // namespace eng
