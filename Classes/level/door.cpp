/*
 * Keeps a door's blocking flag, its rectangle in the live map and its animation in step. Both
 * close() and open() swap each flag through std::exchange, so a repeated call neither adds or
 * erases the rectangle twice nor plays the clip again.
 */
#include "level/door.h"

#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "level/SceneEffect.h"

bool door::init(bool front, bool open) {
    loadAnimations(front ? "door.dat" : "door_ce.dat", open ? "open" : "close");
    return true;
}

void door::close() {
    if (!std::exchange(m_bBlocking, true)) live::map().addThisRect(m_rBindRect, true);
    if (std::exchange(m_nCurState, DoorState::Closed) != DoorState::Closed) playOnce("closeing");
}

void door::open() {
    if (std::exchange(m_bBlocking, false)) live::map().eraseThisRect(m_rBindRect, true);
    if (std::exchange(m_nCurState, DoorState::Open) != DoorState::Open) playOnce("opening");
    if (m_pTeachNode) m_pTeachNode->setVisible(false);
}

void door::toggle() {
    m_nCurState == DoorState::Open ? close() : open();
}

void door::showTeachNode() {
    if (m_pTeachNode) m_pTeachNode->setVisible(true);
}

void door::setm_sName(const std::string& name) {
    m_sName = name;
    // Only a door of this name gets the hint, and setting the name again returns here instead of
    // adding a second node.
    if (name != "teachgate" || m_pTeachNode) return;

    const SceneEffect hint("animation/kaimenzi.csb");  // "open the gate"
    hint.timeline->play(0, 80, true);
    m_pTeachNode = hint.node.get();
    m_pTeachNode->setPosition({35, 50});
    m_pTeachNode->setVisible(false);
    addChild(hint.node);
    setTag(kTagTeachGate);
}
