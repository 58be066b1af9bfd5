/*
 * Checks the leaderboard played against made-up rivals: ranking and ties, names, joining a season,
 * trophies won, the win screen's strip, frames and the rivals' growth while the player is away.
 * Most tests start at home at a level past the unlock, write stars straight into the saved lists,
 * and then compare what the save computes with what the cells show. The lists and the player's own
 * entry live in the controller's save, so a change made through Save or Me is what the popup, the
 * strip and the rank methods work from. OpenBoard also joins the season on a first opening, which
 * matters to tests that need a player who has or has not joined.
 */
#include "debug_panel_bot.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/leaderboard_home_button.h"
#include "features/leaderboard/panel_end_game_leaderboard.h"
#include "features/leaderboard/popup_fake_leaderboard.h"
#include "flow/end_screens/screen_level_win.h"
#include "play/level_flow/level_flow_test.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {
namespace {

using namespace FakeLeaderboard;
using testing::Contains;
using testing::MatchesRegex;
using testing::Not;

class LeaderboardTest : public LevelFlowTest {
protected:
    // These accessors go through the controller at each call, so a test can use them again after a
    // restart without keeping a reference from before it.
    static FakeLeaderboardDataSave& Save() { return *FakeLeaderboardController().dataSave; }
    static FakeLeaderboardUserData& Me() { return *Save().userData; }
    static PopupFakeLeaderboard& Popup() { return FakeLeaderboardController().PopupMain(); }
    /// Opens the board and waits for the finding count of a first opening.
    void OpenBoard() {
        game->Tap("m_btnLeaderboard");
        ASSERT_TRUE(Reaches("PopupFakeLeaderboard"));
        // On a first opening the season is joined when the finding count ends, so the board is
        // ready for checks after this wait. If an ASSERT fails here, it ends this helper and the
        // calling test goes on.
        ASSERT_TRUE(game->WaitUntil([] { return Save().isJoinedTournament; }, 5));
        game->Wait(0.5f);
    }
};

TEST_F(LeaderboardTest, TheAllTimeViewPlacesThePlayerBelowAnEqualRivalAndCutsTheFifty) {
    StartAtHome(20);
    auto& rivals = *Save().topPlayers;
    // The list runs from the lowest rival to the highest, two stars apart: 1000, 1002, 1004 and so
    // on. The odd numbers between them let the player stand between two rivals as well as level
    // with one.
    for (int i = 0; i < static_cast<int>(rivals.size()); ++i) rivals[i].star = 1000 + 2 * i;
    const int lowest = rivals.front().star;
    struct Case {
        int star, place;
        std::size_t rows;
    };
    // A tie puts the player below the rival. With 1000 stars all fifty rivals stand above, giving
    // place 51; 1001 passes one of them, giving 50; 1002 equals the second lowest and so stays at
    // 50; 1003 passes it, giving 49.
    for (const Case& row : {Case{lowest - 1, 51, 50}, Case{lowest, 51, 50}, Case{lowest + 1, 50, 50},
                            Case{lowest + 2, 50, 50}, Case{lowest + 3, 49, 50}}) {
        Me().star = row.star;
        const auto view = Save().PlayersTopContainPlayer();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->size(), row.rows) << row.star;
        EXPECT_EQ(Me().indexTop, row.place) << row.star;
        // The view stays at fifty rows: at place 50 or better the player takes a row and the
        // lowest rival drops out, at 51 the player has none.
        EXPECT_EQ(std::ranges::count_if(*view, &FakeLeaderboardUserData::isMyUser), row.place <= 50 ? 1 : 0);
        // The view keeps the lowest place in front, so first place is its last row.
        EXPECT_EQ(view->back().indexTop, 1);
    }
}

TEST_F(LeaderboardTest, TheWeeklyViewRanksThePlayerAboveEqualRivals) {
    StartAtHome(20);
    auto& rivals = *Save().weeklyPlayers;
    for (auto& rival : rivals) rival.star = 5;
    Me().star = 5;
    // Here a tie goes to the player, unlike in the all-time view: level with all the rivals is
    // still first. One star less puts all 199 of them ahead, which gives 200.
    EXPECT_EQ(Save().CurrentRank(), 1);
    Me().star = 4;
    EXPECT_EQ(Save().CurrentRank(), 200);
    // The count for tracking takes a rival one trophy ahead as behind.
    EXPECT_EQ(Save().RealCurrentRank(), 1);
    // Two trophies behind, the tracking count agrees with the shown rank again.
    Me().star = 3;
    EXPECT_EQ(Save().RealCurrentRank(), 200);
}

