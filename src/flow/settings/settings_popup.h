#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// The look of one switch.
class SettingsButtonState : public Component {
public:
    Ref<Image> icon;
    Sprite iconOn, iconOff;

    void SetState(bool isOn) { icon->sprite = isOn ? iconOn : iconOff; }
};

/// What the settings at home and in a level share: the switches, and the links to privacy, feedback and restoring
/// purchases. The switches are stored with the player's record at its next save.
class SettingsPopup : public BasePopup {
public:
    Ref<Button> btnFeedback, btnRestore, btnPrivacy, btnSFX, btnMusic, btnVibration;
    Ref<SettingsButtonState> btnVibrationState, btnSFXState, btnMusicState;
    /// Only the combo-rocket variants have these.
    Ref<Button> btnComboRocket;
    Ref<SettingsButtonState> btnComboRocketState;

    void Show() override;
    void OnHideClick() override;
    void UpdateStateButtons();
    void OnSoundClick();
    void OnMusicClick();
    void OnVibrateClick();
    virtual void OnComboRocketClick();
    void OnPrivacyClick();
    void OnFeedbackClick();
    void OnRestoreClick();

protected:
    void Awake() override;
    static void AnnounceClick();

private:
    /// After a switch is flipped.
    void ShowSwitched();
};

}  // namespace Qelv
