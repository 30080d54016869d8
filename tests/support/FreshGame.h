#pragma once

/// Puts the engine and every singleton and static of the game back as a new process finds them: the engine's
/// reset steps, then the game's (extension/utils/GameResetStep.h). The game never calls it.
void resetGameForTests();
