#include "core/Ref.h"

#include <vector>

namespace eng {
namespace {

int g_liveObjects = 0;
int g_dispatchDepth = 0;
std::vector<RefPtr<Ref>> g_kept;

}  // namespace

Ref::Ref() {
    ++g_liveObjects;
}

Ref::~Ref() {
    if (m_pulse) m_pulse->alive = false;
    unwatch(m_pulse);
    --g_liveObjects;
}

int Ref::liveObjects() {
    return g_liveObjects;
}

void Ref::drop() {
    if (--m_references > 0) return;
    // A destructor may lend the object to a short-lived owner, which must not delete it again.
    m_references = 1;
    if (m_pulse) m_pulse->alive = false;
    delete this;
}

Ref::Pulse* Ref::watch() {
    if (!m_pulse) m_pulse = new Pulse{1, true};
    ++m_pulse->holders;
    return m_pulse;
}

void Ref::unwatch(Pulse* pulse) {
    if (pulse && --pulse->holders == 0) delete pulse;
}

DispatchScope::DispatchScope() {
    ++g_dispatchDepth;
}

DispatchScope::~DispatchScope() {
    // Destructors that run here may keep more objects; the scope stays open for them.
    while (g_dispatchDepth == 1 && !g_kept.empty()) {
        const RefPtr<Ref> last = std::move(g_kept.back());
        g_kept.pop_back();
    }
    --g_dispatchDepth;
}

void DispatchScope::keep(RefPtr<Ref> object) {
    if (g_dispatchDepth > 0) g_kept.push_back(std::move(object));
}

}  // namespace eng
