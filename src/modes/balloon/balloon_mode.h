#pragma once

#include "modes/game_mode_entry.h"

namespace Qelv {

/// Balloon match on the special levels: the board in stages, and its in-level screen, popups and end screens.
GameModeEntry BalloonMode();

}  // namespace Qelv
