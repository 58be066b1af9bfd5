#pragma once

#include "core/player/reward.h"
#include "ui/framework/screen_ui.h"

namespace Qelv {

class ButtonState;

/// The screen that lies over the shelves: the helper buttons, the combo bar and the gold earned. It keeps no state
/// of the game; the level drives it.
class ScreenInGameStuffMode : public ScreenUI {
public:
    Ref<Node> objGoldEarn;

    ButtonState& btnHintState();
    ButtonState& btnFreezeState();
    ButtonState& btnCleanUpState();
    ButtonState& btnRocketState();

    void InitNewGame();
    void UpdateAllButtons();
    void CheckGold();
    void UpdateTime(float time);
    void UpdateCombo(int comboIndex, float comboPercent);
    void SetTimeFreeze(bool isFreeze);
    void ShowTut(bool isShow);
    void ShowCombo10(bool isShow);
    void UpdateGoldEarn(int customNumber);
    void UpdateGoldEarnColor(Color newColor);
    void LockAllButtons(bool isLock);
    void SetActiveBlockAll(bool isBlock);
    void PlayTimeOutEffect(bool isPlay);
    void PlayUseHelperUI(RewardType reward, Action OnDone);
};

}  // namespace Qelv
