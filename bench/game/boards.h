#pragma once

// The figures that every mode's fullest board is held to, measured the same way on each. A mode says only how to get
// that board up and how to set its effects going; this runs the rest.

#include <functional>
#include <string>

#include "driver.h"

namespace bench {

struct ModeBoard {
    /// The player's level at home, before the board is brought up.
    int homeLevel = 110;
    /// Brings the fullest board up, at rest and ready for the player, and answers how long building it took.
    std::function<double(Qelv::Driver&)> start;
    /// Sets the board's effects going by the player's moves, and calls `frame` for each frame that is measured.
    std::function<void(Qelv::Driver&, const engine::Action& frame)> play;
};

/// Adds three measurements for a mode's board, as NAME (own work, building, draw calls and layers shaded, with no
/// window), NAMEFrames (whole frames in a window) and NAMEMemory (peak memory), each reporting the same figure names
/// for every mode. `const ModeBoards kTilesBoards("tiles", {...});` in the mode's bench file is all it takes.
struct ModeBoards {
    ModeBoards(const std::string& name, ModeBoard board);
};

}  // namespace bench
