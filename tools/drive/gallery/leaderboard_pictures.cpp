/*
 * Arranges the weekly leaderboard in its many states: the board and its tabs, the online boards,
 * the result and challenge popups, the profile, and the strip on the win screen. Most of it rests
 * on JoinSeason, which writes a season in progress into the save before a board or profile opens.
 * After that an arrangement either taps through the interface as a player would, or calls a popup
 * or panel directly for a state that would take days of play. Waits between the steps let one
 * animation end before the next begins.
 */
#include "core/core.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/panel_end_game_leaderboard.h"
#include "features/leaderboard/popup_fake_leaderboard.h"
#include "features/leaderboard/popup_fake_leaderboard_result.h"
#include "features/leaderboard/popup_fake_leaderboard_user_profile.h"
#include "flow/end_screens/screen_level_win.h"
#include "gallery/gallery.h"
#include "level_bot.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using namespace FakeLeaderboard;

FakeLeaderboardController& Controller() {
    // Looked up at each call and never kept here, because the game is started anew between entries
    // and sometimes within one.
    return Controllers::Get<FakeLeaderboardController>();
}

/// A player in the middle of a joined season, with a few trophies and a chosen face.
void JoinSeason() {
    FakeLeaderboardDataSave& save = *Controller().dataSave;
    save.isJoinedTournament = save.isShowTut = true;
    // Reckoned from now, so the season is always 2 days, 9 hours and 36 minutes old, whatever the
    // date of the run.
    save.startTournamentTime = Time::Now().AddDays(-2.4);
    save.userData->star = 9;
    save.userData->avatar = 4;
    save.userData->name = "Marigold";
}

void OpenBoard(Driver& driver, const std::string& tab = {}) {
    // Has to come before the tap: the "_finding" entry below taps the same button without it, to
    // catch the board while it is still looking for a tournament.
    JoinSeason();
    driver.Tap("m_btnLeaderboard");
    if (!tab.empty()) driver.TapWhenReady(tab);
}

/// With the online boards, which are on from the start in this variant and log in to the backend then.
void OpenOnlineBoard(Driver& driver) {
    // The variant is chosen before the skip, so that the restarted game begins with it. The season
    // is joined only later, in OpenBoard, on the save of that game.
    driver.Run("variant AB_20241231_v2");
    driver.SkipToLevel(27);
    driver.Wait(3);
    OpenBoard(driver);
}

void ShowResult(int rank, int star) {
    // A cast to a reference throws when the screen is of another class, so a mismatch ends up
    // among the gallery's reported problems.
    auto& popup = dynamic_cast<PopupFakeLeaderboardResult&>(*Shared::UI().FindScreen("PopupFakeLeaderboardResult"));
    FakeLeaderboardRewardData data{.rewardTime = Time::Now(), .rank = rank, .star = star};
    // A rank without a reward gives null here. The data then keeps its default reward, and the
    // popup is still shown.
    if (const LeaderboardReward* reward = Controller().dataConfig().GetRewardByRank(rank)) data.reward = *reward;
    // Handed over before Show, so that the popup opens with this result.
    popup.RewardData = data;
    popup.Show();
}

/// A won goods-sort level with the weekly strip on the win screen. The rivals stand in threes on each count of
/// trophies, so that the win's trophy lifts the player past three of them.
void WinWithStrip(Driver& driver, float seconds) {
    Shared::Game().isHaveEndGameLeaderboard = Shared::Game().isHaveEndGameLeaderboardV2 = true;
    JoinSeason();
    FakeLeaderboardDataSave& save = *Controller().dataSave;
    auto& rivals = *save.weeklyPlayers;
    // Whole division makes the groups: rivals 0 to 2 get 0, rivals 3 to 5 get 1, and rivals 90 to
    // 92 get 30, level with the player before the win.
    for (std::size_t i = 0; i < rivals.size(); ++i) rivals[i].star = static_cast<int>(i / 3);
    // Replaces the 9 that JoinSeason gave, and must stay after that call.
    save.userData->star = 30;
    StartLevel(driver);
    ModeOfGame().SetGoldEarned(48);
    Shared::PlayerData().winStreak = 0;
    RaiseEvent(EventList::GamePlay::LEVEL_WIN);
    // After the streak's badge, once the strip shows.
    auto* strip = &Pool::Require<ScreenLevelWin>().PanelEndGameLeaderboard();
    // Asks whether the strip is active together with its parents, since its own flag could be on
    // while the screen around it is still hidden.
    driver.WaitUntil([&] { return strip->node().ActiveInHierarchy(); });
    driver.Wait(seconds);
}

