/*
 * Plays a tile-match level by tapping window pixels, and offers that to the driver as a ModeDrive.
 * Control runs from SolveTileLevel or PlayTileMoves into PlayTiles, which asks for a plan, sends
 * its tiles one by one through TapTile, and plans again from the board as it then stands. The bot
 * keeps no copy of the level: board and screen are looked up again at each step, because a tap or
 * a wait can change them.
 */
#include "modes/tile_match/drive/tile_match_bot.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "bot.h"
#include "core/core.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "modes/game_play_group.h"
#include "modes/tile_match/play/base_tile.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "ui/framework/ui_group.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

using TileMatch::GameOver;

constexpr int kBudget = 200'000;
// Bounds the rounds of PlayTiles. A planned tap that fails adds no move and leads to another plan,
// so the move limit alone would not end the loop.
constexpr int kMostPlans = 400;

TileMatchGroup& Board() {
    return Pool::Require<TileMatchGroup>();
}

bool IsOver() {
    const TileMatchGroup& board = Board();
    // A missing rules board counts as over, so code that has just tested this can go on to
    // dereference Board().Board().
    return !board.Board() || board.Board()->State(Shared::Game().isHaveTileReturn) != GameOver::None;
}

/// The helper-unlock tutorial holds the tiles until its popup is claimed and its helper pressed, which is for the way
/// to a level to tap, not the tile bot.
bool IsHeldByUnlockTutorial() {
    const auto* screen = Pool::Find<ScreenInGame>();
    return screen && (screen->IsUnlockHelper || screen->IsHelperTutorial);
}

/// Waits until the tile takes a tap; false when the level ended first, the unlock tutorial holds the tiles, or it
/// never does.
bool WaitForTile(Driver& driver, int tile) {
    const auto isReady = [tile] {
        // An ended or held level also stops the wait, instead of letting it run to its limit; the
        // return below then tests both again to tell them from a tile that is ready.
        if (IsOver() || IsHeldByUnlockTutorial()) return true;
        const BaseTile* view = Board().TileView(tile);
        // The rules may call a tile tappable while something else still takes the touch at its
        // pixel, so the hit test must find this tile's own node.
        return view && Board().IsTappable(tile) && Input::HitTest(Screen::FromWindow(TilePixel(tile))) == &view->node();
    };
    return driver.WaitUntil(isReady, 5) && !IsOver() && !IsHeldByUnlockTutorial();
}

bool TapTile(Driver& driver, int tile, int& moves) {
    if (!WaitForTile(driver, tile)) return false;
    // The move count tells whether the board took the tap. An unchanged count returns false and
    // leaves `moves` alone, so the caller can plan again.
    const int before = Board().Board()->MoveCount();
    driver.TapAt(TilePixel(tile));
    driver.Wait(0.05f);
    if (Board().Board()->MoveCount() == before) return false;
    ++moves;
    return true;
}

}  // namespace

bool IsTileLevelShown() {
    const auto* board = Pool::Find<TileMatchGroup>();
    return board && board->node().ActiveInHierarchy() && board->Board() &&
           Shared::Game().gameMode == GameMode::TripleTile;
}

Vec2 TilePixel(int tile) {
    const BaseTile* view = Board().TileView(tile);
    if (!view) Fail("there is no tile " + std::to_string(tile));
    // Goes from world to screen to window pixels. The hit tests turn the result back with
    // Screen::FromWindow, while the driver taps it as it is.
    return Screen::ToWindow(Vec2(Shared::GamePlay().mainCamera->WorldToScreen(view->node().Position())));
}

