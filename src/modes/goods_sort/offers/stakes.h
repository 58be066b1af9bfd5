#pragma once

#include <string>

/// What a player stands to lose by giving a level up, for the continue offers and the exit warning.
namespace Qelv::StuffMode {

bool HasWinStreak();
bool IsOnIslandRun();
/// "3/7"
std::string IslandWinsText();

void RecordLostIslandGame();
/// Only while lives are in use.
void TakeLife();
/// Stops the boosters that are still flying into the level.
void StopBoosterClaim();

}  // namespace Qelv::StuffMode
