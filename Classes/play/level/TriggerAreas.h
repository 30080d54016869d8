#pragma once

#include <string>

#include "core/Geometry.h"

// The kinds of trigger area, in the order in which the hero's position is tested against them.
enum class AreaEventKind {
    MoveTarget = 1,
    GateLesson,
    Water,
    TrapKey,
    DirectionHint,
    CameraLock,
    CameraEvent,
    WaveStart,
    HostagePickUp,
    HostageRescue,
    WallLock,
    C4Hold,
    GateSwitch,
};

// An area and the name of what it acts on.
struct StringRect {
    std::string name;
    eng::Rect rect;
};

// An area that starts the waves "<entryname>1", "<entryname>2", ... The bindings name what happens once
// they are cleared; an empty one does nothing.
struct Event_create_area {
    bool done = false;
    std::string entryname;
    std::string bindcolide;
    std::string bindgate;
    std::string bindcamera;
    std::string binddirection;
    eng::Rect rect;
};

// A switch for the "colidegate" object named gatename. With need 0 it acts at once, otherwise it is held.
struct Gateswitch_area {
    std::string gatename;
    eng::Rect rect;
    int need = 0;
};

// An area that raises the walls of the object group colidename.
struct Lockkey_area {
    std::string colidename;
    eng::Rect rect;
};
