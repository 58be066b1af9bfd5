#pragma once

#include "mode_drive.h"

namespace Qelv {

// The bot of whichever mode has its level up, for the commands, the monkey and the tests that play any level.

/// The mode whose level is up, or null.
ModeDrive* ModeOfLevel();
/// The mode that plays the game mode of the moment, or else the main one.
ModeDrive& ModeOfGame();

/// Plays the running level to its end with real moves and no helper. When the bot finds no way to win, it has the
/// level dealt again so that the player gets on, and reports the level as lost.
SolveResult SolveLevel(Driver& driver);
/// Plays on for at most this many moves, and stops as soon as it has let the last piece go.
void PlayMoves(Driver& driver, int most);
/// A board is up, and neither paused, over nor under a popup or an ad.
bool IsLevelRunning();
/// A mode's in-level screen is showing.
bool IsLevelOnScreen();
/// Starts the player's next level without the level-start popup, and puts away what it opens with.
void StartLevel(Driver& driver);

}  // namespace Qelv
