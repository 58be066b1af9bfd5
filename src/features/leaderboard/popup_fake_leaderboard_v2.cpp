/*
 * Drives the online leaderboard popup through its three states: locked, waiting and showing
 * boards. Show picks the lock or starts a routine that polls until the boards are ready and then
 * calls ShowContent, which loads the data and opens the all-ranks tab. Tab and scope changes share
 * m_popupType and m_isWorld and do nothing while the lock or the wait is up, so those panels must
 * be off before any content is chosen.
 */
#include "features/leaderboard/popup_fake_leaderboard_v2.h"

#include "core/core.h"
#include "engine/canvas/layout.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/popup_fake_leaderboard_user_profile.h"
#include "services/backend/playfab_controller.h"
#include "services/hub/services_controller.h"
#include "tracking/contest_events.h"

namespace Qelv::FakeLeaderboard {
namespace {

constexpr float kRetrySeconds = 3;

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

// Live boards count once the login and the load are both done. Otherwise a non-empty saved copy is
// enough; a missing or empty one means not ready.
bool AreBoardsReady() {
    if (PlayfabController::IsLoggedIn() && PlayfabController::IsLeaderboardsLoaded()) return true;
    const auto& cached = Shared::PlayerData().playfabSaveData;
    return cached && cached->LeaderboardData && !cached->LeaderboardData->empty();
}

}  // namespace

bool PopupFakeLeaderboardV2::isLeaderboardUnlock() {
    return Controller().IsUnlock();
}

void PopupFakeLeaderboardV2::Awake() {
    PopupFakeLeaderboard::Awake();
    m_PopupFakeLeaderboardUserProfile = dynamic_cast<BasePopup*>(UI().FindScreen<PopupFakeLeaderboardUserProfile>());
    SetEvent(m_btnWorld, [this] {
        m_isWorld = true;
        SetPopupLocal();
    });
    SetEvent(m_btnlocal, [this] {
        m_isWorld = false;
        SetPopupLocal();
    });
}

// Makes SetPopupType and SetPopupLocal return early, so that neither can bring up a board while a
// notice shows.
bool PopupFakeLeaderboardV2::IsWaiting() const {
    return m_panelLock->ActiveInHierarchy() || m_panelLoadingPlayfab->ActiveInHierarchy();
}

void PopupFakeLeaderboardV2::HideBoards() {
    for (Node* board : {&m_panelWeeklyUser->node(), &m_panelAllUser->node(), &m_panelAllUserLocal->node(),
                        &m_panelUserWinStreak->node(), &m_panelUserWinStreakLocal->node()}) {
        board->SetActive(false);
    }
}

void PopupFakeLeaderboardV2::Show() {
    if (m_btnTut) m_btnTut->node().SetActive(false);
    if (btnClose) btnClose->node().SetActive(true);
    BasePopup::Show();
    m_panelGiftDetail->SetActive(false);
    // Online there is no season to count down, on the lock and the wait as on the boards.
    HideTime();
    // Whatever the panel, the popup can be closed: a lock or a wait that never ends must not trap the player.
    if (btnClose) btnClose->interactable = true;
    // Ends a poll left from an earlier Show, so that two never run side by side, and none runs
    // behind the lock.
    StopAllRoutines();
    if (isLeaderboardUnlock()) {
        // Must go before the routine starts: with the lock still up, SetPopupType would return
        // early and no board would open.
        m_panelLock->SetActive(false);
        StartRoutine(IECheckPlayfab());
        return;
    }
    HideBoards();
    m_panelLoadingPlayfab->SetActive(false);
    m_panelLock->SetActive(true);
}

// Checks at once and then every kRetrySeconds, with no limit on tries; Hide ends it. Boards that
// arrive after 4 seconds are seen at the third check, at about 6. If they are ready at the start,
// the wait panel never appears.
Routine PopupFakeLeaderboardV2::IECheckPlayfab() {
    while (!AreBoardsReady()) {
        HideBoards();
        m_panelLoadingPlayfab->SetActive(true);
        co_await Seconds(kRetrySeconds);
    }
    m_panelLoadingPlayfab->SetActive(false);
    ShowContent();
}

void PopupFakeLeaderboardV2::ShowContent() {
    m_panelLoadingPlayfab->SetActive(false);
    m_isOnSetup = true;
    m_panelGiftDetail->SetActive(false);
    FakeLeaderboardDataSave& save = *Controller().dataSave;
    // Copied before LoadData, so that the load finds the current best streak in the save.
    if (save.userData) save.userData->winStreak = PlayerData().winStreakBest;
    LoadData();
    // Online there is no season to count down.
    HideTime();
    // Also puts the scope back to the world, so each opening starts there.
    SetPopupType(PopupType::UserAllRank);
    save.isHaveNewEvent = false;
    m_isOnSetup = false;
    Services().PushEvent(TrackingEvent::LeaderboardOpen{.rank = save.IndexOfPlayer(), .cup = Controller().Trophies()});
    // Layout is rebuilt last, when the tab and scope choices have settled which panels are active.
    Layout::RebuildNow(*m_panelAllUser->node().Parent());
    for (const Ref<Node>& root : m_panelRefresh) {
        if (root) Layout::RebuildNow(*root);
    }
}

void PopupFakeLeaderboardV2::ShowNameEdit() {
    if (auto* profile = dynamic_cast<PopupFakeLeaderboardUserProfile*>(m_PopupFakeLeaderboardUserProfile.Get())) {
        profile->ShowName();
    }
}

void PopupFakeLeaderboardV2::LoadData() {
    PopupFakeLeaderboard::LoadData();
    m_panelAllUserLocal->Init();
    m_panelUserWinStreakLocal->Init();
}

// A change between the all-ranks and the streak tab resets the scope to the world, even if the
// local board was open.
void PopupFakeLeaderboardV2::SetPopupType(PopupType popupType) {
    if (IsWaiting()) return;
    PopupFakeLeaderboard::SetPopupType(popupType);
    // The weekly board has a single scope, and its season panel stands where the toggles would.
    if (popupType == PopupType::UserWeeklyRank) m_panelScopes->SetActive(false);
    if (popupType != PopupType::UserAllRank && popupType != PopupType::UserWinStreak) return;
    m_panelScopes->SetActive(true);
    m_isWorld = true;
    SetPopupLocal();
}

void PopupFakeLeaderboardV2::SelectScope() {
    m_btnWorld->node().Get<Image>().sprite = Sprite(m_isWorld ? "tab_on" : "tab_off");
    m_btnlocal->node().Get<Image>().sprite = Sprite(m_isWorld ? "tab_off" : "tab_on");
}

void PopupFakeLeaderboardV2::SetPopupLocal() {
    if (IsWaiting()) return;
    // Both local boards go off first, whatever the tab. Going from the local all-ranks board to
    // streaks, the code below touches the streak pair only, and the old local board would stay up.
    m_panelAllUserLocal->node().SetActive(false);
    m_panelUserWinStreakLocal->node().SetActive(false);
    SelectScope();
    const auto showScope = [this](LeaderboardBoardPanel& world, LeaderboardBoardPanel& local) {
        world.node().SetActive(m_isWorld);
        local.node().SetActive(!m_isWorld);
        world.Init();
        local.Init();
    };
    if (m_popupType == PopupType::UserWinStreak) showScope(*m_panelUserWinStreak, *m_panelUserWinStreakLocal);
    if (m_popupType == PopupType::UserAllRank) showScope(*m_panelAllUser, *m_panelAllUserLocal);
}

void PopupFakeLeaderboardV2::Hide() {
    PopupFakeLeaderboard::Hide();
    // Without this the poll could go on after closing and call ShowContent on a hidden popup.
    StopAllRoutines();
}

}  // namespace Qelv::FakeLeaderboard
