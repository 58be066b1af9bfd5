/*
 * Covers the moments when a level ends or is replaced while something is still moving: a last drop
 * against the clock, a full board during a clear, a rocket that wins, a replay in the middle of a
 * helper. The tests start two things close together and check that only one outcome follows. SetUp
 * leaves levelStuff at 7 for level 8, so 8 means won once and 7 means not won.
 */
#include "board_test.h"
#include "modes/game_play_group.h"

namespace Qelv {
namespace {

using namespace StuffMode;
using LevelEndTest = BoardTest;

TEST_F(LevelEndTest, AWinningDropWinsAsTheClockRunsOut) {
    Play({{{1, 1, 0}}, {{1, 0, 0}}});
    // The drop completes the last set before the clock is cut, so the win is already under way
    // when time runs out.
    Drag(1, 0, 0, 2);
    Board().m_timePlay = 0.05f;
    EXPECT_FALSE(game->WaitUntil([&] { return IsOffering(); }, 3));
    EXPECT_EQ(Shared::PlayerData().levelStuff, 8);
    EXPECT_TRUE(Shared::GamePlay().isClosedLevelWon);
}

TEST_F(LevelEndTest, RunningOutOfTimeSendsTheHeldGoodBackAndOffers) {
    Play({{{1, 2, 0}}, {{1, 2, 0}}, {{1, 2, 0}}});
    game->Press(SlotPixel(Shelf(0), 0));
    game->MoveTo(SlotPixel(Shelf(2), 2));
    Board().m_timePlay = 0.05f;
    game->Wait(1);
    // The slot under the finger is free and would take the good, so this proves that the release
    // after the end no longer drops it.
    game->Release(SlotPixel(Shelf(2), 2));
    EXPECT_TRUE(game->IsShowing("PopupOutOfTime"));
    EXPECT_NEAR(Shelf(0).ItemLayerCurrent()[0]->node().Position().x, Shelf(0).ItemPositions()[0]->Position().x, 0.01f);
}

TEST_F(LevelEndTest, AFullBoardOffersOnlyOnceARunningClearHasMadeNoRoom) {
    for (const bool makesRoom : {true, false}) {
        // The set of ones lies in front. Once it clears, the first plan brings up 4 and two gaps,
        // the second a full 4, 5, 4.
        const CellPlan clearing = makesRoom ? CellPlan{{4, 0, 0, 1, 1, 1}} : CellPlan{{4, 5, 4, 1, 1, 1}};
        Play({clearing, {{2, 3, 2, 3, 0, 0}}, {{2, 3, 0}}});
        TapGood(0);
        // Fills shelf 2, and shelf 1, now empty in front, brings up 2, 3, 2. Only the running
        // clear can still make room.
        Drag(1, 0, 2, 2);
        EXPECT_FALSE(IsOffering());
        game->Wait(1);
        EXPECT_EQ(game->IsShowing("PopupOutOfSlots"), !makesRoom);
    }
}

TEST_F(LevelEndTest, ARocketThatWinsOpensNoOffer) {
    Shared::Game().isHaveSoldOut = true;
    // The board is full and the rocket takes all six goods, so neither the lack of slots nor the
    // sold-out setting may open an offer over the win.
    Play({{{1, 2, 1}}, {{2, 1, 2}}});
    Board().UseRocket({});
    EXPECT_FALSE(game->WaitUntil([&] { return IsOffering(); }, 6));
    EXPECT_EQ(Shared::PlayerData().levelStuff, 8) << "won, once";
}

TEST_F(LevelEndTest, GoodsThatCanMakeNoSetAreShotAway) {
    Play({Sets(1), {{2, 2, 0}}, {{3, 3, 0}}});
    ClearSets(0, 1);
    // Two goods each of kinds 2 and 3 are left, which can never make three alike. The board is
    // already removing them, so the drag must be refused and both shelves stay as they are.
    Drag(1, 0, 2, 2);
    EXPECT_EQ(Shelf(1).NumberItemsOnStuff(), 2) << "nothing can be dragged meanwhile";
    const GoodRecord target = Shelf(2).Goods().front();
    EXPECT_EQ(target->pos, Shelf(2).SlotPosition(*target));
    Settle();
    EXPECT_TRUE(Board().m_isEndgame);
}

TEST_F(LevelEndTest, AReplayCancelsWhateverWasUnderWay) {
    const std::pair<const char*, Action> interruptions[] = {
        {"a clear", [&] { TapGood(0); }},
        {"the rocket's flourish", [] { Board().UseRocket({}); }},
        {"rockets in flight", [&] { Board().UseRocket({}), game->Wait(2); }},
        {"the wand", [] { Board().UseHelperHint({}, true, true); }},
        {"gathered goods", [&] { Board().UseBoosterSuperWand({}, true, true), game->Wait(2); }},
        {"the clean-up", [&] { Board().UseCleanUp({}), game->Wait(1.5f); }},
        {"the combo reward", [] { Board().UseComboBuff(); }},
        {"the delayed win", [&] { ClearSets(0, 1), ClearSets(1, 1); }},
        {"a held good", [&] { game->Press(SlotPixel(Shelf(1), 1)); }},
    };
    Shared::Game().isHaveSoldOut = true;
    for (const auto& [name, begin] : interruptions) {
        SCOPED_TRACE(name);
        Play({Sets(1), Sets(1, 2)});
        begin();
        // Replaces the level directly, with no wait, so the old action is still under way.
        Board().CreateGame(MakeLevel({Sets(2), Sets(2, 3), {}}));
        Board().StartGameManual();
        // Ends the touch that the held good left open; the other cases have none.
        game->Release({1, 600});
        game->Wait(5);
        EXPECT_EQ(Board().RemainItems(), 12);
        EXPECT_EQ(Board().GoldEarn(), 0);
        // Views are counted as well as records, so a good of the old level still in flight would
        // be found.
        EXPECT_EQ(Board().node().FindAllBelow<StuffItem>().size(), 12);
        EXPECT_TRUE(Board().m_isStartGame && !Board().IsBoardBusy() && !Board().HoldingItem);
        EXPECT_TRUE(game->CanReach(LevelScreen().btnHintState().node().name));
        EXPECT_EQ(Shared::PlayerData().levelStuff, 7);
    }
}

TEST_F(LevelEndTest, ALevelWithMoreKindsThanPicturesFailsToBuild) {
    EXPECT_THROW(Board().CreateGame(MakeLevel({Sets(200)})), std::exception);
    EXPECT_EQ(Board().CompletePercentage(), 0);

    Shared::Game().isFixedLevel = true;
    Play({Sets(20), Sets(20)});
    // Both shelves use the same 20 kinds, so 20 pictures are enough for the 120 goods.
    EXPECT_EQ(Board().m_idsInGame.size(), 20);
}

}  // namespace
}  // namespace Qelv
