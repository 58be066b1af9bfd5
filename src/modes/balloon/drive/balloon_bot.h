#pragma once

#include "mode_drive.h"

namespace Qelv {

namespace MatchBalloon {
class Balloon;
}

/// Plays the running balloon level to its end by real taps: it finishes the kinds already in the tray first, then
/// starts the kind it can clear with what a finger reaches now.
SolveResult SolveBalloonLevel(Driver& driver);

/// On the board, outside any group, and what a finger at its middle would meet.
bool IsInReach(const MatchBalloon::Balloon& balloon);
/// The window pixel over its middle.
Vec2 PixelOf(const MatchBalloon::Balloon& balloon);
/// The board is up and takes taps, with no popup or ad over it.
bool IsBalloonRunning();

}  // namespace Qelv