TEST_F(LeaderboardTest, NameDrawsStopWhenTheRowsCanGiveNoOtherName) {
    Start();
    FakeLeaderboardDataConfig settings;
    // The parts are trimmed and joined, so this single row can give no name but Anna1. As that
    // name is taken already, the draw must give up and return it again, where a plain search for a
    // free name would never end.
    settings.nameData = {{.name = " Ann ", .mix = "a", .number = "1 "}};
    const std::vector<FakeLeaderboardUserData> taken{{.name = "Anna1"}};
    EXPECT_EQ(settings.GeneratorNewName(&taken), "Anna1");
    // Settings with no names are refused by the check.
    EXPECT_THROW(FakeLeaderboardDataConfig{}.Check(), FatalError);
}

TEST_F(LeaderboardTest, APlayerBelowTheFiftiethSeesTheirPinnedRowOnBothTopTabs) {
    StartAtHome(20);
    Me().star = 0;
    Me().winStreak = 0;
    OpenBoard();
    for (const char* tab : {"m_btnAllUser", "m_btnUserWinStreak"}) {
        game->Tap(tab);
        game->Wait(0.5f);
        // The tab is compared as text, since comparing the pointers would not compare the names.
        // The cast makes the shared base panel the type of both branches.
        LeaderboardBoardPanel& panel = std::string(tab) == "m_btnAllUser"
                                           ? static_cast<LeaderboardBoardPanel&>(*Popup().m_panelAllUser)
                                           : *Popup().m_panelUserWinStreak;
        ASSERT_TRUE(panel.m_panelMy->ActiveInHierarchy()) << tab;
        EXPECT_EQ(panel.m_cellMy->m_txtPosition->text, "51+") << tab;
        EXPECT_EQ(panel.m_cellMy->m_txtName->text, Me().name) << tab;
        // A name of any allowed length shrinks inside its box, which keeps clear of the pencil beside it.
        const FakeLeaderboardCellView& mine = *panel.m_cellMy;
        ASSERT_TRUE(mine.m_btnEditname->node().ActiveInHierarchy()) << tab;
        const Rect pencil = mine.m_btnEditname->node().WorldRect();
        EXPECT_FALSE(mine.m_txtName->node().WorldRect().Overlaps(pencil)) << tab;
        EXPECT_FALSE(mine.m_imgScore->node().WorldRect().Overlaps(pencil)) << tab;
    }
}

TEST_F(LeaderboardTest, NamesAreDrawnAsTypedWithoutMarkup) {
    StartAtHome(20);
    const std::string name = "<color=red>Bo</color>";
    // The name is 21 units long, more than the edit field passes, so it is handed to the
    // controller directly. The test is about drawing it, not about typing it.
    FakeLeaderboardController().UpdateUsername(name);
    OpenBoard();
    game->Wait(4);
    EXPECT_THAT(game->Texts(), Contains(name));
    const FakeLeaderboardCellView& pinned = *Popup().m_panelWeeklyUser->m_cellMy;
    EXPECT_EQ(pinned.m_txtName->text, name);
    EXPECT_FALSE(pinned.m_txtName->style.richText);
}

TEST_F(LeaderboardTest, TheFindingCountJoinsTheSeasonOnceAndEachWinAddsATrophyWithTheWin) {
    StartAtHome(20);
    EXPECT_FALSE(Save().isJoinedTournament);
    OpenBoard();
    // The number of joins is read again after the restart below, where it must still be 1: the
    // joined state is loaded and the season is not joined a second time.
    EXPECT_EQ(PlayerData().joinTournamentTime, 1);
    game->Tap("m_btnHome");
    game->Wait(1);

    const int before = Me().star;
    Win(100);
    // One frame is all the game gets between the win and being killed, so the trophy has to be
    // saved together with the win and not by the win screen's animation.
    game->Frame();
    // A game killed before the win screen shows keeps the trophy.
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(Me().star, before + 1);
    EXPECT_TRUE(Save().isJoinedTournament);
    EXPECT_EQ(PlayerData().joinTournamentTime, 1);
}

