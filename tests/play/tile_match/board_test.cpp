/*
 * Plays tile levels by real taps and holds two things against each other: the rules, which know
 * whether a tile is on the board, in the tray or gone, and the board's views, which move and light
 * up over several frames. That is why the checks come after a wait. The tests cover taps in quick
 * succession, restarts in the middle of an effect, side stacks, undo, hint, tile return and the
 * loss of a level. Those that look for leftovers count nodes or tweens on a settled board first
 * and compare again at the end.
 */
#include "tile_test.h"

#include "engine/render/sprite_renderer.h"
#include "modes/hint_group.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using TileLevelTest = TileTest;

/// Three open tiles of one face, if the board shows them.
std::optional<std::array<int, 3>> OpenTriple(const std::vector<int>& open, const TileMatch::TileBoard& rules) {
    // Tiles are gathered by face in the order given, and the first face to reach three wins. With
    // open faces A, B, A, B, A the result is the first, third and fifth tile. If no face has three
    // open tiles there is no result, and the caller has to allow for that.
    std::map<int, std::vector<int>> byFace;
    for (int tile : open) {
        auto& tiles = byFace[rules.TileAt(tile).placed.id];
        tiles.push_back(tile);
        if (tiles.size() == 3) return std::array{tiles[0], tiles[1], tiles[2]};
    }
    return std::nullopt;
}

class TileSolveTest : public TileTest, public testing::WithParamInterface<int> {};

TEST_P(TileSolveTest, TheLevelIsWonByRealTaps) {
    PlayTiles(GetParam());
    EXPECT_THAT(Do("solve"), testing::HasSubstr(R"("won":true)"));
    EXPECT_EQ(Shared::PlayerData().level, GetParam() + 1);
    EXPECT_TRUE(game->WaitUntil([] { return Shared::GamePlay().IsWin(); }, 5));
}

// Small, middling and the largest boards.
INSTANTIATE_TEST_SUITE_P(Levels, TileSolveTest, testing::Values(5, 20, 60, 100));

TEST_F(TileLevelTest, TapsInQuickSuccessionLeaveNoTripleInTheTray) {
    PlayTiles(20);
    const auto triple = OpenTriple(OpenTiles(), Rules());
    ASSERT_TRUE(triple);
    for (int tile : *triple) {
        // The taps are 0.05 seconds apart, so the later ones come while the earlier tiles are
        // still on their way to the tray.
        TapTile(tile);
        game->Wait(0.05f);
    }
    game->Wait(1.5f);
    EXPECT_TRUE(Rules().Tray().empty());
    // The rules alone could say that the triple is gone while its pictures stay on the screen, so
    // the views are checked too.
    for (int tile : *triple) EXPECT_FALSE(Board().TileView(tile)->node().ActiveInHierarchy()) << tile;
    EXPECT_EQ(Rules().MoveCount(), 3);
    EXPECT_EQ(Shared::GamePlay().MoveCount, 3) << "each tile arrived once";
}

TEST_F(TileLevelTest, ARestartAtAnyMomentLeavesACleanBoard) {
    const std::pair<const char*, std::function<void(Driver&)>> kMoments[] = {
        {"the spawn", [](Driver&) {}},
        {"a triple's removal",
         [](Driver& game) {
             const auto triple = OpenTriple(OpenTiles(), Rules());
             for (int tile : *triple) game.TapAt(TilePixel(tile));
             game.Wait(0.3f);
         }},
        {"a hint", [](Driver& game) { Pool::Require<ScreenInGame>().OnClickHint(), game.Wait(0.1f); }},
        {"a shuffle", [](Driver& game) { Pool::Require<ScreenInGame>().OnClickShuffle(), game.Wait(0.3f); }},
        // Last, as the intro then stays on: the restarted level drops its tiles in too.
        {"the intro",
         [](Driver& game) {
             Shared::Game().haveIntroAndEffect = true;
             RaiseEvent(EventList::GamePlay::NEW_GAME);
             game.Wait(0.4f);
         }},
    };
    PlayTiles(20);
    game->Wait(3);
    // Counted after the spawn has settled, as its effects would otherwise be part of the number
    // that each restart is compared with.
    const int nodes = NodesBesideSounds();
    for (const auto& [name, interrupt] : kMoments) {
        SCOPED_TRACE(name);
        // The first case uses the level already started above. The others begin a new one, so that
        // each interrupts a full board.
        if (std::string_view(name) != "the spawn") PlayTiles(20);
        interrupt(*game);
        RaiseEvent(EventList::GamePlay::NEW_GAME);
        ASSERT_TRUE(game->WaitUntil([] { return Board().isPlaying; }, 5));
        // Past the last effect's life.
        game->Wait(3);
        EXPECT_TRUE(Rules().Tray().empty());
        EXPECT_EQ(Shared::GamePlay().MoveCount, 0);
        // The tiles seen and the tiles in the rules are both held against the level's total, so a
        // tile lost or doubled by the interrupted effect shows on either side.
        EXPECT_EQ(TilesInView(), Board().totalTile);
        EXPECT_EQ(std::ssize(Rules().Board()), Board().totalTile);
        EXPECT_TRUE(Pool::Require<ScreenInGame>().btnSettings->interactable) << "buttons free again";
        EXPECT_EQ(NodesBesideSounds(), nodes) << "no layer or tile left behind";
    }
}

