#pragma once

#include "level/MapActor.h"

namespace eng {
class Timeline;
}

enum class DoorState { Open = 0, Closed = 1 };

// A named gate: a wall for walkers and shots while it is closed.
class door : public MapActor {
public:
    // The tag, among the map's children, of the tutorial's gate.
    static constexpr int kTagTeachGate = 99377;

    // A front gate runs across the screen, a side gate up it.
    static eng::RefPtr<door> create(bool front, bool open) { return eng::make<door>(front, open); }
    bool init(bool front, bool open);

    void bindingRect(const eng::Rect& rect) { m_rBindRect = rect; }
    // Each call of close files the rect as a wall once more, and each call of open takes one away.
    void open();
    void close();
    void toggle();
    void showTeachNode();
    // A gate keeps its depth, open or closed.
    void resetZorder() {}

    const std::string& getm_sName() const { return m_sName; }
    void setm_sName(const std::string& name);
    DoorState getm_nCurState() const { return m_nCurState; }
    void setm_nCurState(DoorState state) { m_nCurState = state; }

private:
    // False when the gate is in that state already.
    bool turnTo(DoorState state, const char* animation);

    DoorState m_nCurState = DoorState::Closed;
    eng::Rect m_rBindRect;
    eng::Node* m_pTeachNode = nullptr;
    eng::RefPtr<eng::Timeline> m_pTeachTimeline;
    std::string m_sName;
};
