/*
 * Closes the popup on yes and, in daily mode alone, sets the level's end time, tells the daily
 * popup and raises the end-of-level event.
 */
#include "modes/tile_match/screens/popup_confirm_quit.h"

#include "core/core.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "services/hub/services_controller.h"
#include "tracking/daily_events.h"

namespace Qelv {

void PopupConfirmQuit::Awake() {
    BasePopup::Awake();
    // An extra listener: the button plays no click of its own.
    btnYes->onClick.Add(*this, [this] { OnYes(); });
}

void PopupConfirmQuit::OnYes() {
    Hide();
    if (!Game().IsInDailyMode()) return;
    Game().SetTimeEndLevel();
    // The popup may not exist; the tracking and the event go out regardless.
    if (auto* daily = Pool::Find<PopupDailyChallenge>()) daily->OnDailyMode(false);
    Services().PushEvent(TrackingEvent::CloseDailyChallenges{});
    RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
}

}  // namespace Qelv
