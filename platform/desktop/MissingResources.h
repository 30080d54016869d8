#pragma once

#include <string>

namespace desktop {

/// Ends the game, as a quit does, once resource files that a screen asks for are not among the resources, or
/// cannot be read: a screen without its pictures is black or half drawn, and a player who started the game
/// from a menu sees no terminal. The stop waits for the end of the frame, so that it names all that the
/// screen lacks. Nothing of the game's state is broken by a missing file, so the records are saved as at any
/// quit, and the host tells the player `resourceStop()` after that. A missing sound only leaves the game
/// silent; what is only looked up in a file that is there (a frame, an animation, a node, a text) is left to
/// the log.
void stopAtMissingResources();

/// Why the game was ended for its resources, naming them: "title/sky.jpg: the picture is missing, and so is
/// title/logo.png". Empty while it was not.
std::string resourceStop();

}  // namespace desktop
