#pragma once

#include "ui/framework/screen_ui.h"

namespace Qelv {

/// The short celebration between a won level and the win screen.
class ScreenNewEndGame : public ScreenUI {
public:
    static constexpr const char* NEXT_WIN = "NEXT_WIN";

    /// Each has the clips "start" and "idle".
    std::vector<Ref<ClipPlayer>> anims;
    /// Never shown: the hand-over comes from the timer.
    Ref<Button> btnSkip;

    void Show() override;
    /// Hands over to the win screen.
    void OnClickSkip();

protected:
    void Awake() override;
};

/// The same with another picture.
class ScreenNewEndGameV2 : public ScreenNewEndGame {};

/// Plays "start" and then "idle" on its figures whenever it is enabled.
class PanelEndGameScene : public Component {
public:
    std::vector<Ref<ClipPlayer>> anims;

protected:
    void OnEnable() override;
};

void BuildView(ScreenNewEndGame& screen);
void BuildView(ScreenNewEndGameV2& screen);

}  // namespace Qelv
