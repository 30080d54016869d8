#pragma once

#include <string_view>

#include "level/MapActor.h"

enum class TrapKind { None, Spikes, Laser };

// The trap that a map object's "objecttype" asks for.
TrapKind trapKindOf(std::string_view objecttype);
// Whether a trap key wakes the trap: spikes are named anywhere in the key's text, a laser by the whole text.
bool trapAnswersTo(TrapKind kind, std::string_view trapName, std::string_view keyText);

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