TEST_F(LeaderboardTest, TheHomeButtonWithoutTheTabBarCountsDownOnlyAJoinedSeason) {
    StartAtHome(20);
    Do("variant AB_20240728_v2");
    game->SkipToLevel(20);
    ASSERT_FALSE(Game().isHaveNavigation);
    ASSERT_TRUE(Offers("btnLeaderboard", 5));
    ASSERT_FALSE(Save().isJoinedTournament);
    const auto buttonText = [] { return Pool::Require<LeaderboardHomeButton>().textTime->text; };
    // Before the season is joined there is no end to count down to, so the button shows a plain
    // word and not a clock at zero.
    EXPECT_EQ(buttonText(), "Ranks");
    EXPECT_THAT(game->Texts(), Not(Contains("00:00")));

    game->Tap("btnLeaderboard");
    ASSERT_TRUE(game->WaitUntil([] { return Save().isJoinedTournament; }, 5));
    Popup().Hide();
    game->Wait(3);
    EXPECT_EQ(buttonText(), "6d 23h");
    // Leaves less than 3000 seconds of the season, since some seconds have passed since joining.
    // Under an hour the text changes from days and hours to minutes and seconds, and the exact
    // value is left open.
    game->Away(FakeLeaderboardConstants::kSeasonDays * 86400.0 - 3000);
    game->Wait(1);
    EXPECT_THAT(buttonText(), MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
    EXPECT_NE(buttonText(), "00:00");
}

TEST_F(LeaderboardTest, TheRanksPagesHintToPlayLiesWholeOverTheRaisedTabAndTakesTheTapThere) {
    StartAtHome(20);
    ASSERT_TRUE(Game().isHaveNavigation);
    OpenBoard();
    PanelNavigation& bar = UI().PanelNavigation();
    ASSERT_TRUE(game->WaitUntil([&] { return bar.m_panelHomeHint->ActiveInHierarchy(); }, 15));
    const Rect hint = bar.m_panelHomeHint->WorldRect();
    const Rect tab = bar.m_btnLeaderboard.imgBG.front()->node().WorldRect();
    ASSERT_TRUE(hint.Overlaps(tab));
    // The larger of the two minimum corners and the smaller of the two maximum corners bound the
    // common area, and half their sum is its middle. On one axis, a hint from 0 to 10 and a tab
    // from 6 to 20 share 6 to 10, so the tap goes to 8. The overlap asserted above is what makes
    // this point lie inside both.
    const Vec2 shared = (glm::max(hint.min, tab.min) + glm::min(hint.max, tab.max)) * 0.5f;
    const Camera& camera = bar.m_panelHomeHint->FindAbove<Canvas>()->RootCamera();
    // The rectangles are in world units, so the point goes through the canvas's camera to the
    // screen and from there to window coordinates.
    game->TapAt(Screen::ToWindow(Vec2(camera.WorldToScreen(Vec3(shared, 0)))));
    EXPECT_TRUE(game->WaitUntil([&] { return bar.m_btnHome.m_isSelect && !Popup().IsShow; }, 3))
        << "the hint's way home, not the tab under it";
}

TEST_F(LeaderboardTest, TheWinAtTheUnlockLevelLeadsIntoTheBoard) {
    StartAtHome(15);
    ASSERT_FALSE(game->CanReach("m_btnLeaderboard") && FakeLeaderboardController().IsUnlock());
    Win(100);
    ASSERT_TRUE(Offers("btnNext"));
    // The win that reaches the unlock level already counts as a trophy, before the player has seen
    // the board.
    EXPECT_EQ(Me().star, 1);
    game->Tap("btnNext");
    ASSERT_TRUE(Reaches("PopupPlayLeaderboard"));
    game->TapWhenReady("btnPlay");
    ASSERT_TRUE(Reaches("PopupFakeLeaderboard"));
}

TEST_F(LeaderboardTest, TheInvitationAtTheUnlockLevelClosedGoesHome) {
    StartAtHome(15);
    Win(100);
    game->TapWhenReady("btnNext");
    ASSERT_TRUE(Reaches("PopupPlayLeaderboard"));
    game->TapWhenReady("btnClose");
    ASSERT_TRUE(Reaches("ScreenDecoration"));
    EXPECT_TRUE(Offers("btnPlay"));
}

TEST_F(LeaderboardTest, TheWinScreensStripFliesTheSavedTrophyOnceAndClimbsToTheNewPlace) {
    struct Case {
        const char* name;
        int stars;
        bool isNextAtOnce;
        int climb;
    };
    const Case cases[] = {{"three rivals passed", 30, false, 3},
                          {"Next tapped at once", 30, true, 3},
                          {"at the top already", 1000, false, 0}};
    StartAtHome(20);
    OpenBoard();
    game->Tap("m_btnHome");
    game->Wait(1);
    // The season was joined by opening the board above. The strip is then switched on for the wins
    // below, which all run in the same game.
    Game().isHaveEndGameLeaderboard = Game().isHaveEndGameLeaderboardV2 = true;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Rivals in threes on each count, so that one trophy passes three of them.
        auto& rivals = *Save().weeklyPlayers;
        // The 199 rivals hold 0 to 66 stars. At 30 stars 106 rivals are ahead, so the player is at
        // 107; at 31 there are 103 ahead, so 104, a climb of three. With 1000 stars the player is
        // first before and after.
        for (std::size_t i = 0; i < rivals.size(); ++i) rivals[i].star = static_cast<int>(i / 3);
        Me().star = test.stars;
        Win(100);
        ASSERT_TRUE(Reaches("ScreenLevelWin"));
        EXPECT_EQ(Me().star, test.stars + 1) << "saved with the win";
        auto& strip = Pool::Require<ScreenLevelWin>().PanelEndGameLeaderboard();
        ASSERT_TRUE(game->WaitUntil([&] { return strip.node().ActiveInHierarchy(); }, 5));
        // The strip still shows the state before the win, although the save already holds the new
        // trophy. Its rank has to be read now, as the animation changes it.
        const int before = strip.CurrentRank();
        EXPECT_EQ(strip.m_userCell->m_txtScore->text, std::to_string(test.stars)) << "before the cup lands";
        if (test.isNextAtOnce) {
            game->TapWhenReady("btnNext");
            game->Wait(3);
            // Leaving before the cup lands must neither lose the trophy nor add it a second time.
            EXPECT_EQ(Me().star, test.stars + 1);
            continue;
        }
        game->Wait(3);
        EXPECT_EQ(Me().star, test.stars + 1) << "the cup only shows it";
        EXPECT_EQ(strip.m_userCell->m_txtScore->text, std::to_string(test.stars + 1));
        EXPECT_EQ(strip.CurrentRank(), std::max(before - test.climb, 1));
        EXPECT_TRUE(strip.HasShowedAnim);
        // The floating row stands over the player's own row of the list.
        const int count = static_cast<int>(strip.m_datas.size());
        // Ranks count from 1 and rows from 0. The row may be absent from the scroller, so it is
        // tested for null before its position is compared.
        ListCell* mine = strip.m_listScroller->CellAt(strip.CurrentRank() - 1);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->dataIndex, strip.CurrentRank() - 1);
        EXPECT_NEAR(mine->node().Position().y, strip.m_userCell->node().Position().y, 2.0f);
        EXPECT_LE(strip.CurrentRank(), count);
        game->TapWhenReady("btnNext");
        game->Wait(3);
    }
}

