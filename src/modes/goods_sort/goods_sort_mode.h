#pragma once

#include "modes/game_mode_entry.h"

namespace Qelv {

/// Goods sort, with its blind days: the board, and the screens and popups of a level.
GameModeEntry GoodsSortMode();

}  // namespace Qelv