TEST_F(TileLevelTest, APressLiftsAnOpenTileAndLettingGoElsewherePutsItBack) {
    PlayTiles(20);
    const int open = OpenTiles().front();
    // A tile that lies under others, to set against the open one: both get the same press, and
    // only the open one may answer it.
    const auto covered =
        std::ranges::find_if(Rules().Board(), [](int tile) { return Rules().CheckLockByPhysics(tile); });
    ASSERT_NE(covered, Rules().Board().end());
    for (const int tile : {open, *covered}) {
        SCOPED_TRACE(tile);
        const BaseTile& view = *Board().TileView(tile);
        const Vec3 rest = view.node().LocalPosition();
        game->Press(TilePixel(tile));
        game->Wait(0.6f);
        // Lifted means both larger and nearer: a scale above 1.2 and a z more than 1 below where
        // the tile rests.
        const bool lifted = view.root->LocalScale().x > 1.2f && view.node().LocalPosition().z < rest.z - 1;
        EXPECT_EQ(lifted, tile == open) << "only a tile that would take a tap lifts";
        // Let go far from the tile, so the press must not count as a tap. The tile then has to
        // return to exactly its old place and scale.
        game->Release({10, 10});
        game->Wait(0.8f);
        EXPECT_EQ(view.node().LocalPosition(), rest);
        EXPECT_FLOAT_EQ(view.root->LocalScale().x, 1);
        EXPECT_TRUE(Rules().TileAt(tile).place == TileMatch::TileBoard::Place::Board) << "no click where let go";
    }
    // A tap after the lift still takes the tile, from where it rests.
    TapTile(open);
    game->Wait(0.5f);
    EXPECT_EQ(Rules().Tray().size(), 1u);
}

TEST_F(TileLevelTest, LevelsLeaveNoNodesTweensOrTimersBehind) {
    PlayTiles(20);
    game->Wait(3);
    const int nodes = NodesBesideSounds(), tweens = tween::Count();
    // The run ends on level 20, where the count was taken, because the number of nodes depends on
    // the level. What differs at the end was then left by the levels between.
    for (int level : {200, 60, 20}) {
        PlayTiles(level);
        game->Wait(3);
    }
    EXPECT_EQ(NodesBesideSounds(), nodes);
    EXPECT_EQ(tween::Count(), tweens);
}