TEST_F(LeaderboardTest, NamesOfThreeToTwelveUnitsPassAndOneWithTheOnlineBoards) {
    Start();
    using Edit = PopupFakeLeaderboardUserNameEdit;
    struct Case {
        std::string name;
        bool offline, online;
    };
    // Length is counted in UTF-16 units, not bytes or letters. The accented name takes 6 bytes but
    // counts 5, and the name with five emoji has 8 characters but counts 3 + 5 * 2 = 13, one over
    // the limit of 12. The two-letter name is what separates the offline minimum from the online
    // one.
    for (const Case& row :
         {Case{"Bo", false, true}, Case{"Bob", true, true}, Case{"Twelve chars", true, true},
          Case{"Thirteen char", false, false}, Case{"\xc3\x89lise", true, true},
          // A letter beyond the first plane counts twice, as the field has always counted it.
          Case{"Ann\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", false, false},
          Case{"", false, false}}) {
        Game().isHaveLeaderboardV3 = false;
        EXPECT_EQ(Edit::IsLengthAllowed(Edit::LengthOf(row.name)), row.offline) << row.name;
        Game().isHaveLeaderboardV3 = true;
        EXPECT_EQ(Edit::IsLengthAllowed(Edit::LengthOf(row.name)), row.online) << row.name;
    }
}

/// Sums of what a list's rows hold.
int Total(const std::vector<FakeLeaderboardUserData>& rows, int FakeLeaderboardUserData::*score) {
    int total = 0;
    // The score is a pointer to a member, so one sum serves both the stars and the win streaks.
    for (const auto& row : rows) total += row.*score;
    return total;
}

