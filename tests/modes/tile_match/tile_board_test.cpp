/*
 * Checks the tile game at two levels: the rule functions get tables of inputs and expected
 * results, and the board gets short scripted games. A game starts from a list of placed tiles, and
 * a tile's number is its place in that list, which is not its face. Taps move tiles from the board
 * to the tray, after which the tests compare the tray, the board and the state of the game. Taps
 * within a test build on one another, so their order matters.
 */
#include "modes/tile_match/board/tile_board.h"
#include "engine_test.h"
#include "modes/tile_match/board/level_rules.h"
#include "modes/tile_match/levels/level_layout.h"

namespace Qelv::TileMatch {
namespace {

/// Open tiles in a row, far enough apart that none hides another, with these faces.
std::vector<PlacedTile> Row(const std::vector<int>& faces) {
    // Tile k lies at x = 2k, so the third is at x = 4, and they all share y = 0 and depth 10. A
    // test hides one by adding a tile almost over it at a smaller depth, such as 4.
    std::vector<PlacedTile> tiles;
    for (int k = 0; k < std::ssize(faces); ++k) tiles.push_back({faces[k], 1, 1, k + 1, {2.0f * k, 0, 10}});
    return tiles;
}

/// Taps these tiles in order, each of which must be taken.
void TapAll(TileBoard& board, std::initializer_list<int> tiles) {
    // A failed ASSERT returns from this helper alone, so the calling test still runs on, with the
    // remaining taps not made.
    for (int tile : tiles) ASSERT_TRUE(board.Tap(tile)) << tile;
}

TEST(TrayRulesTest, TheTrayCountsTilesOutsideTriples) {
    // Three of a face cancel out wherever more follow: five of one face leave 5 - 3 = 2, and six
    // leave 0. Two zeros and a one hold no triple, so all 3 count.
    const struct {
        std::vector<int> tray;
        int count;
    } cases[] = {{{}, 0},           {{0, 0, 0}, 0},       {{0, 0, 0, 1}, 1},      {{0, 0, 1}, 3},
                 {{0, 0, 0, 0}, 1}, {{0, 0, 0, 0, 0}, 2}, {{0, 0, 0, 0, 0, 0}, 0}};
    for (const auto& [tray, count] : cases) EXPECT_EQ(GetGroupCountInResult(tray), count) << tray.size();
    // The result is an index to insert at: right behind the last tile of the same face, or the end
    // of the tray when the face is new to it.
    EXPECT_EQ(PlaceInTray({0, 1, 2}, 0), 1);
    EXPECT_EQ(PlaceInTray({0, 1, 2}, 3), 3);
    // The second argument is where the triple ends and the result is where it starts, so a triple
    // over 1, 2 and 3 gives 1. Without three equal faces ending there, nothing is returned.
    EXPECT_EQ(TripleEndingAt({1, 0, 0, 0}, 3), 1);
    EXPECT_EQ(TripleEndingAt({0, 0, 1}, 2), std::nullopt);
}

TEST(TrayRulesTest, CarriedSlotsAndTutorialsStayInRange) {
    EXPECT_EQ(CarriedExtraSlots(2, false), 1) << "two carried slots need the second slot rule";
    EXPECT_EQ(CarriedExtraSlots(2, true), 2);
    EXPECT_EQ(CarriedExtraSlots(0, true), 0);
    // Versions 1 and 2 map to themselves. Those outside that range, on either side, fall back to
    // variant 2.
    for (const auto& [version, tutorial] : {std::pair{0, 2}, {1, 1}, {2, 2}, {-1, 2}, {3, 2}}) {
        EXPECT_EQ(TutorialVariant(version), tutorial) << version;
    }
}

TEST(TrayRulesTest, LevelsOfferWhatTheirStateAllows) {
    // The flag cuts the gold to about a fifth, 97 / 5 = 19.4, given as the whole number 19.
    EXPECT_EQ(LevelGold(97, true), 19);
    EXPECT_EQ(LevelGold(97, false), 97);

    // Level 5 is the lowest that passes here, as the same check with level 4 fails. Daily mode
    // passes without a level being given.
    const ContinueCheck full{.isHaveTileReturn = true, .canUseTileReturn = true, .playerLevel = 5};
    EXPECT_TRUE(IsContinueOffered(full));
    EXPECT_FALSE(IsContinueOffered({.isHaveTileReturn = true, .canUseTileReturn = true, .playerLevel = 4}));
    EXPECT_TRUE(IsContinueOffered({.isHaveTileReturn = true, .canUseTileReturn = true, .isInDailyMode = true}));
    ContinueCheck iced = full;
    iced.isAllLock = true;
    EXPECT_FALSE(IsContinueOffered(iced)) << "all ice ends the level however the return could help";

    // Fewer than half of the tiles must be left: 14 of 30 passes, while 15, exactly half, is one
    // of the misses below.
    const MidGameCheck half{.isHavePopupMidGame = true, .levelTracking = 5, .boardTiles = 14, .totalTile = 30};
    EXPECT_TRUE(IsMidGamePopupDue(half));
    using Miss = void (*)(MidGameCheck&);
    // Each entry spoils one condition of a check that otherwise passes, so a failure names the
    // condition that is no longer looked at. A total of zero must count as not due.
    const Miss misses[] = {[](MidGameCheck& c) { c.levelTracking = 4; }, [](MidGameCheck& c) { c.boardTiles = 15; },
                           [](MidGameCheck& c) { c.isShowedPopupMidGame = true; },
                           [](MidGameCheck& c) { c.totalTile = 0; }};
    for (std::size_t k = 0; k < std::size(misses); ++k) {
        // A fresh copy for each round keeps one miss from hiding the next.
        MidGameCheck check = half;
        misses[k](check);
        EXPECT_FALSE(IsMidGamePopupDue(check)) << k;
    }

    // With the first flag off the layout is the default one. With both flags on, the last number
    // goes 0, 1, -1 as the count goes 0, 1, 2, so -1 marks the full count. With the second flag
    // off, a count of 1 already gives {true, false, 0}.
    EXPECT_EQ(SlotSmartLayout(false, true, 0), ExtraSlotLayout{});
    EXPECT_EQ(SlotSmartLayout(true, true, 0), (ExtraSlotLayout{true, false, 0}));
    EXPECT_EQ(SlotSmartLayout(true, true, 1), (ExtraSlotLayout{true, true, 1}));
    EXPECT_EQ(SlotSmartLayout(true, true, 2), (ExtraSlotLayout{true, true, -1}));
    EXPECT_EQ(SlotSmartLayout(true, false, 1), (ExtraSlotLayout{true, false, 0}));

    // Half of the hidden tiles, rounded up: 5 gives 3, and a single one is still revealed.
    for (const auto& [blind, revealed] : {std::pair{5, 3}, {1, 1}, {0, 0}, {4, 2}}) {
        EXPECT_EQ(BlindRevealCount(blind), revealed) << blind;
    }
}

TEST(TrayRulesTest, BoughtSlotsComeBackOnAnotherTryAndOnTheBestLevel) {
    // Level 8 after a try of it with one slot bought.
    const ExtraSlotStartCheck replay{.haveAddSlot = true,
                                     .haveUnlockAddSlotSkill = true,
                                     .level = 8,
                                     .lastLevel = 8,
                                     .numAddSlotLastTime = 1,
                                     .bestLevel = 9};
    // The level matches the last one played, so the slot bought there comes back.
    EXPECT_EQ(ExtraSlotsAtStart(replay), (ExtraSlotStart{true, true, 1}));
    using Change = void (*)(ExtraSlotStartCheck&);
    // Each change is made to a copy of the replay above. The first two lose the bought slot but
    // keep the first flag; a tutorial or a locked skill clears everything; without haveAddSlot
    // both flags are off, yet the count of 1 is still reported.
    const std::pair<Change, ExtraSlotStart> cases[] = {
        {[](ExtraSlotStartCheck& c) { c.lastLevel = 7; }, {true, false, 0}},
        {[](ExtraSlotStartCheck& c) { c.isHaveAddSlotRuleV2 = true; }, {true, false, 0}},
        {[](ExtraSlotStartCheck& c) { c.isTutorial = true; }, {false, false, 0}},
        {[](ExtraSlotStartCheck& c) { c.haveUnlockAddSlotSkill = false; }, {false, false, 0}},
        {[](ExtraSlotStartCheck& c) { c.haveAddSlot = false; }, {false, false, 1}},
        // Back on the best level, with what was bought there.
        {[](ExtraSlotStartCheck& c) {
             // The last level no longer matches, so the count has to come from the best level's
             // own record, which is 2 rather than the replay's 1.
             c.lastLevel = 3, c.bestLevel = 8, c.bestLevelHaveExtraSlot = true, c.numAddSlotLastTimeBestLevel = 2;
         },
         {true, true, 2}},
        {[](ExtraSlotStartCheck& c) {
             // The best level matches here as well, but in daily mode nothing is carried over.
             c.lastLevel = 3, c.bestLevel = 8, c.bestLevelHaveExtraSlot = true, c.isInDailyMode = true;
         },
         {true, false, 0}},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        ExtraSlotStartCheck check = replay;
        cases[k].first(check);
        EXPECT_EQ(ExtraSlotsAtStart(check), cases[k].second) << k;
    }
    // This is the same limit that CarriedExtraSlots keeps to: one slot without the second rule,
    // two with it.
    EXPECT_EQ(MaxExtraSlots(false), 1);
    EXPECT_EQ(MaxExtraSlots(true), 2);
}

class TileBoardTest : public EngineTest {};

TEST_F(TileBoardTest, HiddenFacesShowOnceOpenAndHalfAreRevealed) {
    // Five tiles hidden under five on top, and one open beside them.
    std::vector<PlacedTile> tiles = Row({0, 0, 0, 1, 1, 2});
    // Tiles 6 to 10 lie over tiles 0 to 4 in the same order, so tapping 6 uncovers 0. Tile 5 has
    // nothing over it.
    for (int k = 0; k < 5; ++k) tiles.push_back({3, 2, 1, k + 1, {2.0f * k + 0.2f, 0.2f, 4}});
    TileBoard board(tiles);
    EXPECT_EQ(board.BlindTiles(), (std::vector<int>{0, 1, 2, 3, 4}));
    TapAll(board, {6});
    EXPECT_FALSE(board.IsBlind(0)) << "open once, its face shows";
    EXPECT_TRUE(board.TryUndo());
    EXPECT_FALSE(board.IsBlind(0)) << "and stays shown when covered again";
    // The callback gets the number of tiles still hidden and answers with an index among them. Of
    // 1, 2, 3 and 4 half are revealed, and taking the last each time gives 4, then 3.
    EXPECT_EQ(board.BlindModeReveal([](int count) { return count - 1; }), (std::vector<int>{4, 3}));
    EXPECT_EQ(board.BlindTiles(), (std::vector<int>{1, 2}));
    // Two are left, so one is revealed; then one is left, and half of it rounds up to one.
    EXPECT_EQ(board.BlindModeReveal([](int) { return 0; }).size(), 1u);
    EXPECT_EQ(board.BlindModeReveal([](int) { return 0; }).size(), 1u);
    EXPECT_TRUE(board.BlindModeReveal([](int) { return 0; }).empty()) << "none left";
}

TEST_F(TileBoardTest, SideStacksHideTheFacesBehindTheirFrontsUntilEachLiesOpen) {
    // Two open tiles, then two stacks standing apart, each front tile first: 2, 3, 4 and 5, 6.
    std::vector<PlacedTile> tiles = Row({0, 1});
    for (const auto& [stack, size] : {std::pair{0, 3}, {1, 2}}) {
        const Vec3 start{6.0f * static_cast<float>(stack), -4, 0};
        for (int i = 0; i < size; ++i) {
            // The last field ties the tile to its stack. Faces start at 2 in both stacks, so tiles
            // 2 and 5 look alike but are separate tiles.
            tiles.push_back({2 + i, 0, 0, 0, StackTilePosition(start, StackDirection::Right, i), stack});
        }
    }
    TileBoard board(tiles);
    // Reads the board anew at each call, so the same lambda shows the state after each step.
    const auto hidden = [&] {
        std::vector<int> off;
        for (int tile = 0; tile < std::ssize(board.Tiles()); ++tile) {
            if (board.TileAt(tile).isIconOff) off.push_back(tile);
        }
        return off;
    };
    // Tiles 2 and 5 are the fronts; what stands behind them has its face off.
    EXPECT_EQ(hidden(), (std::vector<int>{3, 4, 6}));
    TapAll(board, {2});
    EXPECT_EQ(hidden(), (std::vector<int>{4, 6})) << "the next in line shows its face";
    EXPECT_TRUE(board.TryUndo());
    EXPECT_TRUE(board.CheckLockByPhysics(3));
    EXPECT_EQ(hidden(), (std::vector<int>{4, 6})) << "covered again, it keeps its face";

    // A shuffle that lands the back of a stack in the open shows its face; the tile sent behind keeps its own.
    ASSERT_TRUE(board.Shuffle([&](std::vector<Vec3>& positions) {
        // Positions come in the order of the board's list, which taps and undos can change, so
        // tile 4 has to be looked up there rather than used as an index.
        const auto back = std::ranges::find(board.Board(), 4) - board.Board().begin();
        std::swap(positions[0], positions[back]);
    }));
    EXPECT_TRUE(board.CheckLockByPhysics(0));
    // Tile 4 now lies open and shows its face, and tile 0 was seen before it was covered. Only the
    // back of the second stack is still unseen.
    EXPECT_EQ(hidden(), (std::vector<int>{6}));
}

TEST_F(TileBoardTest, TriplesClearAndAFullTrayLoses) {
    TileBoard board(Row({0, 1, 0, 0, 2, 3, 4, 5, 6, 1}));
    // The faces tapped are 0, 1, 0, and the second 0 moves in ahead of the 1.
    TapAll(board, {0, 1, 2});
    EXPECT_EQ(board.TrayIds(), (std::vector<int>{0, 0, 1})) << "a tile goes after the last of its face";
    TapAll(board, {3});
    EXPECT_EQ(board.TrayIds(), (std::vector<int>{1}));
    // The move that completes a triple counts like the others, and clearing it takes no move back.
    EXPECT_EQ(board.MoveCount(), 4);
    TapAll(board, {4, 5, 6, 7, 8});
    // The tray holds six tiles at this point, 1 to 6, which is still within its limit.
    EXPECT_EQ(board.State(), GameOver::None);
    TapAll(board, {9});
    EXPECT_EQ(board.TrayIds(), (std::vector<int>{1, 1, 2, 3, 4, 5, 6}));
    // The seventh tile loses the level even though it was also the last one on the board.
    EXPECT_EQ(board.State(), GameOver::Lost);

    TileBoard won(Row({0, 0, 0}));
    TapAll(won, {0, 1, 2});
    EXPECT_EQ(won.State(), GameOver::Won);
}

TEST_F(TileBoardTest, ATileOnTopMustGoFirst) {
    std::vector<PlacedTile> tiles = Row({0, 0, 0});
    // Tile 3 overlaps tile 0 and has the smaller depth, so it lies on top.
    tiles.push_back({1, 2, 1, 1, {0.5f, 0.5f, 4}});
    TileBoard board(tiles);
    EXPECT_FALSE(board.IsOpen(0));
    EXPECT_FALSE(board.Tap(0));
    EXPECT_TRUE(board.Tap(3));
    EXPECT_TRUE(board.IsOpen(0));
    EXPECT_TRUE(board.TryUndo());
    EXPECT_FALSE(board.IsOpen(0));
    // The undone tile stands last in the board's list.
    EXPECT_EQ(board.Board().back(), 3);
}

TEST_F(TileBoardTest, IceBreaksOnEveryMoveWhileOpen) {
    std::vector<PlacedTile> tiles = Row({5, 0, 0, 0, 1, 1, 1});
    tiles.push_back({2, 2, 1, 1, {0.5f, 0.5f, 4}});
    TileBoard board(tiles);
    board.SetIce({0, 1});
    // Tile 0 is hidden by tile 7; tile 1 is open from the start.
    TapAll(board, {7});
    // Ice starts at level 3. Tile 1 was open before the move and drops to 2.
    EXPECT_EQ(board.TileAt(0).lockLevel, 3) << "the move that opens it breaks nothing";
    EXPECT_EQ(board.TileAt(1).lockLevel, 2);
    EXPECT_TRUE(board.TryUndo());
    EXPECT_EQ(board.TileAt(1).lockLevel, 2) << "undo breaks nothing";
    // The first of these moves only uncovers tile 0 again; the next two take its ice from 3 to 1,
    // which still refuses a tap.
    TapAll(board, {7, 4, 5});
    EXPECT_EQ(board.TileAt(0).lockLevel, 1);
    EXPECT_FALSE(board.Tap(0));
    TapAll(board, {6});
    EXPECT_EQ(board.TileAt(0).lockLevel, 0);
    EXPECT_TRUE(board.IsOpen(0));

    TileBoard frozen(Row({0, 1, 2}));
    frozen.SetIce({0, 1, 2});
    EXPECT_TRUE(frozen.IsAllLock());
    // With every tile under ice no move is possible, so the level is lost before a single tap.
    EXPECT_EQ(frozen.State(), GameOver::Lost);
}

TEST_F(TileBoardTest, ReturnedTilesWaitInRowsAndUndoForgetsThem) {
    TileBoard board(Row({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    TapAll(board, {0, 1, 2, 3});
    EXPECT_TRUE(board.OnTileReturn());
    // The first three tiles of the tray move to the area and the fourth stays. The history is
    // emptied with them, so earlier taps can't be undone past a return.
    EXPECT_EQ(board.TrayIds(), (std::vector<int>{3}));
    EXPECT_TRUE(board.History().empty());
    EXPECT_EQ(board.Return().Tiles(), (std::vector<int>{0, 1, 2}));

    // Played from its cell and undone, a tile goes back to that cell.
    TapAll(board, {1});
    EXPECT_TRUE(board.TryUndo());
    // Row 0, second place: the tile gets its own cell back instead of the next free one.
    EXPECT_EQ(board.Return().isTileOnTemp(1), (ReturnArea::Cell{0, 1}));

    // The tray now holds 3, 4, 5 and 6, and the return puts 3, 4 and 5 in a second row.
    TapAll(board, {4, 5, 6});
    EXPECT_TRUE(board.OnTileReturn());
    EXPECT_FALSE(board.IsOpen(0)) << "a tile in the next row covers it";
    TapAll(board, {7, 8});
    EXPECT_TRUE(board.OnTileReturn());
    // Three rows of three fill the area. The last return is refused for that reason, since a
    // single tile in the tray is enough for one, as the parked board shows.
    EXPECT_TRUE(board.Return().IsTempTilesFull());
    TapAll(board, {9});
    EXPECT_FALSE(board.OnTileReturn());

    // With the board empty, tiles left in the area keep the level going.
    TileBoard parked(Row({0}));
    TapAll(parked, {0});
    EXPECT_TRUE(parked.OnTileReturn());
    // The argument says whether tiles waiting in the area count as still to be played.
    EXPECT_EQ(parked.State(true), GameOver::None);
    EXPECT_EQ(parked.State(false), GameOver::Won);
}

TEST_F(TileBoardTest, TheHintCompletesWhatTheTrayHolds) {
    // The callback picks one of the candidates it is given and returns the candidate itself, not
    // its index.
    const auto last = [](const std::vector<int>& candidates) { return candidates.back(); };
    TileBoard single(Row({0, 1, 0, 0, 0, 1}));
    TapAll(single, {0, 1});
    EXPECT_EQ(single.GetHintTile(last), (std::array{4, 3, 0})) << "the last two on the board, then the tray's first";

    TileBoard pair(Row({2, 0, 0, 0, 1}));
    // The tray holds 0, 0, 1, so a single tile from the board completes the pair; here the two
    // tray tiles come first in the hint.
    TapAll(pair, {1, 2, 4});
    const auto hinted = pair.GetHintTile(last);
    // This has to be an ASSERT, since the next line dereferences the result.
    ASSERT_EQ(hinted, (std::array{1, 2, 3}));
    pair.ClearHinted(*hinted);
    EXPECT_EQ(pair.TrayIds(), (std::vector<int>{1}));

    TileBoard empty(Row({0, 1, 1, 1}));
    EXPECT_EQ(empty.GetHintTile(last), (std::array{3, 2, 1}));
    // An empty tray leaves the choice to the callback, and 0 leads to a face with one tile.
    EXPECT_EQ(empty.GetHintTile([](const std::vector<int>&) { return 0; }), std::nullopt)
        << "with too few tiles of a face the hint doesn't go ahead";
}

TEST_F(TileBoardTest, ReviveSendsTheLastFiveBack) {
    // Up to five tiles go back: 7 - 5 = 2 stay, while a tray of 4 is emptied.
    for (const auto& [tray, left] : {std::pair{7, 2}, {4, 0}}) {
        std::vector<int> faces;
        // Each face is different, so no triple clears and the tray holds as many tiles as were
        // tapped.
        for (int k = 0; k < tray; ++k) faces.push_back(k);
        TileBoard board(Row(faces));
        for (int k = 0; k < tray; ++k) ASSERT_TRUE(board.Tap(k));
        EXPECT_EQ(std::ssize(board.Revive().backToBoard), tray - left);
        EXPECT_EQ(std::ssize(board.Tray()), left);
        EXPECT_EQ(std::ssize(board.Board()), tray - left);
    }
}

TEST_F(TileBoardTest, BothTutorialsOpenTheSeventhTileOfTheBoard) {
    // The first level: three rows of four, dealt with its seed.
    const LevelData level{.ls = {{.c2 = "26e4t4e4t4e4t34e"}}, .tt = {3, 3, 3, 3}};
    const std::vector<int> dealt = DealIds(level, 2);
    TileBoard text(LayOut(level, dealt));
    EXPECT_EQ(text.TileAt(text.Board()[kTutorialOpenPosition]).placed.id, dealt[6]);

    TileBoard first(LayOut(level, dealt));
    // The position is looked up after each tap, so it counts on a board that has already shrunk.
    for (int position : kTutorialFirstMoves) ASSERT_TRUE(first.Tap(first.Board()[position]));
    EXPECT_EQ(first.TrayIds(), (std::vector<int>{1, 1, 3}));
    // Three tiles are gone from in front, so position 6 now holds tile 6 + 3 = 9.
    EXPECT_EQ(first.Board()[kTutorialOpenPosition], 9) << "the tile dealt at 9";
}

}  // namespace
}  // namespace Qelv::TileMatch
