/*
 * Plays the colour-sorting mode on the running game and checks the board, the player's data and
 * the screens that follow. The fixture starts a player at home and replaces March's levels;
 * raising the new-game event then deals one day onto the pooled board, where the tests drag pieces
 * by pixel or call the board themselves. Tests of the dealing alone hand a level straight to the
 * board and start no day. Board, config and player data are shared within a test, so StartWith
 * comes first, and shelves are looked up only after their level is dealt.
 */
#include "core/config/good_sort_config.h"
#include "core/player/player_secret_daily_challenge.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/board/good_sort_level_generator.h"
#include "modes/colour_sort/board/good_sort_pieces.h"
#include "modes/colour_sort/drive/good_sort_drive.h"
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"
#include "modes/goods_sort/offers/popup_out_of_slots.h"
#include "modes/goods_sort/offers/popup_out_of_time.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

namespace Events = EventList::GamePlay;
using State = GoodSortItemState;

/// The driver's clock stands at the 10th of March.
constexpr int kMonth = 3, kToday = 10;

// A full grid gives one ordinary shelf fewer than it has cells, and one of those shelves starts
// empty, so 3 x 3 cells hold 9 - 1 - 1 = 7 items. wrongPercent is a share from 0, where nothing is
// moved, to 1. The shelves are filled in last, once row and col are set; a caller may switch
// single cells off afterwards.
GoodSortLevelModel Grid(int day, int row, int col, int color, float wrongPercent, float time = 120) {
    GoodSortLevelModel level{
        .level = day, .row = row, .col = col, .color = color, .wrongPercent = wrongPercent, .time = time};
    level.GenerateFullShelves();
    return level;
}

// Keeps no state of its own: the helpers ask the pool or the config again at each call, so after a
// new deal they answer for the new level.
class GoodSortTest : public LevelFlowTest {
protected:
    static Qelv::GoodSortGroup& Board() { return Pool::Require<Qelv::GoodSortGroup>(); }
    static GoodSortLevelConfig& Levels() { return Config().goodSortConfig->levelConfig; }

    /// A returning player at home, for whom March plays these levels.
    void StartWith(std::vector<GoodSortLevelModel> march) {
        StartAtHome(30);
        // The assignment replaces the whole list, so a day that march leaves out has no level to
        // start. An empty march suits the tests that deal onto the board by hand.
        Levels().dailyChallenges = {{.months = {kMonth}, .levels = std::move(march)}};
    }
    void Play(int day, int month = kMonth) {
        RaiseEvent(Events::GOOD_SORT_NEW_GAME, {nullptr, month, day});
        // A fatal assertion in a helper leaves only the helper; the calling test goes on, already
        // marked as failed.
        ASSERT_TRUE(game->WaitUntil([] { return IsGoodSortRunning(); }, 5));
    }
    /// Drags from the middle of one piece to the middle of another, and waits for the item to settle.
    void Drag(const Node& from, const Node& to) {
        // Returns while the item may still be in flight, which is why the wait follows. A test
        // that needs the item on its way calls game->Drag itself.
        game->Drag(GoodSortPixel(from), GoodSortPixel(to));
        game->Wait(0.5f);
    }
    // The special shelf is passed over because it too is empty after a deal. Throwing instead of
    // returning null lets callers bind the result to a reference at once.
    static GoodSortShelf& EmptyShelf() {
        for (const auto& shelf : Board().Shelves()) {
            if (shelf->IsEmpty() && !shelf->IsSpecialShelf()) return *shelf;
        }
        throw std::runtime_error("no empty shelf");
    }
    /// A shelf whose item is out of place, of that colour unless -1.
    static GoodSortShelf* Stray(int colour = -1) {
        for (const auto& shelf : Board().Shelves()) {
            // Empty shelves drop out here, so the item read below exists. The colour asked for is
            // the item's, not that of the shelf it wrongly stands on.
            if (shelf->IsEmpty() || shelf->CheckCorrect() || shelf->IsSpecialShelf()) continue;
            if (colour < 0 || shelf->Item->Id == colour) return shelf.Get();
        }
        return nullptr;
    }
};

