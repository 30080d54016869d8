#pragma once

/// Fills the hooks through which the lower layers reach the higher ones: the scene table of GameWorld's
/// switches (state/SceneTable.h) and the loading screens that the menus open (ui/common/LoadingScreens.h).
/// The launch calls it first; a hook called before then stops the game with its name.
void fillLayerHooks();
