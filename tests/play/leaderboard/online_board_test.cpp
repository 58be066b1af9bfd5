/*
 * Checks the leaderboard in the variant whose boards come from the backend: world and local scope,
 * a player below the entries held, the lock and loading panels, and the name and avatar of the
 * profile. StartOnline replaces the fixture's game with one in that variant, optionally with a
 * failing backend, and has to come before Popup is used. A test that needs particular rivals
 * writes their accounts to the backend's database before it, so that the game finds them when it
 * starts. Results are read from the popup's panels, the local save and the backend's copy of the
 * profile.
 */
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/popup_fake_leaderboard_v2.h"
#include "platform/standins/backend_accounts.h"
#include "play/level_flow/level_flow_test.h"
#include "services/backend/playfab_controller.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

using namespace FakeLeaderboard;
using testing::Contains;

/// The variant in which the boards are the backend's.
class OnlineBoardTest : public LevelFlowTest {
protected:
    void StartOnline(int level, bool hasBackend = true) {
        // The running game is let go before the next one starts, which also lets one test call
        // this several times.
        game.reset();
        Driver::Options options{.scripts = {{"ads", "watched"}}};
        if (!hasBackend) options.scripts.emplace_back("backend", "fail");
        Start(options);
        Do("variant AB_20241231_v2");
        game->SkipToLevel(level);
        // Gives the backend time to answer before the test opens anything.
        game->Wait(3);
        ASSERT_TRUE(Game().isHaveLeaderboardV3);
    }
    static PopupFakeLeaderboardV2& Popup() {
        // The cast throws if the controller holds the popup of the other variant, so a wrong setup
        // shows at once.
        return dynamic_cast<PopupFakeLeaderboardV2&>(FakeLeaderboardController().PopupMain());
    }
    static FakeLeaderboardDataSave& Save() { return *FakeLeaderboardController().dataSave; }
};

TEST_F(OnlineBoardTest, TheWorldAndLocalBoardsListTheBackendsPlayersWithThePlayersRowPinned) {
    StartOnline(20);
    game->TapWhenReady("m_btnLeaderboard");
    ASSERT_TRUE(game->WaitUntil([] { return Popup().m_panelAllUser->node().ActiveInHierarchy(); }, 5));
    const auto& world = Popup().m_panelAllUser->m_datas;
    EXPECT_GT(world.size(), 100u);
    EXPECT_EQ(std::ranges::count_if(world, &FakeLeaderboardUserData::isMyUser), 1);
    EXPECT_TRUE(Popup().m_panelAllUser->m_panelMy->ActiveInHierarchy());

    game->Tap("m_btnlocal");
    const auto& local = Popup().m_panelAllUserLocal->m_datas;
    ASSERT_TRUE(Popup().m_panelAllUserLocal->node().ActiveInHierarchy());
    EXPECT_FALSE(Popup().m_panelAllUser->node().ActiveInHierarchy());
    // Local rows are those with the player's own country code, so there must be fewer of them than
    // in the world, and the player's row must be among them to compare with.
    EXPECT_LT(local.size(), world.size());
    const auto mine = std::ranges::find_if(local, &FakeLeaderboardUserData::isMyUser);
    ASSERT_NE(mine, local.end());
    for (const auto& row : local) EXPECT_EQ(row.countryCode, mine->countryCode);

    // Another tab goes back to the world.
    game->Tap("m_btnUserWinStreak");
    EXPECT_TRUE(Popup().m_panelUserWinStreak->node().ActiveInHierarchy());
    EXPECT_FALSE(Popup().m_panelUserWinStreakLocal->node().ActiveInHierarchy());

    // The weekly board has one scope: its season panel stands clear of toggles that would do nothing there.
    game->Tap("m_btnWeeklyUser");
    ASSERT_TRUE(Popup().m_panelWeeklyUser->node().ActiveInHierarchy());
    EXPECT_FALSE(game->CanReach("m_btnlocal"));
    game->Tap("m_btnAllUser");
    EXPECT_TRUE(game->CanReach("m_btnlocal"));
}

