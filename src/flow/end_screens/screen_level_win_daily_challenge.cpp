/*
 * Runs the win screen of a daily-challenge day, which shows the day's number and offers two ways
 * out. Awake ties the buttons to their handlers, and Show fills in the chosen day each time. The
 * map is reached through an interstitial, while the next level goes straight to a transition.
 */
#include "flow/end_screens/screen_level_win_daily_challenge.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "services/hub/services_controller.h"
#include "tracking/level_events.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

class ScreenInGame;

namespace Events = EventList::GamePlay;

void ScreenLevelWinDailyChallenge::Awake() {
    listButtonHideOnClick.push_back(btnMap);
    SetEvent(btnMap, [this] { OnMapClick(); });
    SetEvent(btnNext, [this] { OnNextClick(); });
}

void ScreenLevelWinDailyChallenge::Show() {
    ScreenUI::Show();
    levelTxt->text = fmt::format("Day {}", ChosenDay::Current().choosingDay);
}

void ScreenLevelWinDailyChallenge::OnMapClick() {
    RaiseEvent(Events::ON_CLICK_BUTTON);
    Services().PushEvent(TrackingEvent::ClickBtnMapWin{});
    // Hiding waits for the ad's callback, so the screen stays up behind the ad.
    const auto leave = [this] {
        Hide();
        UI().popups->PopupTransition().Show([] { RaiseEvent(Events::SHOW_SAGA_MAP); });
    };
    AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds, WhileAlive(*this, leave));
}

void ScreenLevelWinDailyChallenge::OnNextClick() {
    UI().popups->PopupDailyChallenge().isInDailyMode = false;
    // The level is set before the transition, so it is in place when NEW_GAME is raised.
    PlayerData().level = PlayerData().sagaMapLevel;
    RaiseEvent(Events::ON_CLICK_BUTTON);
    const Action showTiles = [] {
        if (ScreenUI* tiles = UI().FindScreen<ScreenInGame>()) UI().ShowScreen(*tiles);
    };
    UI().popups->PopupTransition().Show(showTiles, [] { RaiseEvent(Events::NEW_GAME); });
}

}  // namespace Qelv
