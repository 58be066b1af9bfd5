#include "ui/layout/camera_math_width.h"

#include "core/config/game_config.h"
#include "core/registry/pool.h"

namespace Qelv {

void CameraMathWidth::SettingSceneWith() {
    ratio = Screen::Height() / std::max(1.0f, Screen::Width());
    sceneWidth = SceneWidthFor(ratio);
}

void CameraMathWidth::Update() {
    // The window can change its shape at any time.
    SettingSceneWith();
    camOffset = Pool::Get<GameConfig>().CAM_OFFSET;
    node().Get<Camera>().orthographicSize = (sceneWidth + camOffset) * ratio / 2;
}

}  // namespace Qelv
