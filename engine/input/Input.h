#pragma once

#include <string_view>
#include <vector>

#include "input/Touch.h"

namespace eng {

class Node;
class TextField;

/// Hands the host's touches, back key and typing to the running scene. The Director owns it.
class Input {
public:
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id);
    void touchCancel(int id);
    void cancelAllTouches();
    bool isDown(int id) const;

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
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    Finger* find(int id);
    void lift(int id, TouchPhase phase);
    static void deliver(const Finger& finger, TouchPhase phase);

    std::vector<Finger> m_fingers;
    WeakPtr<TextField> m_keyboardFocus;
};

}  // namespace eng
