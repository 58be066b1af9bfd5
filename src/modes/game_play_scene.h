#pragma once

namespace engine {
class Camera;
}

namespace Qelv {

class GamePlayGroup;

/// Builds the gameplay root and, beside it, the board of each mode.
GamePlayGroup& BuildGamePlay(engine::Camera& uiCamera);

}  // namespace Qelv
