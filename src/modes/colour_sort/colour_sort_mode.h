#pragma once

#include "modes/game_mode_entry.h"

namespace Qelv {

/// The good-sort puzzle: coloured items dragged home to shelves of their colour, one level for each calendar day.
GameModeEntry GoodSortMode();

}  // namespace Qelv
