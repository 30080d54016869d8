#pragma once

struct SDL_Window;

namespace desktop {

/// Whether a window manager runs that makes a window cover the display when asked to. A bare X server has
/// none, and there a window keeps whatever size it was given.
bool grantsFullScreen(SDL_Window* window);

}  // namespace desktop
