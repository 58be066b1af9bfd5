/*
 * Pauses the level in play while its settings are open, and leads out to the map or into a replay.
 * Both ways first ask whether leaving would cost the player something; if so, the exit popup takes
 * over. Otherwise the level is abandoned, a full-screen ad gets its chance, and the move follows
 * in the ad's callback. Closing the popup resumes the level, so the paths that throw the level
 * away mostly avoid Hide.
 */
#include "flow/settings/popup_setting_small.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "features/daily_challenge/chosen_day.h"
#include "flow/common/level_exit.h"
#include "flow/end_screens/screen_level_lose.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/offers/stakes.h"
#include "modes/goods_sort/screens/popup_exit_level.h"
#include "services/hub/services_controller.h"
#include "tracking/level_events.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

namespace Events = EventList::GamePlay;

/// A life, the win streak, or the player's place on the treasure island.
bool IsLeavingCostly() {
    const Game& game = Shared::Game();
    const PlayerSecret& player = Shared::PlayerData();
    // A player who has already asked to quit the island has no place left to lose there.
    const bool isOnIsland = game.isHaveTreasureIsland && player.islandIsJoinedEvent && !player.islandIsPendingQuitEvent;
    return StuffMode::IsLifeAtStake() || StuffMode::IsStreakAtStake() || isOnIsland;
}

// On a daily-challenge day the placement is always "dailychallenge", whatever the caller passed.
void AfterInterstitial(const std::string& placement, Action next) {
    const Game& game = Shared::Game();
    Shared::AdsController().ShowFullAdsWithTime(game.timeDelayFullAds, std::move(next), {},
                                                Shared::Level().IsDailyChallengeDay() ? "dailychallenge" : placement);
}

}  // namespace

void PopupSettingSmall::Awake() {
    SettingsPopup::Awake();
    SetEvent(btnMap, [this] { OnMapClick(); });
    SetEvent(btnReplay, [this] { OnReplayClick(); });
    // Closing also blocks map and replay, so that no second action starts while the popup goes
    // away.
    btnClose->onClick.Add(*this, [this] { ActiveRaycast(false); });
}

void PopupSettingSmall::Show() {
    SettingsPopup::Show();
    ActiveRaycast(true);
    m_isClick = false;
    txtTitle->text = "SETTINGS";
    // The way out to the map carries the calendar's badge while today's challenge is still to play.
    iconNotiDaily->SetActive(Game().isNeedShowDailyNotif());
    SetLevelPaused(true);
    objMapSaga->SetActive(Game().isHaveSagaMap);
    objMapHome->SetActive(!Game().isHaveSagaMap);
}

void PopupSettingSmall::Hide() {
    SettingsPopup::Hide();
    // Resumes the level once per Show: the first Hide finds false and resumes, a further Hide
    // finds true and leaves the level alone.
    if (!std::exchange(m_isClick, true)) SetLevelPaused(false);
}

void PopupSettingSmall::SetLevelPaused(bool isPaused) {
    // Does nothing when the current mode has no level in play.
    if (LevelInPlay* level = LevelOfMode()) level->OnPauseGame(isPaused);
}

void PopupSettingSmall::ActiveRaycast(bool isActive) {
    for (Button& button : {btnMap, btnClose, btnReplay}) button.SetEnabled(isActive);
    for (Button& button : {btnMap, btnClose}) button.node().Get<Image>().raycastTarget = isActive;
}

// True means that the exit popup is now in charge, and the caller must stop before it abandons the
// level. Modes other than Stuff are never held back.
bool PopupSettingSmall::WarnsBeforeLeaving(bool isReplay) {
    if (Game().gameMode != GameMode::Stuff || !IsLeavingCostly()) return false;
    UI().popups->PopupExitLevel().Show(isReplay);
    return true;
}

void PopupSettingSmall::OnMapClick() {
    AnnounceClick();
    // Counts the tap itself, even if the warning follows. The ClickBtnSetting event below is sent
    // only when the player gets past the warning.
    if (Game().isHaveSagaMap) Services().PushEvent(TrackingEvent::ClickBtnMap{"menu"});
    if (WarnsBeforeLeaving(false)) return;
    Services().PushEvent(TrackingEvent::ClickBtnSetting{"home", false});
    if (LevelInPlay* level = LevelOfMode()) level->Abandon();
    // The ad may end after this popup is gone; WhileAlive keeps the callback from running on a
    // destroyed object.
    AfterInterstitial("menu_home", WhileAlive(*this, [this] { GoToMap(); }));
}

void PopupSettingSmall::GoToMap() {
    if (Game().gameMode == GameMode::Stuff) return LeaveForHub(*this);
    RaiseEvent(Events::SHOW_DECO);
}

void PopupSettingSmall::OnReplayClick() {
    AnnounceClick();
    Services().PushEvent(TrackingEvent::ClickBtnReplaySettings{});
    if (WarnsBeforeLeaving(true)) return;
    Services().PushEvent(TrackingEvent::ClickBtnSetting{"replay", false});
    OnReplayAction();
}

// The part of a replay after the warning. It doesn't ask again, so whoever calls it directly
// abandons the level at once.
void PopupSettingSmall::OnReplayAction() {
    if (LevelInPlay* level = LevelOfMode()) level->Abandon();
    ActiveRaycast(false);
    AfterInterstitial("menu_replay", WhileAlive(*this, [this] { Restart(); }));
}

// Starts the current mode anew behind a transition; a mode with no branch here gets none. The
// popup is closed inside the transition's callback, not before it.
void PopupSettingSmall::Restart() {
    auto& transition = UI().popups->PopupTransition();
    if (Game().gameMode == GameMode::Stuff) {
        transition.Show([this] {
            // Not Hide, which would resume the level that is being thrown away.
            SetActive(false);
            RaiseEvent(Events::STUFF_NEW_GAME);
        });
    } else if (Game().gameMode == GameMode::BlindMode) {
        transition.Show([this] {
            SetActive(false);
            RaiseEvent(Events::NEW_BLIND_MODE_GAME, {this, ChosenDay::Current().choosingDay});
        });
    } else if (Game().gameMode == GameMode::TripleTile) {
        UI().ScreenLevelLose().lastLevel = 0;
        // Unlike the other modes this one goes through Hide, so the level is unpaused, if it
        // hasn't been yet, before the board is cleared.
        const Action clear = [this] {
            Hide();
            GamePlay().ClearBoard();
        };
        transition.Show(clear, [] { RaiseEvent(Events::NEW_LEVEL_ADS); });
    }
    if (Game().gameMode == GameMode::Balloon) {
        transition.Show([this] {
            SetActive(false);
            RaiseEvent(Events::NEW_GAME_BALLOON);
        });
    }
    if (Game().gameMode == GameMode::GoodSort) {
        transition.Show([this] {
            SetActive(false);
            // The day is read when the callback runs, not when replay was tapped, so ChosenDay
            // must still hold it by then.
            const ChosenDay& day = ChosenDay::Current();
            RaiseEvent(Events::GOOD_SORT_NEW_GAME, {this, day.choosingMonth, day.choosingDay});
        });
    }
}

void PopupSettingSmallComboRocket::OnComboRocketClick() {
    // The base handles the switch first; then the combo of the running level starts over.
    PopupSettingSmall::OnComboRocketClick();
    Level().ResetCombo();
}

}  // namespace Qelv
