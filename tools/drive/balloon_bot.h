#pragma once

#include "driver.h"

namespace Qelv {

namespace MatchBalloon {
class Balloon;
}

struct BalloonSolveResult {
    bool won = false;
    int moves = 0;
};

/// Plays the running balloon level to its end by real taps: it finishes the kinds already in the tray first, then
/// starts the kind it can clear with what a finger reaches now.
BalloonSolveResult SolveBalloonLevel(Driver& driver);

/// On the board, outside any group, and what a finger at its middle would meet.
bool IsInReach(const MatchBalloon::Balloon& balloon);
/// The window pixel over its middle.
Vec2 PixelOf(const MatchBalloon::Balloon& balloon);

}  // namespace Qelv
