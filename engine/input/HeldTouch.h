#pragma once

#include <optional>

#include "input/Touch.h"

namespace eng {

/// The one finger that a control follows from its press to its end, where the control is not the listener
/// that claimed it: a scroll view dragged through the widgets inside it. Another finger cannot take it over,
/// and the moves and ends of other fingers are not its own. A listener has TouchListener::oneFinger instead.
class HeldTouch {
public:
    /// Takes `touch`, unless another finger that is still down holds it.
    bool take(const Touch& touch);
    bool isHeldBy(const Touch& touch) const { return m_id == touch.id; }
    /// Lets go when `touch` holds it, and says whether it did.
    bool release(const Touch& touch);
    void clear() { m_id.reset(); }

private:
    std::optional<int> m_id;
};

}  // namespace eng