TEST_F(LeaderboardTest, AReturnCatchesUpOnlyTheDaysOfTheCurrentWeekBlock) {
    Start({.now = DateTime(2026, 3, 5, 12, 0, 0), .scripts = {{"ads", "watched"}}}).SkipToLevel(20);
    Game().isHaveAdsBreak = false;
    OpenBoard();
    // All scores start from zero, so that the sums read after the restart are the growth alone.
    for (auto* list : {&*Save().weeklyPlayers, &*Save().topPlayers}) {
        for (auto& row : *list) row.star = 0;
    }
    for (auto& row : *Save().topWinstreakPlayers) row.winStreak = 0;
    // Saves the zeroed lists, since the restart below reads them back from the save.
    RaiseEvent(EventList::SAVE_DATA);
    game->Frame();

    // Back on the 10th: the 8th, 9th and 10th are stepped, not the 6th and 7th of the block before.
    game->Away(5 * 24 * 3600.0);
    game->Restart();
    game->Wait(1);
    // A step adds 539 trophies to the weekly rivals on average, and from 280 to 798.
    const int weekly = Total(*Save().weeklyPlayers, &FakeLeaderboardUserData::star);
    // Three steps bring about 3 * 539 = 1617. The bounds 1350 and 1890 leave out two average steps
    // (1078) as well as the five (2695) that would come from counting all the days away.
    EXPECT_GT(weekly, 3 * 450);
    EXPECT_LT(weekly, 3 * 630);
    // The all-time rivals step once, by 7 to 11 each; the win streaks once, by 0 or 1.
    const int top = Total(*Save().topPlayers, &FakeLeaderboardUserData::star);
    EXPECT_GE(top, 50 * 7);
    EXPECT_LE(top, 50 * 11);
    EXPECT_LE(Total(*Save().topWinstreakPlayers, &FakeLeaderboardUserData::winStreak), 50);
}

TEST_F(LeaderboardTest, TheBoardKeepsItsCloseWhereverTheTabBarIsOutOfReach) {
    StartAtHome(20);
    OpenBoard();
    // At home the close button is out of reach. On the saga map, opened further down, it has to be
    // there, as the player could not leave the board otherwise.
    EXPECT_FALSE(game->CanReach("btnClose")) << "the tab bar is the way out";
    game->TapWhenReady("m_btnHome");
    game->Wait(1);
    // The map's own button opens the board once the best level is past its lock.
    Game().isHaveSagaMap = Game().isHaveLeaderboard = true;
    PlayerData().bestLevelV2 = 20;
    RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP);
    game->TapWhenReady("leaderboardBtn");
    ASSERT_TRUE(Reaches("PopupFakeLeaderboard"));
    game->TapWhenReady("btnClose");
    game->Wait(1);
    EXPECT_FALSE(UI().IsShowing<PopupFakeLeaderboard>());
}

TEST_F(LeaderboardTest, TheChosenFrameIsSavedAndWornByTheHeaderAndThePlayersRows) {
    StartAtHome(20);
    OpenBoard();
    game->TapWhenReady("m_btnHome");
    game->Wait(1);
    // The profile with its frames is opened from the header's avatar under this flag, which is why
    // the season is joined first with the flag still off.
    Game().isHaveLeaderboardV3 = true;
    UI().PanelHeader().SetActiveGroupAvatar(true);
    game->TapWhenReady("m_btnAvatar");
    ASSERT_TRUE(Reaches("PopupFakeLeaderboardUserProfile"));
    EXPECT_FALSE(game->CanReach("m_imgFrame3")) << "the avatars' tab first";
    game->TapWhenReady("m_toggleFrame");
    EXPECT_FALSE(game->CanReach("m_imgAvatar3"));
    game->TapWhenReady("m_imgFrame3");
    game->Frame();
    game->TapWhenReady("btnClose");
    game->Wait(1);
    const Image& worn = *UI().PanelHeader().m_imgAvatarFrame;
    EXPECT_TRUE(worn.node().ActiveInHierarchy());
    EXPECT_EQ(worn.sprite, Sprite("frame_3"));
    // The game is killed without a normal exit, so the frame must have been saved by the choice or
    // by closing the popup.
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(FakeLeaderboardController().profileSave->frame, 3);
    EXPECT_EQ(FakeLeaderboardController().FramePicture(), "frame_3");
    // Goes back to the offline board to check that the frame chosen in the profile is worn by the
    // pinned row there as well.
    Game().isHaveLeaderboardV3 = false;
    OpenBoard();
    const FakeLeaderboardCellView& pinned = *Popup().m_panelWeeklyUser->m_cellMy;
    ASSERT_TRUE(pinned.m_imgFrame->node().ActiveSelf());
    EXPECT_EQ(pinned.m_imgFrame->sprite, Sprite("frame_3"));
    // Frame 0 is none, and a stored number past the list wears the last.
    for (const auto& [stored, picture] : {std::pair{0, ""}, std::pair{40, "frame_5"}}) {
        FakeLeaderboardController().profileSave->frame = stored;
        EXPECT_EQ(FakeLeaderboardController().FramePicture(), picture);
    }
}