namespace {

/// An open tile of the face that the tray holds most of, or the first open one; -1 for none.
int FirstThought(const TileMatch::TileBoard& rules) {
    // Starting at -1 lets an open tile win even when the tray holds none of its face. With faces 4
    // 4 9 in the tray and open tiles of faces 9, 4 and 2, the counts are 1, 2 and 0, and the 4 is
    // taken; on a tie the earlier tile stays.
    int best = -1, bestHeld = -1;
    const std::vector<int> tray = rules.TrayIds();
    for (int tile : rules.Board()) {
        if (!rules.IsOpen(tile)) continue;
        const int held = static_cast<int>(std::ranges::count(tray, rules.TileAt(tile).placed.id));
        if (held > bestHeld) best = tile, bestHeld = held;
    }
    return best;
}

/// The board in play, as the rules see it.
void WriteTileLevel(engine::JsonWriter& answer) {
    const auto& board = Pool::Require<TileMatchGroup>();
    // Dereferenced untested, so a level must be shown before this is called.
    const TileMatch::TileBoard& rules = *board.Board();
    nlohmann::json tiles = nlohmann::json::array();
    for (int tile : rules.Board()) {
        const auto& each = rules.TileAt(tile);
        // "open" and "covered" aren't opposites: a tile with ice and nothing in front is neither.
        tiles.push_back({{"tile", tile},
                         {"id", each.placed.id},
                         {"layer", each.placed.layer},
                         {"row", each.placed.row},
                         {"col", each.placed.col},
                         {"open", rules.IsOpen(tile)},
                         {"covered", rules.CheckLockByPhysics(tile)},
                         {"ice", each.lockLevel}});
    }
    // "tray" lists faces, while "returnArea" lists tile numbers.
    const nlohmann::json level = {{"mode", "tile"},
                                  {"level", Shared::Game().currentLevel},
                                  {"seed", board.Plan().seed},
                                  {"totalTile", board.totalTile},
                                  {"playing", board.isPlaying},
                                  {"moves", rules.MoveCount()},
                                  {"slots", rules.MaxResultCount()},
                                  {"tutorialTile", board.TutorialTile()},
                                  {"board", tiles},
                                  {"tray", rules.TrayIds()},
                                  {"returnArea", rules.Return().Tiles()}};
    answer.Raw(level.dump());
}

/// The tooltip of a helper just unlocked lets nothing but that helper be pressed, so it is: once, and free.
void PressTaughtHelper(Driver& driver) {
    const auto* screen = Pool::Find<ScreenInGame>();
    if (!screen || !screen->IsHelperTutorial) return;
    for (const auto& state :
         {screen->btnUndoState, screen->btnShuffleState, screen->btnHintState, screen->btnTileReturnState}) {
        const std::string& name = state->button->node().name;
        // Helpers that aren't free or can't be reached are passed over. If none qualifies, nothing
        // is pressed, and PlayTiles stops at once because the tutorial still holds the tiles.
        if (!state->IsFree || !driver.CanReach(name)) continue;
        driver.Tap(name);
        driver.Wait(1.5f);
        return;
    }
}

int PlayTiles(Driver& driver, int most) {
    int moves = 0;
    driver.WaitUntil([] { return Board().isPlaying; }, 5);
    // Has to come before the loop, whose condition refuses to start while a helper tutorial is on.
    PressTaughtHelper(driver);
    for (int plans = 0; plans < kMostPlans && !IsOver() && !IsHeldByUnlockTutorial() && moves < most; ++plans) {
        if (Shared::Game().isTutorial) {
            // The tutorial takes a tap on the pointed tile alone, so a plan over the whole board
            // would be of no use here.
            const int pointed = Board().TutorialTile();
            if (pointed < 0 || !TapTile(driver, pointed, moves)) break;
            continue;
        }
        const auto plan = tiles::WinningTaps(*Board().Board(), kBudget);
        if (!plan) {
            // With no win in sight it plays on as a person would, so that the level ends one way or the other.
            const int tile = FirstThought(*Board().Board());
            // One tap at a time: the next round asks for a plan again, since the changed board may
            // now have one.
            if (tile < 0 || !TapTile(driver, tile, moves)) break;
            continue;
        }
        for (int tile : *plan) {
            // Leaves this plan, not the outer loop. After a failed tap the next round plans from
            // the real board; at the limit the outer condition ends the play. With `most` 10 and 8
            // moves made, a plan of 20 gives two more taps.
            if (moves >= most || !TapTile(driver, tile, moves)) break;
        }
    }
    return moves;
}

class TileMatchModeDrive final : public ModeDrive {
public:
    bool PlaysMode(GameMode mode) const override { return mode == GameMode::TripleTile; }
    bool HasLevel() const override { return IsTileLevelShown(); }
    bool IsLevelRunning() const override {
        // A level can be on screen and still not run: a freeze, a popup or another screen in front
        // each make this false.
        return IsTileLevelShown() && Board().isPlaying && !Application::IsFrozen() && !Shared::UI().IsShowPopups() &&
               Shared::UI().IsShowing(ClassNameOf<ScreenInGame>());
    }
    std::string_view LevelScreen() const override { return ClassNameOf<ScreenInGame>(); }
    void WriteLevel(engine::JsonWriter& answer) const override { WriteTileLevel(answer); }
    /// A tile level has no clock.
    float SecondsLeft() const override { return 0; }
    void SetGoldEarned(int gold) override { Shared::Game().goldReward = gold; }
    void StartLevel(Driver& driver) override { StartTileLevel(driver); }
    SolveResult Solve(Driver& driver) override { return SolveTileLevel(driver); }
    void PlayMoves(Driver& driver, int most) override { PlayTileMoves(driver, most); }
    std::vector<Vec2> Places(bool isTaken) const override {
        std::vector<Vec2> places;
        // Covers taken places only, as the pixels of the tiles still on the board, covered ones
        // included. Asked for free places, it answers with an empty list.
        if (!isTaken || !IsTileLevelShown()) return places;
        for (int tile : Board().Board()->Board()) places.push_back(TilePixel(tile));
        return places;
    }
    /// Tiles are tapped, never lifted: the way to a level leads on to one whose pieces are.
    bool CanLiftAPiece(Driver&) override { return false; }
    std::span<const Rule> Rules() const override { return {}; }
    void AddPictures(Gallery& gallery) const override { AddTileMatchPictures(gallery); }
};

}  // namespace

