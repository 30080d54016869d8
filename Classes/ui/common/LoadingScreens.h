#pragma once

namespace eng {
class Node;
}

/// What the loading screen builds.
enum class LoadingType { Menus = 0, Level = 1 };

/// The loading screen and a sweep's progress screen build a level or read its map, so they live with the
/// level (ui/ingame). The menus open them through these, which the level's side sets as the library loads.
namespace loading {

/// Adds the loading screen to `screen`, to build that.
inline void (*open)(eng::Node& screen, LoadingType type) = nullptr;
/// Adds a sweep's progress to `parent`, over everything on it; `countsDailyTask` as uiLoadingToWin::create.
inline void (*openSweep)(eng::Node& parent, bool countsDailyTask) = nullptr;

}  // namespace loading
