#pragma once

#include <string>

/// What a player stands to lose by giving a level up, for the continue offers and the exit warning.
namespace Qelv::StuffMode {

/// A life would be taken: lives are in use, and neither unlimited nor free before the first win.
bool IsLifeAtStake();
bool HasWinStreak();
/// Giving up ends the win streak wherever lives are in use, even while they are unlimited.
bool IsStreakAtStake();
bool IsOnIslandRun();
/// "3/7"
std::string IslandWinsText();
/// The gold that the island run would pay the player at its end, which giving up forfeits.
std::string IslandShareText();

void RecordLostIslandGame();
/// Only while lives are in use.
void TakeLife();
/// Stops the boosters that are still flying into the level.
void StopBoosterClaim();

}  // namespace Qelv::StuffMode
