#pragma once

#include "driver.h"

namespace Qelv {

struct BalloonSolveResult {
    bool won = false;
    int moves = 0;
};

/// Plays the running balloon level to its end by real taps: it finishes the kinds already in the tray first, then
/// starts the kind it can clear with what a finger reaches now.
BalloonSolveResult SolveBalloonLevel(Driver& driver);

}  // namespace Qelv