TEST_F(GoodSortTest, TheFirstStartFixesTodayWhateverDayItPlays) {
    // Each grid holds a different number of items, so the count tells which level was dealt: 7 for
    // the 5th, 4 for the 2 x 3 first level, and 14 had today's own 4 x 4 grid been used.
    StartWith({Grid(5, 3, 3, 2, 1), Grid(kToday, 4, 4, 3, 1)});
    Levels().firstLevel = Grid(1, 2, 3, 2, 1);
    Play(5);
    EXPECT_EQ(PlayerData().fixedGoodSortMonth, kMonth);
    EXPECT_EQ(PlayerData().fixedGoodSortDay, kToday);
    EXPECT_EQ(Board().ItemsCount(), 7) << "the 5th's own level, of 3 x 3 cells";
    Play(kToday);
    EXPECT_EQ(Board().ItemsCount(), 4) << "today is the first day, which plays the first level";
    // No level for the 7th: nothing starts, and the level on the board goes on.
    RaiseEvent(Events::GOOD_SORT_NEW_GAME, {nullptr, kMonth, 7});
    // Gives a level started by mistake the time to appear; checked at once, the old count would
    // prove little.
    game->Wait(0.2f);
    EXPECT_EQ(Board().ItemsCount(), 4);
    EXPECT_TRUE(IsGoodSortRunning());
}

TEST_F(GoodSortTest, ADayIsWonByRealDragsAndMarkedDone) {
    StartWith({Grid(4, 6, 5, 5, 0.8f)});
    Play(4);
    EXPECT_TRUE(game->IsShowing("ScreenInGameGoodSort"));
    EXPECT_EQ(PlayerData().goodSortAddTime, 1);
    // The driver answers in JSON text, so the win is looked for as a fragment of the reply.
    EXPECT_THAT(Do("solve"), testing::HasSubstr(R"("won":true)"));
    ASSERT_TRUE(Reaches("ScreenLevelWin"));
    EXPECT_EQ(Shared::DataDailyChallenge().GetCountCompletedOfMonth(kMonth), 1);
    EXPECT_EQ(Pushed("dc_gameover"), 1) << "the board reports its end, the game-flow controller doesn't";
    EXPECT_EQ(Board().GameState, GoodSortGameState::Pause);
}

TEST_F(GoodSortTest, ColoursShareTheShelvesAndTheSpareShelfIsEmptied) {
    StartWith({});
    Qelv::GoodSortGroup& board = Board();
    // 14 shelves among 4 colours: the first two colours take one more.
    board.GenerateLevel(Grid(1, 3, 5, 4, 0));
    // Counted by the colour a shelf asks for, whether or not an item stands on it, so the spare
    // shelf is among the 14: 4 + 4 + 3 + 3.
    std::map<int, int> shelves;
    for (const auto& shelf : board.Shelves()) {
        if (!shelf->IsSpecialShelf()) ++shelves[shelf->Id];
    }
    EXPECT_EQ(shelves, (std::map<int, int>{{0, 4}, {1, 4}, {2, 3}, {3, 3}})) << "14 shelves: 4, 4, 3, 3";
    // 13 shelves among 4 colours: the first shelf of colour 0 is the spare one.
    GoodSortLevelModel thirteen = Grid(1, 2, 7, 4, 0);
    // One flag for each of the 2 x 7 cells. The 0 takes the last cell out, which leaves 13
    // shelves, and with one of them spare, 12 items.
    thirteen.shelves = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    board.GenerateLevel(thirteen);
    // The search follows the board's own order, so it finds the first shelf of colour 0, empty or
    // not.
    const auto first = std::ranges::find(board.Shelves(), 0, [](const Ref<GoodSortShelf>& shelf) { return shelf->Id; });
    EXPECT_TRUE((*first)->IsEmpty());
    EXPECT_EQ(board.ItemsCount(), 12);
    EXPECT_EQ(board.GetCorrectShelfCount(), 12) << "nothing moves at 0";
}

