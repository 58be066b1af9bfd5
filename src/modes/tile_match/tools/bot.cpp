/*
 * Plays boards by trying taps best first. Moves lists the open tiles in the order that Score ranks
 * them, and Search walks that list depth first on copies of the board, taking back a tap that
 * leads to no win. Solve and WinningTaps share this search, but with a budget of 1 or less Solve
 * just follows the top-ranked tap until the game ends. Scores only order the taps: the board's own
 * state decides what is a win.
 */
#include "bot.h"

#include "modes/tile_match/levels/spawn_plan.h"

#include <algorithm>
#include <map>

namespace tiles {
namespace {

using Qelv::TileMatch::GameOver;
using Qelv::TileMatch::TileBoard;

/// How good a tap looks: completing a triple first, then adding to a pair, then opening tiles and keeping faces
/// that can still be matched.
int Score(const TileBoard& board, int tile, const std::map<int, int>& inTray, const std::map<int, int>& open) {
    const int id = board.TileAt(tile).placed.id;
    const auto count = [](const std::map<int, int>& counts, int key) {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    };
    const int held = count(inTray, id);
    if (held >= 2) return 1'000'000;
    // The open count includes the tile itself, hence the minus one: with one of its face in the
    // tray and two more open besides it, a tile gets 10,000 + 2 * 2,000 = 14,000.
    int score = held * 10'000 + std::min(count(open, id) - 1, 2) * 2'000;
    for (int hidden : board.Hides(tile)) {
        if (board.TileAt(hidden).place == TileBoard::Place::Board && board.Coverers(hidden) == 1) score += 300;
    }
    score += static_cast<int>(board.Hides(tile).size()) * 20 + board.TileAt(tile).placed.layer;
    const int room = board.MaxResultCount() - board.TileCountResult();
    if (held == 0 && room <= 2) score -= 50'000;
    return score;
}

std::vector<int> Moves(const TileBoard& board) {
    std::map<int, int> inTray, open;
    for (int id : board.TrayIds()) ++inTray[id];
    std::vector<int> moves;
    for (const auto& tiles : {board.Board(), board.Return().Tiles()}) {
        for (int tile : tiles) {
            if (!board.IsOpen(tile)) continue;
            moves.push_back(tile);
            ++open[board.TileAt(tile).placed.id];
        }
    }
    std::vector<std::pair<int, int>> scored;
    for (int tile : moves) scored.emplace_back(-Score(board, tile, inTray, open), tile);
    // Scores are stored negated, so ascending order puts the best first, and equal scores fall
    // back to the lower tile index, which keeps the order repeatable.
    std::ranges::sort(scored);
    // Open tiles of one face that hide nothing are alike: trying one of them is enough.
    std::vector<int> ordered;
    std::map<int, bool> triedBare;
    for (const auto& [score, tile] : scored) {
        const bool bare = board.Hides(tile).empty();
        const int id = board.TileAt(tile).placed.id;
        if (bare && triedBare[id]) continue;
        if (bare) triedBare[id] = true;
        ordered.push_back(tile);
    }
    return ordered;
}

// The whole recursion shares one budget and pays one for each tap, so false can also mean that it
// ran out. After a win the taps hold the full path; after a failure they are as they were on
// entry.
bool Search(const TileBoard& board, int& budget, std::vector<int>& taps) {
    for (int tile : Moves(board)) {
        if (budget <= 0) return false;
        --budget;
        TileBoard next = board;
        next.Tap(tile);
        taps.push_back(tile);
        const GameOver state = next.State();
        if (state == GameOver::Won) return true;
        if (state == GameOver::None && Search(next, budget, taps)) return true;
        taps.pop_back();
    }
    return false;
}

}  // namespace

TileBoard Deal(const Qelv::LevelData& level, int levelIndex, const Qelv::LevelConfig& set, int seed) {
    return TileBoard(Qelv::TileMatch::PlanSpawn(set, levelIndex, level, seed, {}).tiles);
}

bool Solve(TileBoard board, int budget) {
    if (budget <= 1) {
        while (board.State() == GameOver::None) {
            const std::vector<int> moves = Moves(board);
            if (moves.empty()) return false;
            board.Tap(moves.front());
        }
        return board.State() == GameOver::Won;
    }
    std::vector<int> taps;
    return Search(board, budget, taps);
}

std::optional<std::vector<int>> WinningTaps(const TileBoard& board, int budget) {
    std::vector<int> taps;
    if (board.State() == GameOver::Won) return taps;
    if (Search(board, budget, taps)) return taps;
    return std::nullopt;
}

}  // namespace tiles
