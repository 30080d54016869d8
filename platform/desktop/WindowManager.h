#pragma once

struct SDL_Window;

namespace desktop {

/// Whether something on the display places and sizes windows when asked, as full screen needs. A bare X
/// server has nobody, and there a window keeps whatever size it was given.
bool hasWindowManager(SDL_Window* window);

}  // namespace desktop