TEST_F(TileLevelTest, SideStacksShowOnlyTheirFrontFacesAndEachNextOneAsItComesOpen) {
    // Every board tile draws its face exactly when the rules say, and no open tile hides it.
    const auto expectFacesAsTheRulesSay = [] {
        for (int tile : Rules().Board()) {
            const bool isOff = Rules().TileAt(tile).isIconOff;
            EXPECT_EQ(Board().TileView(tile)->IsIconShown(), !isOff) << tile;
            // A hidden face is allowed only on a covered tile; an open one would have to be tapped
            // blind.
            EXPECT_FALSE(isOff && !Rules().CheckLockByPhysics(tile)) << tile;
        }
    };
    // Set before the level starts, since the side stacks are part of the board that is built then.
    Shared::Game().haveLevelStack = true;
    PlayTiles(12);
    std::map<int, std::vector<int>> stacks;
    for (int tile = 0; tile < std::ssize(Board().Plan().tiles); ++tile) {
        // A negative stack number marks a tile that belongs to no stack. The tiles are taken in
        // the plan's order, which runs from a stack's front to its back, so index 0 is the one
        // with its face showing.
        if (const int stack = Board().Plan().tiles[tile].stack; stack >= 0) stacks[stack].push_back(tile);
    }
    ASSERT_GE(stacks.size(), 2u);
    for (const auto& [stack, tiles] : stacks) {
        for (int k = 0; k < std::ssize(tiles); ++k) {
            EXPECT_EQ(Board().TileView(tiles[k])->IsIconShown(), k == 0) << "stack " << stack << ", tile " << k;
        }
    }
    expectFacesAsTheRulesSay();

    const std::vector<int>& first = stacks.begin()->second;
    // Three are needed: one to tap, one to come open behind it, and one that must stay hidden.
    ASSERT_GE(first.size(), 3u);
    TapTile(first[0]);
    game->Wait(0.5f);
    ASSERT_EQ(Rules().TileAt(first[0]).place, TileMatch::TileBoard::Place::Tray);
    EXPECT_TRUE(Board().TileView(first[1])->IsIconShown()) << "the next in line";
    EXPECT_FALSE(Board().TileView(first[2])->IsIconShown());
    // Undo covers the second tile again but doesn't hide its face, as the player has already seen
    // it.
    ASSERT_TRUE(Board().TryUndo());
    game->Wait(0.5f);
    EXPECT_TRUE(Board().TileView(first[1])->IsIconShown()) << "covered again, its face stays";
    expectFacesAsTheRulesSay();

    // With the front's face in the tray, the hint takes the last two of that face, which lie in the stacks.
    TapTile(first[0]);
    game->Wait(0.5f);
    // The hidden tiles are noted before the hint runs, because the hint turns their faces on and
    // they couldn't be told apart afterwards.
    std::vector<int> hidden, taken;
    for (int tile : Rules().Board()) {
        if (Rules().TileAt(tile).isIconOff) hidden.push_back(tile);
    }
    ASSERT_TRUE(Board().Hint());
    ASSERT_TRUE(game->WaitUntil(
        [&] {
            // The list is rebuilt at each look, so when the wait ends it holds just the tiles that
            // are gone at that moment.
            taken.clear();
            for (int tile = 0; tile < std::ssize(Rules().Tiles()); ++tile) {
                if (Rules().TileAt(tile).place == TileMatch::TileBoard::Place::Gone) taken.push_back(tile);
            }
            return !taken.empty();
        },
        5));
    EXPECT_TRUE(std::ranges::any_of(taken, [&](int tile) { return std::ranges::count(hidden, tile) > 0; }))
        << "one came from behind a stack's front";
    for (int tile : taken) {
        EXPECT_TRUE(Board().TileView(tile)->IsIconShown()) << "hinted " << tile;
        EXPECT_FALSE(Board().TileView(tile)->lockObj->node().ActiveSelf()) << "hinted " << tile;
    }
    // The board takes no shuffle until the hint has finished and play is on again.
    ASSERT_TRUE(game->WaitUntil([] { return Board().isPlaying; }, 5));
    expectFacesAsTheRulesSay();

    ASSERT_TRUE(Board().Shuffle());
    game->Wait(TileMatchGroup::kShuffleTime + 0.2f);
    expectFacesAsTheRulesSay();
}

TEST_F(TileLevelTest, UndoPutsTheTileBackAndPaysFromTheStock) {
    PlayTiles(8);
    const int tile = OpenTiles().front();
    // The position in the world, noted before the tap, is what the undone tile has to return to.
    // The comparison below allows 0.01, as the flight back may end a rounding error away.
    const Vec3 home = Board().TileView(tile)->node().Position();
    TapTile(tile);
    game->Wait(0.5f);
    const int stock = Shared::PlayerData().numUndo;
    game->Tap("btnUndo");
    game->Wait(0.5f);
    EXPECT_EQ(Rules().TileAt(tile).place, TileMatch::TileBoard::Place::Board);
    EXPECT_LT(glm::distance(Board().TileView(tile)->node().Position(), home), 0.01f);
    // One undo is paid for from the stock, and the tile is then an ordinary open one that can be
    // tapped again.
    EXPECT_EQ(Shared::PlayerData().numUndo, stock - 1);
    TapTile(tile);
    game->Wait(0.5f);
    EXPECT_EQ(Rules().TileAt(tile).place, TileMatch::TileBoard::Place::Tray) << "and it takes a tap again";
}