TEST_F(LeaderboardTest, RowsWearTheirPlacesLookAndTheTrophyPanelShowsAClimb) {
    StartAtHome(20);
    auto& rivals = *Save().weeklyPlayers;
    for (std::size_t i = 0; i < rivals.size(); ++i) rivals[i].star = static_cast<int>(i);
    Me().star = 0;
    OpenBoard();
    ListView& list = *Popup().m_panelWeeklyUser->m_listScroller;
    // Returns the row's panel and score pictures for a place. The lambda returns a value, so it
    // cannot use ASSERT; a missing cell is reported and an empty pair returned, which then fails
    // the comparison without touching a null pointer.
    const auto look = [&](int place) {
        const auto* cell = dynamic_cast<FakeLeaderboardCellView*>(list.CellAt(place - 1));
        EXPECT_NE(cell, nullptr) << place;
        return cell ? std::pair{cell->m_imgPanel->sprite, cell->m_imgScore->sprite} : std::pair<Sprite, Sprite>{};
    };
    EXPECT_EQ(look(1), std::pair(Sprite("lb_row_gold"), Sprite("lb_score_gold")));
    EXPECT_EQ(look(3), std::pair(Sprite("lb_row_bronze"), Sprite("lb_score_bronze")));
    EXPECT_EQ(look(4), std::pair(Sprite("lb_row_other"), Sprite("lb_score_other")));
    // A cell that showed a medal and is filled again lower down takes the plain look back.
    auto& first = dynamic_cast<FakeLeaderboardCellView&>(*list.CellAt(0));
    first.LoadData(&rivals.front(), false, false, false, false);
    EXPECT_EQ(first.m_imgScore->sprite, Sprite("lb_score_other"));

    PopupFakeLeaderboardEndgame& panel = *Popup().m_panelEndgame;
    const int before = Save().CurrentRank();
    // With the stars set above, the player goes from 199th, behind the 198 rivals with 1 to 198
    // stars, to 4th, behind those with 196 to 198. The text should then read "Up 195 places!".
    Me().star = rivals[195].star;
    panel.ShowRankup(before);
    game->Wait(1.5f);
    EXPECT_THAT(game->Texts(), Contains(fmt::format("Up {} places!", before - Save().CurrentRank())));
    EXPECT_EQ(panel.m_rankupCellView->m_txtName->text, Me().name);
    EXPECT_EQ(panel.m_otherUserRankCellViews.at(2)->m_txtName->text, rivals[195].name)
        << "the rival just passed, level with the player";
    EXPECT_NEAR(panel.m_transMyRankParent->LocalPosition().y, 0, 0.5f) << "risen into its slot";
    panel.ShowRank();
    // After a climb the panel shows the rival just passed in slot 2; without one it shows the
    // rival still ahead in slot 0.
    EXPECT_EQ(panel.m_otherUserRankCellViews.at(0)->m_txtName->text, rivals[196].name) << "the rival above";
    EXPECT_THAT(game->Texts(), Contains(fmt::format("#{}", Save().CurrentRank())));
}

TEST_F(LeaderboardTest, TheTwoCheatRowsAddAndSetTrophies) {
    Start({.developer = true, .scripts = {{"ads", "watched"}}}).SkipToLevel(20);
    Me().star = 4;
    DebugPanelBot tester(*game);
    tester.Open();
    // Adding starts from the 4 stars set above and gives 9, while setting replaces the count, so 2
    // is not added to the 9.
    tester.Press("Add Star", "5");
    EXPECT_EQ(Me().star, 9);
    tester.Press("SET Star", "2");
    EXPECT_EQ(Me().star, 2);
}

}  // namespace
}  // namespace Qelv