TEST_F(GoodSortTest, TheShuffleLeavesItsShareInPlaceAndAlwaysAMove) {
    StartWith({});
    Qelv::GoodSortGroup& board = Board();
    // 15 items at a half: 7.5 rounds to 8; 13 items give 6.5, rounded to 6.
    GoodSortLevelModel sixteen = Grid(1, 3, 6, 4, 0.5f);
    // A full 3 x 6 grid has 17 ordinary shelves; without this cell there are 16, and one of those
    // is spare, hence 15 items.
    sixteen.shelves.at(5) = 0;
    // Both halves go to the even neighbour. Rounding halves up would also give 8 for the first
    // case but 7 for the second, so the pair tells the two rules apart.
    const std::pair<GoodSortLevelModel, int> cases[] = {{sixteen, 8}, {Grid(1, 3, 5, 4, 0.5f), 6}};
    for (const auto& [level, target] : cases) {
        board.GenerateLevel(level);
        EXPECT_EQ(board.GetCorrectShelfCount(), target) << board.ItemsCount() << " items";
    }
    board.GenerateLevel(Grid(1, 5, 5, 4, 1));
    EXPECT_LE(board.GetCorrectShelfCount(), 2) << "at 1 only the breaking pass runs";
    // Small shares are where the spare shelf's colour runs out of items to fetch.
    for (int build = 0; build < 1000; ++build) {
        // Rows run from 3 to 8, columns from 3 to 7 and colours from 2 to 8. As 6, 5 and 7 share
        // no factor, a combination comes back only after 210 builds, and 1000 builds try each one
        // at least four times.
        board.GenerateLevel(Grid(1, 3 + build % 6, 3 + build % 5, 2 + build % 7, 0.1f));
        // A board with everything in place needs no move, so it is let through; on any other board
        // the player must have one.
        const bool isWon = board.GetCorrectShelfCount() == board.ShelvesCount();
        ASSERT_TRUE(isWon || board.HasMove()) << "build " << build;
    }
}

TEST_F(GoodSortTest, TheGeneratorBuildsTheFullGridOfWhatIsTypedAndNothingWithoutACell) {
    StartWith({});
    Node& tool = Scene::Create("generator");
    auto& generator = tool.Add<GoodSortLevelGenerator>();
    // No input field is attached yet, so the generator has to manage with values of its own.
    generator.GenerateLevel();
    std::set<int> colours;
    for (const auto& shelf : Board().Shelves()) {
        if (!shelf->IsSpecialShelf()) colours.insert(shelf->Id);
    }
    EXPECT_EQ(Board().Shelves().size(), 56u) << "55 of the grid and the special shelf";
    EXPECT_EQ(colours.size(), 5u);
    EXPECT_EQ(Board().ItemsCount(), 54);
    EXPECT_EQ(Board().GameState, GoodSortGameState::Pause) << "no level is started";

    // Only the row is typed. A zero there is enough to leave no cell, whatever the other values
    // are, and the board must keep the level it already has.
    generator.inputRow = tool.AddChild("inputRow").Add<TextInput>();
    generator.inputRow->SetValue("0");
    generator.GenerateLevel();
    EXPECT_EQ(Board().ItemsCount(), 54) << "a grid of no row is refused";
}

TEST_F(GoodSortTest, ALevelWithNothingToMoveIsWonAtItsStart) {
    StartWith({Grid(2, 3, 3, 2, 0)});
    // The event is raised directly because Play waits to see the level running, which a level won
    // at its start need not show.
    RaiseEvent(Events::GOOD_SORT_NEW_GAME, {nullptr, kMonth, 2});
    ASSERT_TRUE(Reaches("ScreenLevelWin"));
    EXPECT_TRUE(Board().IsWin());
}

