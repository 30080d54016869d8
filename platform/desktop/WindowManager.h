#pragma once

struct SDL_Window;

namespace desktop {

/// Whether a window manager runs that makes a window cover the display when asked to. A bare X server has
/// none, and there a window keeps whatever size it was given.
bool grantsFullScreen(SDL_Window* window);
/// Asks the window manager to take the window out of full screen where the window's state says that it is in
/// it while the game has left it: a manager that went away leaves that state, and one that follows it may
/// take it up (with the window where it was) and then ignore the next request for full screen.
void leaveStaleFullScreen(SDL_Window* window);

}  // namespace desktop
