#pragma once

#include <span>

#include "scene/Node.h"

/// A screen or popup that `--open NAME` and the driver can show on its own.
struct ScreenEntry {
    /// What the screen needs under it before `open` runs.
    enum class Over {
        Nothing,  ///< an empty scene
        Home,     ///< the home scene, built by the loader, with the tutorial behind the player
        Level,    ///< a running story level, with the tutorial behind the player
    };

    const char* name;  ///< the class's name, by which the driver also knows it in the scene
    Over over;
    /// Loads the sheets, seeds the state and shows the screen: adds it to `scene`, or replaces the scene.
    void (*open)(eng::Node& scene);
};

// Each area lists its screens in its own folder, declared by its layer: the menus' here, the others beside
// their lists (stage/StageScreens.h, ingame/InGameScreens.h, older/menus/OlderMenuScreens.h,
// older/store/OlderStoreScreens.h). app/ScreenCatalogue.h joins them.
std::span<const ScreenEntry> homeScreens();
std::span<const ScreenEntry> armouryScreens();
std::span<const ScreenEntry> rewardScreens();