TEST_F(GoodSortTest, ItemsGoOnlyOntoAnEmptyShelfOfTheirColourOrTheOpenSpecialShelf) {
    StartWith({Grid(3, 4, 4, 3, 1)});
    Play(3);
    GoodSortShelf& empty = EmptyShelf();
    // This item belongs on the empty shelf, so when it is refused elsewhere the reason lies in the
    // target and not in its colour.
    GoodSortShelf* fits = Stray(empty.Id);
    ASSERT_NE(fits, nullptr);
    GoodSortShelf* wrong = nullptr;
    for (const auto& shelf : Board().Shelves()) {
        if (!shelf->IsEmpty() && shelf->Item->Id != empty.Id) wrong = shelf.Get();
    }
    ASSERT_NE(wrong, nullptr);
    GoodSortItem& stranger = *wrong->Item;
    struct Case {
        const char* what;
        GoodSortShelf* from;
        GoodSortShelf* to;
    };
    for (const Case& tried : {Case{"a shelf of another colour", wrong, &empty}, Case{"a full shelf", fits, wrong},
                              Case{"the locked special shelf", fits, Board().specialShelf.Get()}}) {
        // Taken before the drag, so that the checks below can tell the same item from another one
        // put in its place. A refused item must still belong to its shelf, be at rest and have
        // glided back.
        GoodSortItem& item = *tried.from->Item;
        Drag(tried.from->node(), tried.to->node());
        EXPECT_EQ(tried.from->Item.Get(), &item) << tried.what;
        EXPECT_EQ(item.State, State::InShelf) << tried.what;
        EXPECT_NEAR(item.node().Position().x, tried.from->node().Position().x, 0.01f) << tried.what;
    }
    Board().specialShelf->UnlockShelf();
    // Counted after the unlock, so that the difference below comes from the drag alone.
    const int correct = Board().GetCorrectShelfCount();
    Drag(wrong->node(), Board().specialShelf->node());
    EXPECT_EQ(Board().specialShelf->Item.Get(), &stranger);
    EXPECT_EQ(Board().GetCorrectShelfCount(), correct + 1) << "any colour is right there";
}

TEST_F(GoodSortTest, TheNextLevelStartsWithTheSpecialShelfEmptyAndLocked) {
    StartWith({Grid(3, 4, 4, 3, 1), Grid(4, 3, 3, 2, 0.7f)});
    Play(3);
    // Opened and filled by hand, so that the next deal has both an item and an unlock to clear
    // away.
    Board().specialShelf->UnlockShelf();
    Drag(Stray()->node(), Board().specialShelf->node());
    ASSERT_FALSE(Board().specialShelf->IsEmpty());
    Play(4);
    EXPECT_TRUE(Board().specialShelf->IsEmpty());
    EXPECT_FALSE(Board().specialShelf->IsUnlock);
    EXPECT_EQ(Board().ShelvesCount(), Board().ItemsCount());
    EXPECT_THAT(Do("solve"), testing::HasSubstr(R"("won":true)"));
}

TEST_F(GoodSortTest, AnItemLockedOnItsWayRestsOnItsShelfAtTheUnlock) {
    StartWith({Grid(3, 4, 4, 3, 1)});
    Play(3);
    GoodSortShelf& empty = EmptyShelf();
    GoodSortShelf& from = *Stray(empty.Id);
    GoodSortItem& item = *from.Item;
    // Without the settling wait of the fixture's Drag, the item is still moving when the pause
    // comes.
    game->Drag(GoodSortPixel(from.node()), GoodSortPixel(empty.node()));
    ASSERT_EQ(item.State, State::Moving);
    Board().PauseGame();
    // Longer than a move takes, so the move would end during the pause. The item may come to rest
    // only at the resume.
    game->Wait(1);
    EXPECT_EQ(item.State, State::Block) << "the end of the move doesn't undo the lock";
    Board().ResumeGame();
    EXPECT_EQ(item.State, State::InShelf);
    EXPECT_EQ(empty.Item.Get(), &item);
}

TEST_F(GoodSortTest, TheClockStandsStillWhileFrozenAndTheSecondFreezeComesFromAnAd) {
    StartWith({Grid(3, 5, 5, 4, 1, 100)});
    Play(3);
    game->Tap("btnAddTime");
    EXPECT_EQ(PlayerData().goodSortAddTime, 0);
    const float counter = Board().Counter();
    game->Wait(10);
    EXPECT_FLOAT_EQ(Board().Counter(), counter) << "frozen";
    // Together with the 10 seconds above this makes 31, by which time the freeze must have ended
    // and the clock, set to 100, still has time left.
    game->Wait(21);
    EXPECT_LT(Board().Counter(), counter) << "the freeze is over";
    game->Tap("btnAddTime");
    EXPECT_TRUE(game->WaitUntil([] { return PlayerData().goodSortAddTime == 1; }))
        << "the ad credits one freeze, for the next press";
    EXPECT_FALSE(Board().IsFrozen());
    EXPECT_EQ(Pushed("dc_ra"), 1);
}