TEST_F(OnlineBoardTest, APlayerBelowEveryHeldEntryIsPlacedAfterThemAndReadsAsPastTheTop) {
    // A backend whose thousand best players all stand far above the player.
    platform::BackendAccounts accounts(dataDir + "/backend.db");
    // Best levels run from 5000 to 5999 and streaks from 500 to 1499, so a player at level 20 is
    // below every one of them on both boards.
    for (int i = 0; i < 1000; ++i) {
        const std::string id = fmt::format("strong/{}", i);
        accounts.Store({{.PlayerId = platform::BackendAccounts::PlayerIdFor(id), .DisplayName = id},
                        {{"best_level", 5000 + i}, {"win_streak", 500 + i}}});
    }
    StartOnline(20);
    game->TapWhenReady("m_btnLeaderboard");
    ASSERT_TRUE(game->WaitUntil([] { return Popup().m_panelAllUser->node().ActiveInHierarchy(); }, 5));
    const auto& world = Popup().m_panelAllUser->m_datas;
    ASSERT_EQ(world.size(), 1000u);
    const auto mine = std::ranges::find_if(world, &FakeLeaderboardUserData::isMyUser);
    ASSERT_NE(mine, world.end());
    // The list still holds 1000 rows, the player's included, but that row is numbered after all
    // thousand stronger players. The pinned cell gives no exact place and reads "1000+".
    EXPECT_EQ(mine->indexTop, 1001);
    EXPECT_EQ(world.back().indexTop, 1) << "the rivals keep their places";
    EXPECT_EQ(Popup().m_panelAllUser->m_cellMy->m_txtPosition->text, "1000+");
}

TEST_F(OnlineBoardTest, TheLockAndTheEndlessWaitCanBothBeClosed) {
    struct Case {
        int level;
        bool hasBackend;
        const char* panel;
    };
    // Level 0 is too low for the board and shows the lock. At level 20 the board is open, but the
    // failing backend leaves it loading.
    for (const Case& row : {Case{0, true, "m_panelLock"}, Case{20, false, "m_panelLoadingPlayfab"}}) {
        StartOnline(row.level, row.hasBackend);
        // Drops the backend data kept with the player, so the popup cannot fill the board from it
        // and has to show the panel under test.
        PlayerData().playfabSaveData.reset();
        Popup().Show();
        game->Wait(4);
        const Ref<Node>& panel =
            std::string(row.panel) == "m_panelLock" ? Popup().m_panelLock : Popup().m_panelLoadingPlayfab;
        ASSERT_TRUE(panel->ActiveInHierarchy()) << row.panel;
        EXPECT_FALSE(Popup().m_panelAllUser->node().ActiveInHierarchy());
        EXPECT_FALSE(Popup().panelTimeTournament->ActiveInHierarchy()) << row.panel << ": no season to count down";
        game->Tap("btnClose");
        ASSERT_TRUE(game->WaitUntil([] { return !Popup().IsShow; }, 3)) << row.panel;
        // Closed, it stops asking.
        game->Wait(4);
        EXPECT_FALSE(Popup().IsShow);
    }
}

TEST_F(OnlineBoardTest, TheNamePromptOpensOnceAndTheNameReachesTheBackendAsTyped) {
    StartOnline(20);
    // As a player who has just come home from the win that opened the tab.
    Save().isShowTut = false;
    RaiseEvent(EventList::GamePlay::SHOW_DECO);
    const std::string name = "<b>Zed</b>";
    ASSERT_TRUE(Reaches("PopupFakeLeaderboardUserProfile"));
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach("m_inputName"); }));
    game->Tap("m_inputName");
    game->Type(name);
    game->Tap("m_btnButtonOK");
    ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupFakeLeaderboardUserProfile"); }, 3));
    EXPECT_EQ(Save().userData->name, name);
    // The name is in the local save as soon as the prompt closes, but reaches the backend later,
    // so this waits for it. The profile can be null until then and is checked first.
    ASSERT_TRUE(game->WaitUntil([&] {
        const auto* profile = PlayfabController::PlayerPlayfabData();
        return profile && profile->DisplayName == name;
    }));

    game->Restart();
    game->Wait(2);
    // The prompt must stay away after a restart, which shows that having been shown is saved too.
    EXPECT_FALSE(game->IsShowing("PopupFakeLeaderboardUserProfile"));
    game->TapWhenReady("m_btnLeaderboard");
    ASSERT_TRUE(game->WaitUntil([&] { return Popup().m_panelAllUser->node().ActiveInHierarchy(); }, 5));
    EXPECT_THAT(game->Texts(), Contains(name));
}

TEST_F(OnlineBoardTest, TheProfileChangesTheHeadersAvatar) {
    StartOnline(20);
    game->TapWhenReady("m_btnAvatar");
    ASSERT_TRUE(Reaches("PopupFakeLeaderboardUserProfile"));
    game->TapWhenReady("m_imgAvatar7");
    game->Tap("btnClose");
    ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupFakeLeaderboardUserProfile"); }, 3));
    // The choice is checked both in the save and in the header's picture, which has to change
    // without a restart.
    EXPECT_EQ(Save().userData->avatar, 7);
    EXPECT_EQ(UI().PanelHeader().m_imgAvatar->sprite.Name(), "avatar_7");
}

}  // namespace
}  // namespace Qelv
