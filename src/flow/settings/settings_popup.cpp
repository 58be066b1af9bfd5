#include "flow/settings/settings_popup.h"

#include "core/core.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/in_app_purchase_service.h"

namespace Qelv {

void SettingsPopup::Awake() {
    BasePopup::Awake();
    SetEvent(btnSFX, [this] { OnSoundClick(); });
    SetEvent(btnMusic, [this] { OnMusicClick(); });
    SetEvent(btnVibration, [this] { OnVibrateClick(); });
    SetEvent(btnComboRocket, [this] { OnComboRocketClick(); });
    SetEvent(btnPrivacy, [this] { OnPrivacyClick(); });
    SetEvent(btnFeedback, [] { Services().SendEmail(); });
    // What is restored arrives through the purchase handler.
    SetEvent(btnRestore, [] { Services().IAP().RestorePurchase([](bool) {}); });
}

void SettingsPopup::Show() {
    BasePopup::Show();
    UpdateStateButtons();
}

void SettingsPopup::AnnounceClick() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
}

void SettingsPopup::OnHideClick() {
    AnnounceClick();
    BasePopup::OnHideClick();
}

void SettingsPopup::UpdateStateButtons() {
    const PlayerSecret& player = PlayerData();
    btnSFXState->SetState(player.isSoundTurnOn);
    btnMusicState->SetState(player.isMusicTurnOn);
    btnVibrationState->SetState(player.isVibrateOn);
    if (btnComboRocketState) btnComboRocketState->SetState(player.isComboRocketOn);
}

void SettingsPopup::OnSoundClick() {
    AnnounceClick();
    PlayerData().SetSoundState(!PlayerData().isSoundTurnOn);
    UpdateStateButtons();
}

void SettingsPopup::OnMusicClick() {
    AnnounceClick();
    PlayerData().SetMusicState(!PlayerData().isMusicTurnOn);
    UpdateStateButtons();
}

void SettingsPopup::OnVibrateClick() {
    AnnounceClick();
    PlayerData().SetVibrateState(!PlayerData().isVibrateOn);
    UpdateStateButtons();
}

void SettingsPopup::OnComboRocketClick() {
    AnnounceClick();
    PlayerData().isComboRocketOn = !PlayerData().isComboRocketOn;
    UpdateStateButtons();
}

void SettingsPopup::OnPrivacyClick() {
    Services().OpenPrivacyPolicyURL();
}

}  // namespace Qelv