TEST_F(GoodSortTest, TheContinuesAddTimeOrOpenTheSpecialShelfAndPriceThemselvesByWhy) {
    // A clock of 5 seconds runs out by itself within the wait below, so the first offer comes from
    // real play.
    StartWith({Grid(3, 5, 5, 4, 1, 5)});
    Play(3);
    ASSERT_TRUE(game->WaitUntil([this] { return game->IsShowing("PopupOutOfTime"); }, 10));
    game->TapWhenReady("btnContinue");
    ASSERT_TRUE(game->WaitUntil([] { return IsGoodSortRunning(); }));
    // The clock is running again by the time it is read, hence the tolerance of one second.
    EXPECT_NEAR(Board().Counter(), Config().goodSortConfig->addTime, 1);

    // The clock's offer was the last one closed; the shelves' offer still asks the shelf's price.
    Game().gameLoseType = GameLoseType::OutOfTime;
    // Called directly, which spares the test from playing the board into a dead end.
    Board().OnGameOver(GoodSortLoseType::OutOfSlot);
    PopupOutOfSlots& offer = Pool::Require<PopupOutOfSlots>();
    ASSERT_TRUE(offer.node().ActiveSelf());
    EXPECT_EQ(offer.textGoldContinue->text, "300") << "the spare shelf's price, not the time's";
    game->TapWhenReady("btnContinue");
    ASSERT_TRUE(game->WaitUntil([] { return IsGoodSortRunning(); }));
    EXPECT_TRUE(Board().specialShelf->IsUnlock);
    Board().CheckOutOfMove();
    EXPECT_FALSE(offer.node().ActiveSelf()) << "with the special shelf open a move is always left";
}

TEST_F(GoodSortTest, AClosedOfferGoesHomeWithNoLoss) {
    StartWith({Grid(3, 4, 4, 3, 1)});
    Play(3);
    const int lives = PlayerData().lives;
    Board().OnGameOver(GoodSortLoseType::OutOfSlot);
    game->TapWhenReady("btnClose");
    ASSERT_TRUE(Reaches("ScreenDecoration"));
    EXPECT_FALSE(Board().node().ActiveSelf()) << "the board goes with its screen";
    EXPECT_EQ(PlayerData().lives, lives);
    EXPECT_EQ(Shared::DataDailyChallenge().GetCountCompletedOfMonth(kMonth), 0);
}

TEST_F(GoodSortTest, AWinDeclaredFromOutsideStopsTheClock) {
    StartWith({Grid(3, 4, 4, 3, 1, 20)});
    Play(3);
    RaiseEvent(Events::LEVEL_WIN);
    ASSERT_TRUE(Reaches("ScreenLevelWin"));
    const float counter = Board().Counter();
    // Longer than the level's 20 seconds, so a clock still running would have reached its end and
    // brought up the offer.
    game->Wait(30);
    EXPECT_FLOAT_EQ(Board().Counter(), counter);
    EXPECT_FALSE(Pool::Require<PopupOutOfTime>().node().ActiveSelf()) << "no offer over the win screen";
}

TEST_F(GoodSortTest, TheMenusReplayStartsTheSameDayAgain) {
    StartWith({Grid(3, 4, 4, 3, 1)});
    Play(3);
    // Both calls to EmptyShelf are made before the drag begins, so they name the same shelf.
    Drag(Stray(EmptyShelf().Id)->node(), EmptyShelf().node());
    game->Tap("m_btnSetting");
    game->TapWhenReady("btnReplay");
    // Running alone would also be true of the old level; a counter this close to the full 120
    // shows that the level was dealt again.
    ASSERT_TRUE(game->WaitUntil([] { return IsGoodSortRunning() && Board().Counter() > 119; }));
    // The replay must keep the chosen 3rd and not fall back to today, the 10th.
    EXPECT_EQ(ChosenDay::Current().choosingDay, 3);
    EXPECT_EQ(PlayerData().goodSortAddTime, 1);
}

}  // namespace
}  // namespace Qelv