PopupFakeLeaderboardResult& Result() {
    return dynamic_cast<PopupFakeLeaderboardResult&>(*Shared::UI().FindScreen("PopupFakeLeaderboardResult"));
}

/// The month's challenge with the first `weeks` pictures of this month won.
void ShowChallenge(Driver& driver, int weeks) {
    FakeLeaderboardDataSave& save = *Controller().dataSave;
    const DateTime now = Time::Now();
    // Claims days 1, 8, 15 and 22, one for each week asked for. Four weeks end on day 22, which
    // any month has; a fifth would ask for day 29, which February often lacks.
    for (int week = 0; week < weeks; ++week) save.PictureClaim(DateTime(now.Year(), now.Month(), 1 + 7 * week));
    Result().ShowChallenge();
    driver.Wait(1);
}

// Works like Result: the popup is found by its class name, and a wrong class throws.
PopupFakeLeaderboardUserProfile& Profile() {
    return dynamic_cast<PopupFakeLeaderboardUserProfile&>(*Shared::UI().FindScreen("PopupFakeLeaderboardUserProfile"));
}

}  // namespace

void AddLeaderboardPictures(Gallery& gallery) {
    gallery.Add("PopupFakeLeaderboard", [](Driver& driver) { OpenBoard(driver); });
    gallery.Add("PopupFakeLeaderboard_all", [](Driver& driver) { OpenBoard(driver, "m_btnAllUser"); });
    gallery.Add("PopupFakeLeaderboard_streak", [](Driver& driver) { OpenBoard(driver, "m_btnUserWinStreak"); });
    gallery.Add("PopupFakeLeaderboard_gift", [](Driver& driver) {
        OpenBoard(driver);
        driver.TapWhenReady("m_btnGiftMonth");
    });
    gallery.Add("PopupFakeLeaderboard_tutorial", [](Driver& driver) {
        OpenBoard(driver);
        driver.TapWhenReady("m_btnTut");
    });
    gallery.Add("PopupFakeLeaderboard_name", [](Driver& driver) {
        OpenBoard(driver);
        driver.TapWhenReady("m_btnEditname");
    });
    gallery.Add("PopupFakeLeaderboard_finding", [](Driver& driver) {
        driver.Tap("m_btnLeaderboard");
        // With the gallery's 1.5 seconds the picture is taken about 2.7 seconds after the tap, so
        // the search has to last at least that long to be seen.
        driver.Wait(1.2f);
    });
    gallery.Add("ScreenLevelWin_leaderboard", [](Driver& driver) { WinWithStrip(driver, 5); });
    gallery.Add("PopupFakeLeaderboard_place", [](Driver& driver) {
        OpenBoard(driver);
        driver.Wait(1);
        // Sets the view directly instead of tapping for it, once the opened board has had a second
        // to settle.
        Controller().PopupMain().SetPopupType(PopupType::UserInfor);
    });
    gallery.Add("PopupFakeLeaderboard_trophies", [](Driver& driver) {
        OpenBoard(driver);
        driver.Wait(1);
        Controller().PopupMain().m_panelEndgame->ShowWinTrophy(3);
    });
    gallery.Add("PopupFakeLeaderboard_rank", [](Driver& driver) {
        OpenBoard(driver);
        driver.Wait(1);
        Controller().PopupMain().m_panelEndgame->ShowRank();
    });
    gallery.Add("PopupFakeLeaderboard_rankup", [](Driver& driver) {
        OpenBoard(driver);
        driver.Wait(1);
        // The old rank has to be read before the trophies are added, or there would be no climb to
        // show. The player goes from 9 to 12.
        const int before = Controller().dataSave->CurrentRank();
        Controller().dataSave->userData->star += 3;
        Controller().PopupMain().m_panelEndgame->ShowRankup(before);
        driver.Wait(1.5f);
    });
    gallery.Add("PopupFakeLeaderboardResult", [](Driver&) { ShowResult(2, 41); });
    gallery.Add("PopupFakeLeaderboardResult_later", [](Driver&) { ShowResult(87, 6); });
    gallery.Add("PopupFakeLeaderboardResult_chest", [](Driver& driver) {
        ShowResult(1, 58);
        driver.TapWhenReady("m_btnConfirmResultWeek");
        // Time for the chest to come up after the tap; with the settling time, the picture is
        // taken about 4 seconds after it.
        driver.Wait(2.5f);
    });
    gallery.Add("PopupFakeLeaderboardResult_challenge", [](Driver& driver) { ShowChallenge(driver, 2); });
    // Four claimed weeks instead of two, which is what makes the challenge count as won. The chest
    // entry below starts from the same state and taps on from there.
    gallery.Add("PopupFakeLeaderboardResult_challengeWon", [](Driver& driver) { ShowChallenge(driver, 4); });
    gallery.Add("PopupFakeLeaderboardResult_challengeChest", [](Driver& driver) {
        ShowChallenge(driver, 4);
        driver.TapWhenReady("m_btnConfirmChallenge");
        driver.Wait(2.5f);
    });
    gallery.Add("PopupFakeLeaderboardV2", [](Driver& driver) {
        OpenOnlineBoard(driver);
        driver.Wait(1);
    });
    gallery.Add("PopupFakeLeaderboardV2_local", [](Driver& driver) {
        OpenOnlineBoard(driver);
        driver.TapWhenReady("m_btnlocal");
    });
    gallery.Add("PopupFakeLeaderboardV2_waiting", [](Driver& driver) {
        // The backend is made to fail and the saved online data is dropped before the popup opens,
        // so there is nothing to fill the board with and it stays waiting.
        driver.Run("service backend fail");
        Shared::PlayerData().playfabSaveData.reset();
        Shared::Game().isHaveLeaderboardV3 = true;
        Shared::UI().FindScreen("PopupFakeLeaderboardV2")->Show();
    });
    gallery.Add("PopupFakeLeaderboardV2_lock", [](Driver&) {
        Shared::Game().isHaveLeaderboardV3 = true;
        // Lowers the player from the gallery's level 27 to 3, early enough for the board to show
        // itself locked.
        Shared::PlayerData().levelStuff = 3;
        Shared::UI().FindScreen("PopupFakeLeaderboardV2")->Show();
    });
    gallery.Add("PopupPlayLeaderboard", [](Driver&) { Shared::UI().FindScreen("PopupPlayLeaderboard")->Show(); });
    gallery.Add("PopupFakeLeaderboardUserProfile", [](Driver&) {
        JoinSeason();
        Profile().Show();
    });
    gallery.Add("PopupFakeLeaderboardUserProfile_frames", [](Driver& driver) {
        JoinSeason();
        // Written before Show, so that the popup opens with frame 5 as the chosen one; the tap
        // then turns to the frames.
        Controller().profileSave->frame = 5;
        Profile().Show();
        driver.TapWhenReady("m_toggleFrame");
    });
    gallery.Add("PopupFakeLeaderboardUserProfile_name", [](Driver&) {
        JoinSeason();
        Profile().ShowName();
    });
}

}  // namespace Qelv