TEST_F(TileLevelTest, TheHintWaitsForItsWandThenTakesATripleAndReportsTheCountsTheTableNames) {
    // The journal hands each event out once, so what it has said is kept.
    std::string events;
    const auto reported = [&](std::string_view name) {
        events += Do("events");
        // The text ends with the quote that closes the name, so a search for use_hint_1 doesn't
        // also count use_hint_10.
        const std::string line = fmt::format(R"("backend":"app-analytics","kind":"event","name":"{}")", name);
        int count = 0;
        for (auto at = events.find(line); at != std::string::npos; at = events.find(line, at + 1)) ++count;
        return count;
    };
    PlayTiles(20);
    Shared::PlayerData().numHint = 5;
    // From zero, so that the two hints below are the first and the second use.
    Shared::PlayerData().hintUsed = 0;
    ScreenInGame& screen = Pool::Require<ScreenInGame>();
    const auto onBoard = std::ssize(Rules().Board());
    screen.OnClickHint();
    ASSERT_TRUE(Board().IsHinting());
    EXPECT_TRUE(Board().hintGroup->hintAnimator->ActiveSelf()) << "the wand plays first";
    EXPECT_FALSE(screen.btnSettings->interactable);
    // The tap falls into the wand's time. The move count and the number of tiles on the board have
    // to stay as they were, or the hint could lose a tile it is about to take.
    TapTile(OpenTiles().front());
    game->Wait(0.5f);
    EXPECT_EQ(Rules().MoveCount(), 0) << "no tile takes a tap while the wand plays";
    EXPECT_EQ(std::ssize(Rules().Board()), onBoard);

    game->Wait(3);
    EXPECT_FALSE(Board().IsHinting());
    EXPECT_TRUE(Board().isPlaying);
    EXPECT_TRUE(screen.btnSettings->interactable);
    EXPECT_EQ(std::ssize(Rules().Board()), onBoard - 3);
    EXPECT_EQ(Shared::PlayerData().hintUsed, 1);
    EXPECT_EQ(reported("use_hint_1"), 1);

    // The shipped table names the first and the tenth use only.
    screen.OnClickHint();
    game->Wait(3);
    EXPECT_EQ(Shared::PlayerData().hintUsed, 2);
    // Still 1 and not 0, because the text gathered so far includes the first report. The second
    // use has added nothing to it.
    EXPECT_EQ(reported("use_hint_1"), 1);
    EXPECT_EQ(reported("use_hint_2"), 0);
}

TEST_F(TileLevelTest, AParkedTileDarkensOnceTheNextRowLiesOverIt) {
    PlayTiles(20);
    Shared::Game().isHaveTileReturn = true;
    ScreenInGame& screen = Pool::Require<ScreenInGame>();
    FillTray(3);
    ASSERT_TRUE(screen.OnClickTileReturn(true));
    game->Wait(1);
    const int first = Rules().Return().At({0, 0});
    // A reference to the same view is kept, so that one tile is seen to go from tappable to
    // covered when the second row arrives.
    const BaseTile& parked = *Board().TileView(first);
    EXPECT_EQ(parked.node().name, "0-0");
    EXPECT_FALSE(parked.lockObj->node().ActiveSelf());
    EXPECT_TRUE(Board().IsTappable(first));

    FillTray(3);
    ASSERT_TRUE(screen.OnClickTileReturn(true));
    game->Wait(1);
    EXPECT_TRUE(parked.lockObj->node().ActiveSelf()) << "the tile parked over it covers it";
    EXPECT_FALSE(Board().IsTappable(first));
}

TEST_F(TileLevelTest, AFullTrayLosesTheLevelIntoGoodsSort) {
    PlayTiles(60);
    // Seven taps of faces that make no triple fill the tray.
    std::map<int, int> taken;
    // Each face is taken at most twice, so no three can clear and the tray fills. Two each of
    // three faces and one of a fourth make the seven. The bound of 40 rounds only keeps the loop
    // from running on if the level doesn't end.
    for (int round = 0; round < 40 && Board().isPlaying; ++round) {
        const std::vector<int> open = OpenTiles();
        const auto pick =
            std::ranges::find_if(open, [&](int tile) { return taken[Rules().TileAt(tile).placed.id] < 2; });
        if (pick == open.end()) break;
        ++taken[Rules().TileAt(*pick).placed.id];
        TapTile(*pick);
        game->Wait(0.3f);
    }
    EXPECT_EQ(Rules().State(), TileMatch::GameOver::Lost);
    const auto isGoodsSortNext = [&] {
        return game->IsShowing("PopupStartLevel") || game->IsShowing("ScreenInGameStuffMode");
    };
    // The loss may first show an advert.
    game->WaitUntil([&] { return isGoodsSortNext() || game->CanReach("btnCloseAd"); }, 10);
    if (game->CanReach("btnCloseAd")) game->TapWhenReady("btnCloseAd", 10);
    EXPECT_TRUE(game->WaitUntil(isGoodsSortNext, 15)) << Do("ui");
    // A loss leads on to the other mode but doesn't move the player past level 60.
    EXPECT_EQ(Shared::PlayerData().level, 60);
}

}  // namespace
}  // namespace Qelv
