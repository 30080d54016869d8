#include "actions/Action.h"

#include <algorithm>

namespace eng {

void Action::begin(Node& target) {
    m_target = &target;
    m_running = true;
    m_elapsed = 0;
    onStart();
}

void Action::end() {
    if (!std::exchange(m_running, false)) return;
    onStop();
    m_target = nullptr;
}

void Action::abandon() {
    m_running = false;
    m_target = nullptr;
}

bool TimedAction::step(float dt) {
    m_elapsed += dt;
    const bool done = m_elapsed + kTolerance >= m_duration;
    seek(done ? m_duration : m_elapsed);
    // A callback that has started the action again has also wound its clock back.
    return !done || m_elapsed + kTolerance < m_duration;
}

}  // namespace eng
