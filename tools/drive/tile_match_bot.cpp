/*
 * Plays a tile-match level by planning a full list of winning taps and carrying it out through
 * real input. Each tap waits for its tile to be reachable and is then checked against the board's
 * move count. A tap that doesn't count drops the rest of the plan, and a new one is made from the
 * board as it then stands.
 */
#include "tile_match_bot.h"

#include "bot.h"
#include "core/core.h"
#include "engine/input/input.h"
#include "modes/game_play_group.h"
#include "modes/tile_match/play/base_tile.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using TileMatch::GameOver;

constexpr int kBudget = 200'000;
constexpr int kMostPlans = 50;

TileMatchGroup& Board() {
    return Pool::Require<TileMatchGroup>();
}

bool IsOver() {
    const TileMatchGroup& board = Board();
    // A missing board counts as over, which also keeps the State call from reaching through null.
    return !board.Board() || board.Board()->State(Shared::Game().isHaveTileReturn) != GameOver::None;
}

/// Waits until the tile takes a tap; false when the level ended first or it never does.
bool WaitForTile(Driver& driver, int tile) {
    const auto isReady = [tile] {
        // Ends the wait early when the level is over; the second IsOver below then turns that into
        // false.
        if (IsOver()) return true;
        const BaseTile* view = Board().TileView(tile);
        // The view is tested first because TilePixel fails on a tile without one. The hit test has
        // to come back with this very tile, so anything lying over it keeps the wait going.
        return view && Board().IsTappable(tile) && Input::HitTest(Screen::FromWindow(TilePixel(tile))) == &view->node();
    };
    return driver.WaitUntil(isReady, 5) && !IsOver();
}

bool TapTile(Driver& driver, int tile, int& moves) {
    if (!WaitForTile(driver, tile)) return false;
    const int before = Board().Board()->MoveCount();
    driver.TapAt(TilePixel(tile));
    driver.Wait(0.05f);
    // An unchanged count means that the tap had no effect, so it isn't added to the moves.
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
    return Screen::ToWindow(Vec2(Shared::GamePlay().mainCamera->WorldToScreen(view->node().Position())));
}

SolveResult SolveTileLevel(Driver& driver) {
    if (!IsTileLevelShown()) Fail("no tile-match level is running");
    SolveResult result;
    driver.WaitUntil([] { return Board().isPlaying; }, 5);
    // Bounds the rounds, so a board that keeps refusing taps can't hold the loop forever. In the
    // tutorial each tap uses up one round.
    for (int plans = 0; plans < kMostPlans && !IsOver(); ++plans) {
        if (Shared::Game().isTutorial) {
            const int pointed = Board().TutorialTile();
            if (pointed < 0 || !TapTile(driver, pointed, result.moves)) break;
            continue;
        }
        const auto plan = tiles::WinningTaps(*Board().Board(), kBudget);
        // No plan within the budget ends the play, and the level is then reported as not won.
        if (!plan) break;
        for (int tile : *plan) {
            // Leaves only this plan; the outer loop makes the next one.
            if (!TapTile(driver, tile, result.moves)) break;
        }
    }
    // The board is looked up again, since it may have gone while the taps were made.
    result.won = Board().Board() && Board().Board()->State(Shared::Game().isHaveTileReturn) == GameOver::Won;
    // The win screen comes a moment after the last clear.
    if (result.won) driver.WaitUntil([] { return Shared::GamePlay().IsWin(); }, 3);
    return result;
}

}  // namespace Qelv