void PlayTileMoves(Driver& driver, int most) {
    if (IsTileLevelShown()) PlayTiles(driver, most);
}

bool CanTapATile() {
    if (!IsTileLevelShown() || !Board().isPlaying) return false;
    for (int tile : Board().Board()->Board()) {
        const BaseTile* view = Board().TileView(tile);
        // The same test as in WaitForTile, made once and without waiting.
        if (view && Board().IsTappable(tile) && Input::HitTest(Screen::FromWindow(TilePixel(tile))) == &view->node()) {
            return true;
        }
    }
    return false;
}

void DealNextStartAsFirstPlay() {
    Shared::PlayerData().countPlayLevel = 0;
}

void StartTileLevel(Driver& driver) {
    // The counter must be reset before the event, which starts the level.
    DealNextStartAsFirstPlay();
    RaiseEvent(EventList::GamePlay::NEW_GAME);
    // Returns when the time runs out too, without reporting it, so a caller that depends on the
    // level checks for it.
    driver.WaitUntil([] { return IsTileLevelShown() && Board().isPlaying; }, 5);
}

ModeDrive& TileMatchDrive() {
    static TileMatchModeDrive drive;
    return drive;
}

SolveResult SolveTileLevel(Driver& driver) {
    if (!IsTileLevelShown()) Fail("no tile-match level is running");
    SolveResult result;
    // With no limit on moves, play stops at the end of the level, at a hold by the unlock
    // tutorial, when no tap can be made, or after kMostPlans rounds.
    result.moves = PlayTiles(driver, std::numeric_limits<int>::max());
    // Read from the rules, not from the win screen. A stop before the end leaves `won` false.
    result.won = Board().Board() && Board().Board()->State(Shared::Game().isHaveTileReturn) == GameOver::Won;
    // The win screen comes a moment after the last clear.
    if (result.won) driver.WaitUntil([] { return Shared::GamePlay().IsWin(); }, 3);
    return result;
}

}  // namespace Qelv
