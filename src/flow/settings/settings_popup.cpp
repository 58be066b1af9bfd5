/*
 * Answers taps on the switches and links that the settings popups share. Awake ties the buttons to
 * their handlers, and Show repaints the switches from the player's record, which holds the real
 * values; the SettingsButtonState objects only mirror it. A switch handler announces the click,
 * changes the record and then calls ShowSwitched, in that order, so that both the repaint and the
 * save request follow the change. The links call the services and answer with a toast.
 */
#include "flow/settings/settings_popup.h"

#include "core/core.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "ui/framework/toast.h"

namespace Qelv {
namespace {

void Tell(const std::string& message) {
    Pool::Get<ToastGroup>().Notify().Tell(message);
}

}  // namespace

void SettingsPopup::Awake() {
    BasePopup::Awake();
    SetEvent(btnSFX, [this] { OnSoundClick(); });
    SetEvent(btnMusic, [this] { OnMusicClick(); });
    SetEvent(btnVibration, [this] { OnVibrateClick(); });
    SetEvent(btnComboRocket, [this] { OnComboRocketClick(); });
    SetEvent(btnPrivacy, [this] { OnPrivacyClick(); });
    SetEvent(btnFeedback, [this] { OnFeedbackClick(); });
    SetEvent(btnRestore, [this] { OnRestoreClick(); });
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
    // The combo-rocket state is empty in the variants without that switch. The other three are
    // used untested, so the view has to fill them before the popup is shown.
    if (btnComboRocketState) btnComboRocketState->SetState(player.isComboRocketOn);
}

void SettingsPopup::ShowSwitched() {
    UpdateStateButtons();
    // A setting is kept from the moment it is changed.
    RaiseEvent(EventList::SAVE_DATA);
}

void SettingsPopup::OnSoundClick() {
    AnnounceClick();
    PlayerData().SetSoundState(!PlayerData().isSoundTurnOn);
    ShowSwitched();
}

void SettingsPopup::OnMusicClick() {
    AnnounceClick();
    PlayerData().SetMusicState(!PlayerData().isMusicTurnOn);
    ShowSwitched();
}

void SettingsPopup::OnVibrateClick() {
    AnnounceClick();
    PlayerData().SetVibrateState(!PlayerData().isVibrateOn);
    ShowSwitched();
}

void SettingsPopup::OnComboRocketClick() {
    AnnounceClick();
    // Written straight to the flag, where the other three switches go through a setter of the
    // record.
    PlayerData().isComboRocketOn = !PlayerData().isComboRocketOn;
    ShowSwitched();
}

void SettingsPopup::OnPrivacyClick() {
    Services().OpenPrivacyPolicyURL();
    // The browser may open behind the game, or there may be none.
    Tell("Our privacy policy is at\n" + Services().config->privacyPolicy);
}

void SettingsPopup::OnFeedbackClick() {
    Tell(Services().SendEmail() ? "Thanks! Your message to us is ready to send" : "The mail could not be prepared");
}

void SettingsPopup::OnRestoreClick() {
    // A store that isn't ready ends the call here. The callback further down captures nothing, so
    // it doesn't depend on this popup still being open when the answer arrives.
    if (!Services().IAP().IsInitialized()) return Tell("The store is not available");
    // What is restored arrives through the purchase handler, with a popup of its own.
    Services().IAP().RestorePurchase(
        [](bool isRestored) { Tell(isRestored ? "Your purchases are up to date" : "No purchases were restored"); });
}

}  // namespace Qelv
