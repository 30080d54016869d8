#pragma once

#include <string_view>

#include "level/MapActor.h"

// A looping decoration with no effect on play, of kind 1 to 12.
class sceneAnimation : public MapActor {
public:
    // The kind that a map object's "type" names; 0 for none.
    static int kindOf(std::string_view type);
    // Drawn above the actors and not on the floor.
    static bool isOverhead(int kind);

    static eng::RefPtr<sceneAnimation> create(int kind) { return eng::make<sceneAnimation>(kind); }
    bool init(int kind);
};
