#pragma once

#include "core/player/owed_payments.h"

/// A won level's rewards are recorded as owed in the same save as the win, and paid from there: by the win screen
/// while its coins fly, or at the next start when the game ended before that.
namespace Qelv::WinRewards {

/// What the level that was just won pays, from its board and the flags. Run after the win has moved the player's
/// level on and before it is saved.
WinReward OfLevelJustWon();
/// Whether the level just won is the tile tutorial, which the settings replay at will and which therefore pays
/// nothing and adds to no streak.
bool IsTileTutorialWin();
/// Adds it to whatever is still owed. The caller saves.
void RecordOwed(const WinReward& reward);
/// What is owed for won levels, which from now on is nothing. Pay it, and save, in the same frame.
WinReward TakeOwed();
/// Pays whatever a game that ended before its win screen paid left owed, and saves.
void PayLeftOwed();

// The parts of a payment.
void PayGold(const WinReward& reward);
void PayHammers(const WinReward& reward);
void PayPiggyCoins(const WinReward& reward);
void PayWheelPoints(const WinReward& reward);
/// Counts the wins towards the quests, the pass, the race and the endless treasure.
void PayEventWins(const WinReward& reward);

}  // namespace Qelv::WinRewards
