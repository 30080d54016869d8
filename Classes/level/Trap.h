#pragma once

#include "level/MapActor.h"

// A trap sleeps until a trap-key area names it, then strikes on its key frames for the rest of the level.
class Trap : public MapActor {
public:
    void bindingRect(const eng::Rect& rect) { m_rBindRect = rect; }
    void bindingName(const std::string& name) { m_sBindName = name; }
    const std::string& getm_sBindName() const { return m_sBindName; }

protected:
    // Hurts the hero if he stands in the area.
    static void strike(const eng::Rect& area);

    std::string m_sBindName;
    eng::Rect m_rBindRect;
};
