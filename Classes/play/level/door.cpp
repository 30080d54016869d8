#include "level/door.h"

#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "level/SceneEffect.h"
#include "scene/KeepInView.h"

namespace {
constexpr int kHintLastFrame = 80;
constexpr eng::Vec2 kHintPosition{35, 50};
}  // namespace

bool door::init(bool front, bool open) {
    loadAnimations(front ? "door.dat" : "door_ce.dat", open ? "open" : "close");
    return true;
}

// A new gate counts as closed but is no wall yet, so the wall does not depend on the state.
void door::close() {
    live::map().addThisRect(m_rBindRect, true);
    turnTo(DoorState::Closed, "closeing");
}

void door::open() {
    live::map().eraseThisRect(m_rBindRect, true);
    if (turnTo(DoorState::Open, "opening") && m_pTeachNode) m_pTeachNode->setVisible(false);
}

bool door::turnTo(DoorState state, const char* animation) {
    if (std::exchange(m_nCurState, state) == state) return false;
    playOnce(animation);
    resetZorder();
    return true;
}

void door::toggle() {
    m_nCurState == DoorState::Open ? close() : open();
}

void door::showTeachNode() {
    if (m_pTeachNode) m_pTeachNode->setVisible(true);
}

void door::setm_sName(const std::string& name) {
    m_sName = name;
    if (name != "teachgate" || m_pTeachNode) return;

    const SceneEffect hint("animation/kaimenzi.csb");  // "open the gate"
    m_pTeachTimeline = hint.timeline;
    m_pTeachTimeline->play(0, kHintLastFrame, true);
    m_pTeachNode = add(hint.node);
    m_pTeachNode->setPosition(kHintPosition);
    // A gate near the view's edge would cut its sign.
    eng::keepInView(*m_pTeachNode);
    m_pTeachNode->setVisible(false);
    setTag(kTagTeachGate);
}
