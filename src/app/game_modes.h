#pragma once

#include <span>

#include "modes/game_mode_entry.h"

namespace Qelv {

/// The modes of the game, in the order in which their boards and screens are built.
std::span<const GameModeEntry> GameModes();

}  // namespace Qelv
