#pragma once

#include <span>

#include "modes/game_mode_entry.h"

namespace engine {
class Camera;
}

namespace Qelv {

class GamePlayGroup;

/// Builds the gameplay root and, beside it, the board of each mode.
GamePlayGroup& BuildGamePlay(engine::Camera& uiCamera, std::span<const GameModeEntry> modes);

}  // namespace Qelv
