#pragma once

#include "modes/game_mode_entry.h"

namespace Qelv {

/// Tile match: the board under the gameplay root, and the in-level screen.
GameModeEntry TileMatchMode();

}  // namespace Qelv
