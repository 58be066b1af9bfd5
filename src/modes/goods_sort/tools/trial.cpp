/*
 * Measures how long levels take to win by having the solver play them. StartOf turns level data
 * into a solver position, with moving lines dealt onto shelves of their own, and Play alternates
 * between planning and following the plan until the board is won or no plan is found. The Trial
 * methods run such plays through Add, which sorts the outcomes into wins, losses and broken deals,
 * and the statistics are then worked out from the win times. Randomness comes from seeded
 * generators, so the order of draws affects the results.
 */
#include "trial.h"

#include <algorithm>
#include <cmath>

#include "modes/goods_sort/board/board_geometry.h"
#include "modes/goods_sort/levels/level_dealer.h"
#include "shapes.h"
#include "shuffle.h"
#include "solver/board.h"

namespace levels {
namespace {

using namespace Qelv::StuffMode;
using solver::ShelfType;

// Running out of this effort gives no plan, so such a level counts as not won.
constexpr int kEffort = 2000;
constexpr int kLockOrders = 12;

// Where the centre of a moving shelf has all its goods in view, and where the first one starts, in world units.
// Lines move one unit a second.
constexpr float kRowReach = 4, kRowStart = -kCellSize.x;
constexpr float kColumnTop = 6.4f, kColumnBottom = -5.4f, kColumnStart = 9.83f;
constexpr int kShortestRowLoop = 5, kShortestColumnLoop = 9;

// At one unit a second, distances serve as seconds, and the loop's length is its period. Odd lines
// run the opposite way to even ones. On an even row a shelf centred at x = 10 moves left, comes
// within reach at 10 - 4 = 6 seconds and stays for 8. The start may be negative, which WaitAt
// allows for.
solver::Passage PassageOf(const Line& line, int place, int shelves) {
    const bool isOdd = line.index % 2 == 1;
    if (line.isRow) {
        const float x = kRowStart + kCellSize.x * static_cast<float>(place);
        return {kCellSize.x * static_cast<float>(shelves), (isOdd ? -x : x) - kRowReach, 2 * kRowReach};
    }
    const float y = kColumnStart - kCellSize.y * static_cast<float>(place);
    return {kCellSize.y * static_cast<float>(shelves), isOdd ? y - kColumnTop : kColumnBottom - y,
            kColumnTop - kColumnBottom};
}

bool HasBareShelf(const std::vector<int>& goods) {
    for (std::size_t i = 0; i + 3 <= goods.size(); i += 3) {
        if (goods[i] == 0 && goods[i + 1] == 0 && goods[i + 2] == 0) return true;
    }
    return false;
}

// Goods come either from a list for each cell or, without such lists, from shared data: each stack
// gets a copy of `dataShelf`, and the other shelves take consecutive runs of `layerData` in cell
// order. Stacks must not advance `next`, or later shelves would get the wrong goods.
std::map<int, solver::Shelf> ShelvesByCell(const StuffLevelData& level) {
    std::map<int, solver::Shelf> shelves;
    auto next = level.layerData.begin();
    for (int cell = 0; cell < std::ssize(level.board); ++cell) {
        const int code = level.board[cell];
        if (code == CellNone) continue;
        solver::Shelf& shelf = shelves[cell];
        shelf.type = code == CellStack ? ShelfType::Stack : ShelfType::Normal;
        if (code == CellLocked) shelf.locks = level.numberPerShelf < 1 ? 3 : level.numberPerShelf;
        if (!level.itemsInLayerDatas.empty()) {
            shelf.goods = level.itemsInLayerDatas.at(cell);
        } else if (code == CellStack) {
            shelf.goods = level.dataShelf;
        } else {
            shelf.goods.assign(next, next + 3 * level.numberLayer);
            next += 3 * level.numberLayer;
        }
    }
    return shelves;
}

/// Takes the line's shelves off the grid and deals their goods onto moving shelves of one layer.
void SetMoving(const Line& line, std::map<int, solver::Shelf>& standing, solver::Position& position,
               engine::Generator& chance) {
    std::vector<int> goods;
    for (const auto& [cell, shelf] : standing) {
        if (!line.Holds(cell)) continue;
        // A stack's layers are single goods, which can't be cut into the threes that moving
        // shelves are made of.
        if (shelf.type == ShelfType::Stack) engine::Fail("a stack stands on a moving line");
        goods.insert(goods.end(), shelf.goods.begin(), shelf.goods.end());
    }
    // What stays in the map is added as standing shelves later, so the line's goods would
    // otherwise be on the board twice.
    std::erase_if(standing, [&](const auto& entry) { return line.Holds(entry.first); });
    // Deals again only while some shelf would be empty, and keeps the last deal after 1000 tries.
    for (int tries = 0; tries < 1000 && HasBareShelf(goods); ++tries) Shuffle(goods, chance);

    // The depth of the shelves becomes length of the line: three shelves with two layers hold 18
    // slots and give six moving shelves, enough for a row but not for a column.
    const int shelves = static_cast<int>(goods.size()) / 3;
    if (shelves < (line.isRow ? kShortestRowLoop : kShortestColumnLoop)) engine::Fail("a moving line wraps in view");
    for (int place = 0; place < shelves; ++place) {
        const auto first = goods.begin() + 3 * place;
        position.shelves.push_back({ShelfType::Moving, {first, first + 3}, 0, PassageOf(line, place, shelves)});
    }
}

void CheckWholeSets(const solver::Position& position, const StuffLevelData& level) {
    std::map<int, int> counts;
    for (const solver::Shelf& shelf : position.shelves) {
        for (int kind : shelf.goods) ++counts[kind];
    }
    // Empty slots were counted as kind 0 and needn't come in threes.
    counts.erase(0);
    for (const auto& [kind, count] : counts) {
        if (count % 3 != 0) engine::Fail("a kind makes no whole sets");
        if (std::ranges::count(level.layerData, kind) == 0) engine::Fail("a kind would get no picture");
    }
}

// Moving shelves come first and standing ones follow in cell order. Moves and lock targets refer
// to shelves by this order.
solver::Position StartOf(const StuffLevelData& level, engine::Generator& chance) {
    solver::Position position;
    auto standing = ShelvesByCell(level);
    for (const Line& line : Line::Parse(level.movingShelf)) SetMoving(line, standing, position, chance);
    for (const auto& [cell, shelf] : standing) position.shelves.push_back(shelf);
    CheckWholeSets(position, level);
    return position;
}

// Needs at least one locked shelf. The upper end of the range is exclusive.
int DrawLockedShelf(const solver::Board& board, engine::Generator& chance) {
    std::vector<int> locked;
    for (int shelf = 0; shelf < board.Size(); ++shelf) {
        if (!board.Gives(shelf)) locked.push_back(shelf);
    }
    return locked.at(chance.Range(0, static_cast<int>(locked.size())));
}

/// Stops where the draw among the locked shelves goes against the plan.
void Follow(const std::vector<solver::Move>& plan, solver::Board& board, engine::Generator& chance) {
    for (const solver::Move& move : plan) {
        // The draw has to be set before the move, because the clear inside Play uses it up.
        if (move.assumedLockTarget >= 0) board.ForeseeLockTarget(DrawLockedShelf(board, chance));
        // The move has been played by now, with the drawn shelf as target, so the board is a valid
        // start for a new plan.
        if (board.Play(move.from, move.fromSlot, move.to).assumedLockTarget != move.assumedLockTarget) return;
    }
}

// Tries a fixed number of seeds, not all orders, and a single play without a win fails the level.
// The seeds are the play numbers, so results repeat. With at most one locked cell there is nothing
// to draw between, and one play is enough.
std::optional<float> PlayInEveryLockOrder(const StuffLevelData& level) {
    float slowest = 0;
    const int plays = std::ranges::count(level.board, CellLocked) > 1 ? kLockOrders : 1;
    for (int play = 0; play < plays; ++play) {
        engine::Generator chance(play);
        const auto seconds = Play(level, chance);
        if (!seconds) return std::nullopt;
        slowest = std::max(slowest, *seconds);
    }
    return slowest;
}

}  // namespace

// Reseeds the shared random source, so later draws from it depend on this seed too.
StuffLevelData DealFromSeed(const StuffLevelMakerData& row, const std::string& layout, int seed) {
    engine::Random::Seed(seed);
    return LevelDealer(row).Deal(layout);
}

bool StartsDead(const StuffLevelData& level, engine::Generator& chance) {
    return std::ranges::none_of(StartOf(level, chance).shelves, [](const solver::Shelf& shelf) {
        if (shelf.type != ShelfType::Normal || shelf.locks > 0) return false;
        auto front = shelf.goods.end();
        // Steps back over empty layers at the front, as the solver drops them. For 1, 2, 3, 4, 0,
        // 5, 0, 0, 0 the layer that counts is 4, 0, 5, which has room.
        while (front != shelf.goods.begin() && std::all_of(front - 3, front, [](int kind) { return kind == 0; })) {
            front -= 3;
        }
        return front == shelf.goods.begin() || std::find(front - 3, front, 0) != front;
    });
}

std::optional<float> Play(const StuffLevelData& level, engine::Generator& chance) {
    const solver::Options player{.secondsPerMove = level.isCustomHardLevel ? kSecondsPerMoveWhenHard : kSecondsPerMove,
                                 .effort = kEffort};
    solver::Position position = StartOf(level, chance);
    // A plan is cut short only at a clear, so each new round has three goods fewer and the loop
    // ends.
    while (const auto plan = solver::Solve(position, player)) {
        // Rebuilt each round, since the position has changed, and declared before the board that
        // points to it.
        const solver::Setup setup(position);
        solver::Board board(setup, position, player.secondsPerMove);
        Follow(*plan, board, chance);
        if (board.IsWon()) return board.Time();
        position = board.ToPosition();
    }
    return std::nullopt;
}

template <class Work>
void Trial::Add(Work play) {
    // Counted before the play, so a deal that throws is also among the losses: 10 deals with 7
    // wins and 1 broken have 3 losses.
    ++deals;
    try {
        if (const std::optional<float> seconds = play()) wins.push_back(*seconds);
    } catch (const std::exception&) {
        ++broken;
    }
}

void Trial::AddDeal(const StuffLevelMakerData& row, const std::string& layout, int seed) {
    Add([&] { return Play(DealFromSeed(row, layout, seed), engine::Random::Source()); });
}

void Trial::AddLevel(const StuffLevelData& level) {
    Add([&] { return PlayInEveryLockOrder(level); });
}

void Trial::AddDailyDeal(const StuffLevelMakerData& row, const std::string& layout, int month) {
    // Row 15 in month 3 gets seed 315. Months keep separate seeds as long as row indices span less
    // than 100.
    Add([&] { return PlayInEveryLockOrder(DealFromSeed(row, layout, row.index + 100 * month)); });
}

// The share won changes only at a win, so the wins rounded up are the only clocks to try. With 4
// deals, wins at 10.2, 20 and 30.5 and a share of 0.6, the clocks 11, 20 and 31 win 0.25, 0.5 and
// 0.75, and 20 is nearest. A tie goes to the shorter clock.
std::optional<int> Trial::NearestClock(float share) const {
    std::optional<int> nearest;
    // More than two shares can differ by, so the first win is always accepted.
    float distance = 2;
    for (float win : wins) {
        const int clock = static_cast<int>(std::ceil(win));
        const float shareWon = static_cast<float>(WinsWithin(clock)) / static_cast<float>(deals);
        if (std::abs(shareWon - share) < distance || (std::abs(shareWon - share) == distance && clock < *nearest)) {
            distance = std::abs(shareWon - share);
            nearest = clock;
        }
    }
    return nearest;
}

int Trial::WinsWithin(int seconds) const {
    return static_cast<int>(std::ranges::count_if(wins, [&](float win) { return win <= static_cast<float>(seconds); }));
}

float Trial::Slowest() const {
    return wins.empty() ? 0 : std::ranges::max(wins);
}

float Trial::SlowestWithin(int seconds) const {
    float slowest = 0;
    for (float win : wins) {
        if (win <= static_cast<float>(seconds)) slowest = std::max(slowest, win);
    }
    return slowest;
}

std::optional<float> Trial::TimeToWin(float share) const {
    // Broken and lost deals count in the total. For 0.75 of 10 deals it takes 8 wins, and the
    // eighth shortest is the answer; with only 7 there is none.
    const auto needed = static_cast<std::size_t>(std::ceil(share * static_cast<float>(deals)));
    if (needed == 0 || needed > wins.size()) return std::nullopt;
    std::vector<float> sorted = wins;
    // Puts just the needed element in its sorted place, on a copy because the wins keep their
    // order.
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(needed - 1));
    return sorted[needed - 1];
}

int DaysInMonth(int month) {
    // A fixed leap year keeps the answer independent of the current date.
    return engine::DateTime::DaysInMonth(2024, month);
}

}  // namespace levels
