#pragma once

#include "ui/framework/screen_ui.h"

namespace Qelv {

/// The short win screen of a daily-challenge day. It gives nothing, and leads to the map or the next saga level.
class ScreenLevelWinDailyChallenge : public ScreenUI {
public:
    Ref<Button> btnMap, btnNext;
    Ref<Text> levelTxt;

    void Show() override;

protected:
    void Awake() override;

private:
    void OnMapClick();
    void OnNextClick();
};

void BuildView(ScreenLevelWinDailyChallenge& screen);

}  // namespace Qelv
