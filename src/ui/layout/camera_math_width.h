#pragma once

#include "core/engine.h"

namespace Qelv {

/// Sizes the orthographic camera on its node so that a width of the scene, chosen by the screen's shape, just fills
/// the screen.
class CameraMathWidth : public Component {
public:
    float sceneWidth = 10;
    float camOffset = 0;
    /// The screen's height over its width.
    float ratio = 0;

    void SettingSceneWith();
    /// The width of the scene kept in view on a screen of this height over width.
    static float SceneWidthFor(float ratio) { return ratio < 1.4f ? 12 : ratio < 1.7f ? 11 : 8.5f; }

protected:
    void Start() override { SettingSceneWith(); }

private:
    void Update() override;
};

}  // namespace Qelv
