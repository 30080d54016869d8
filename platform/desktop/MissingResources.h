#pragma once

namespace desktop {

/// Stops the game, naming them, once resource files that a screen asks for are not among the resources: a
/// screen without its pictures is black or half drawn, and a player who started the game from a menu sees
/// no terminal. The stop waits for the end of the frame, so that it names all that the screen lacks, and
/// goes through the fatal handler, as a broken resource does. What is only looked up in a file that is
/// there (a frame, an animation, a node, a text) is left to the log.
void stopAtMissingResources();

}  // namespace desktop
