#pragma once

#include <vector>

#include "ui/framework/screen_ui.h"

namespace engine {
class Particles;
}

namespace Qelv {

class ButtonState;

/// The screen over a good-sort level: how many shelves are right, as a count and a bar, and the freeze button with
/// its snow. The board shows and hides with it.
class ScreenInGameGoodSort : public ScreenUI {
public:
    static constexpr float kBarWidth = 560;
    static constexpr float kSnowPerSecond = 4;

    Ref<Node> imgProgressGlow;
    Ref<Image> imgProgress;
    Ref<Text> textComplete;
    Ref<Button> btnAddTime;
    Ref<ButtonState> btnStateAddTime;
    /// The flourish that plays as a freeze starts.
    Ref<Node> freezeTimeAnim;
    std::vector<Ref<Particles>> snowEffects;

    bool IS_PAUSE_GAME() const override { return false; }
    void Show() override;
    void UpdateState();
    void SetActiveBlockAll(bool isBlock);
    void SetSnow(bool isActive);
    void StopFreezeTime();
    void SetProgress(int completed, int total, bool isInit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickAddTime();
    void PlayFreeze();
};

void BuildView(ScreenInGameGoodSort& screen);

}  // namespace Qelv
