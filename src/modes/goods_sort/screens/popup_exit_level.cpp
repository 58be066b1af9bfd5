/*
 * Leads a player who wants to leave through the pages of what it costs, and takes those costs on
 * the last press. Show fills in every page and picks the first; OnExitClick either turns to the
 * next or settles the matter. Settling means GiveUp, which abandons the board and takes the life
 * and the streak, and then Leave, which replays the level or goes to the map by way of an ad.
 */
#include "modes/goods_sort/screens/popup_exit_level.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "flow/common/level_exit.h"
#include "flow/settings/popup_setting_small.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/offers/stakes.h"
#include "services/hub/services_controller.h"
#include "tracking/level_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

using namespace StuffMode;

void PopupExitLevel::Awake() {
    BasePopup::Awake();
    SetEvent(btnExit, [this] { OnExitClick(); });
    SetEvent(btnPlay, [this] {
        // Once the costs are taken the popup may still be up during the way out, and playing on is
        // no longer possible.
        if (m_hasGivenUp) return;
        Report(false);
        Hide();
    });
}

void PopupExitLevel::Show(bool isReplayAsked) {
    isReplay = isReplayAsked;
    Show();
}

void PopupExitLevel::Show() {
    BasePopup::Show();
    // The popup is used again for later levels, so the mark of the last exit is cleared.
    m_hasGivenUp = false;
    textGoldEarn->text = std::to_string(StuffMode::Board().GoldEarn());
    // The island's page speaks of its treasure, not of this level's gold.
    textGoldEarn2->text = IslandShareText();
    textLuckyWheelPointEarn->text = std::to_string(StuffMode::Board().LuckyWheelPointEarn);
    textWinStreak->text = IslandWinsText();
    textWinStreakNormal->text = std::to_string(PlayerData().WinStreak());
    m_panelLuckyWheel->SetActive(Game().IsHaveLuckyWheelStuff());
    m_panelLive1->SetActive(!Game().isLimitContinueRA);
    m_panelLive2->SetActive(Game().isLimitContinueRA);
    // The island's page is also the fallback when neither a life nor a streak is at stake, whether
    // or not there is an island run. OnExitClick takes it for the last page.
    ShowPage(IsLifeAtStake() ? m_panelLive : IsStreakAtStake() ? m_panelWinstreak : m_panelIsland);
}

void PopupExitLevel::ShowPage(const Ref<Node>& page) {
    for (const auto& each : {m_panelLive, m_panelWinstreak, m_panelIsland}) each->SetActive(each == page);
}

// With a life, a streak of 3 and an island run at stake, the first press shows the streak, the
// second the island, and the third takes everything. With only a life at stake, the first press
// already does.
void PopupExitLevel::OnExitClick() {
    // A helper may have won the level behind the menu, and a won level costs nothing.
    if (m_hasGivenUp || StuffMode::Board().m_isEndgame) return;
    if (m_panelIsland->ActiveSelf() || !Game().isHaveLive) {
        Report(true);
        if (IsOnIslandRun()) {
            RecordLostIslandGame();
            PlayerData().islandIsPendingQuitEvent = true;
        }
        GiveUp();
        Leave();
    } else if (HasWinStreak() && m_panelLive->ActiveSelf()) {
        // This is reached from the life page alone; from the streak's own page it would show the
        // same page again.
        ShowPage(m_panelWinstreak);
    } else if (IsOnIslandRun() && !PlayerData().islandIsPendingQuitEvent) {
        ShowPage(m_panelIsland);
    } else {
        GiveUp();
        Report(true);
        Leave();
    }
}

void PopupExitLevel::Report(bool isLeaving) {
    Services().PushEvent(TrackingEvent::ClickBtnSetting{isReplay ? "replay" : "home", isLeaving});
}

void PopupExitLevel::GiveUp() {
    // Set before anything is taken, so that a further press finds it and stops.
    m_hasGivenUp = true;
    StuffMode::Board().Abandon();
    TakeLife();
    // The streak ends even where lives are not in use and no page has warned of it.
    PlayerData().SetWinStreak(0);
}

void PopupExitLevel::Leave() {
    // A replay is handed to the settings popup and passes neither the booster stop nor the ad
    // below.
    if (isReplay) {
        UI().popups->PopupSettingSmall().OnReplayAction();
        Hide();
        return;
    }
    StopBoosterClaim();
    AdsController().ShowFullAdsWithTime(
        Game().timeDelayFullAds, [this] { GoToMap(); }, {}, "menu_home");
}

void PopupExitLevel::GoToMap() {
    if (Game().gameMode == GameMode::GoodSort) RaiseEvent(EventList::GamePlay::SHOW_DECO);
    if (Game().gameMode == GameMode::Stuff) LeaveForHub(*this);
}

}  // namespace Qelv
