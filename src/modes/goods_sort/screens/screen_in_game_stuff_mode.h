#pragma once

#include <array>

#include "core/player/reward.h"
#include "core/state/game_enums.h"
#include "ui/framework/screen_ui.h"

namespace Qelv {

class ButtonState;
class TutHelperGroup;

/// The screen that lies over the shelves: the helper buttons, the combo bar and the gold earned. It keeps no state
/// of the game; the level drives it. The helper buttons exist in two layouts, of which a flag picks one at every use.
class ScreenInGameStuffMode : public ScreenUI {
public:
    Ref<Button> btnSettings;
    Ref<ButtonState> btnHintv1, btnFreezev1, btnCleanUpv1, btnRocketv1;
    Ref<ButtonState> btnHintv3, btnFreezev3, btnCleanUpv3, btnRocketv3;
    std::vector<Ref<Particles>> snowEffect;
    Ref<Node> panelTUT;
    Ref<Node> panelCombo10Rocket, panelCombo10Hint;
    /// Where the coins of a cleared set fly.
    Ref<Node> objGoldEarn;
    Ref<Text> txtGoldEarn;
    Ref<Image> imgGoldEarn;
    Sprite sprGoldEarnNormal, sprGoldEarnx2;
    /// The counter's place, and the one it moves to when the header shows the player's own gold there.
    Ref<Node> m_goldEarnSlot, m_goldEarnSlotV3;
    Ref<Text> m_txtCombo;
    Ref<Node> m_objComboAtRest;
    Ref<Image> m_imgComboProgress;
    Ref<Image> m_imgTimeOut;
    Ref<TutHelperGroup> tutHelperGroup;
    Ref<Node> panelEatItem;
    Template templateItemEat;
    Ref<Node> m_panelUseHelper;
    /// Each has the clip "Use".
    Ref<ClipPlayer> m_helperRocket, m_helperFreeze;
    Ref<Image> m_helperClean;

    ButtonState& btnHintState();
    ButtonState& btnFreezeState();
    ButtonState& btnCleanUpState();
    ButtonState& btnRocketState();
    /// The buttons of the active layout: hint, freeze, clean-up, rocket.
    std::array<Ref<ButtonState>, 4> HelperButtons() const;
    Node& PanelCombo10() const;

    void Show() override;
    void Hide() override;

    void InitNewGame();
    void UpdateAllButtons();
    void CheckGold();
    /// Seconds left.
    void UpdateTime(float time);
    /// `comboPercent` is the fraction of the combo's time that is left.
    void UpdateCombo(int comboIndex, float comboPercent);
    void SetTimeFreeze(bool isFreeze);
    void SetSnow(bool isActive);
    void ShowTut(bool isShow);
    void ShowCombo10(bool isShow);
    void UpdateGoldEarn(int customNumber);
    /// Any colour but white also marks the gold as doubled.
    void UpdateGoldEarnColor(Color newColor);
    void LockAllButtons(bool isLock);
    /// Also greys the helper buttons.
    void SetActiveBlockAll(bool isBlock);
    void PlayTimeOutEffect(bool isPlay);
    /// Announces a freeze, clean-up or rocket. `OnDone` runs when the board should act.
    void PlayUseHelperUI(RewardType reward, Action OnDone);
    /// Flies helpers that the record already holds onto their button, which counts them in.
    void PlayEatItemFakeEffect(RewardType reward, int number, Action OnDone = {});

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::array<Ref<ButtonState>, 4> Layout(bool isV3) const;
    ButtonState& ButtonOf(RewardType reward) const;
    void ArrangeHeader();
    void ArrangeControls();
    void PrepareComboLabel();
    void OpenSettings();

    void OnHelperClick(ButtonState& button);
    bool CanPay(HelperType type) const;
    void UseHelper(ButtonState& button);
    void StartHelper(HelperType type);
    void OnHelperAdWatched(ButtonState& button);

    void SweepBroomIn();
    void StopEffects();
    /// A step of an effect, which StopEffects cancels.
    Tween AsEffect(const Tween& step) const;
    std::string EffectId() const { return tween::Id("Effect", node()); }

    Tween m_hideUseHelper;
};

void BuildView(ScreenInGameStuffMode& screen);

}  // namespace Qelv
