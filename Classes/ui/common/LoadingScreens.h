#pragma once

#include "extension/utils/Hook.h"

namespace eng {
class Node;
}

/// What the loading screen builds.
enum class LoadingType { Menus = 0, Level = 1 };

/// The loading screen and a sweep's progress screen build a level or read its map, so they live with the
/// level (play/ingame). The menus open them through these, which app fills at launch.
namespace loading {

/// Adds the loading screen to `screen`, to build that.
inline Hook<void(eng::Node& screen, LoadingType type)> open{"loading::open"};
/// Adds a sweep's progress to `parent`, over everything on it; `countsDailyTask` as uiLoadingToWin::create.
inline Hook<void(eng::Node& parent, bool countsDailyTask)> openSweep{"loading::openSweep"};

}  // namespace loading
