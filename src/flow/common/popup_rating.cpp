/*
 * Decides when a win asks for a rating, brings the popup in late and gives the win screen its
 * buttons back on closing. Show hides both panels and starts a wait whose end opens the popup
 * proper; either button closes through Hide, which also cancels a wait still running.
 */
#include "flow/common/popup_rating.h"

#include "core/core.h"
#include "flow/end_screens/screen_level_win.h"
#include "services/hub/services_controller.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

bool PopupRating::IsDue() {
    // With a ratingLevel of 5 and a ratingInterval of 10, say, levels 5, 15 and 25 are due. The
    // interval must not be zero.
    return !PlayerData().hasRated && (PlayerData().levelStuff - Config().ratingLevel) % Config().ratingInterval == 0;
}

void PopupRating::Awake() {
    BasePopup::Awake();
    ScreenBehaviour::SetEvent(btnNoThanks, [this] { Hide(); });
    ScreenBehaviour::SetEvent(btnRate, [this] { OnRateClick(); });
}

void PopupRating::Show() {
    constexpr float kWaitSeconds = 1.2f;
    node().SetActive(true);
    SetPanelsActive(false);
    m_Wait.Kill();
    m_Wait = tween::Delay(*this, kWaitSeconds, [this] {
        SetPanelsActive(true);
        BasePopup::Show();
    });
    // The win screen puts its buttons away during this wait and gets them back from Hide, so a
    // paused clock or a general kill of tweens must not stop the popup from coming.
    m_Wait.SetUnscaled().SurviveKillAll();
}

void PopupRating::Hide() {
    m_Wait.Kill();
    BasePopup::Hide();
    UI().ScreenLevelWin().SetActiveButtons(true);
}

void PopupRating::OnRateClick() {
    PlayerData().hasRated = true;
    Hide();
    Services().RateUs();
    Pool::Get<ToastGroup>().Notify().SetContent("Thank you!").Show();
}

void PopupRating::SetPanelsActive(bool isActive) {
    blackPanel->node().SetActive(isActive);
    mainPanel->SetActive(isActive);
}

}  // namespace Qelv
