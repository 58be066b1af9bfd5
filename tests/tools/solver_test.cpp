/*
 * Runs Solve on small hand-made layouts and compares the length of its plan, or its failure, with
 * the expected count. The helpers each build one kind of shelf from a list of goods. The last test
 * plays its move on a Board directly and reads the clock.
 */
#include "solver/solver.h"

#include <gmock/gmock.h>

#include "solver/board.h"

namespace solver {
namespace {

Shelf Open(std::vector<int> goods) {
    return {ShelfType::Normal, std::move(goods)};
}
Shelf Locked(int locks, std::vector<int> goods) {
    return {ShelfType::Normal, std::move(goods), locks};
}
Shelf Moving(std::vector<int> goods, Passage passage = {}) {
    return {ShelfType::Moving, std::move(goods), 0, passage};
}
Shelf Stack(std::vector<int> goods) {
    return {ShelfType::Stack, std::move(goods)};
}

// Goods are listed from back to front, with 0 for an empty place. In the first case the loose 1
// completes the front 1, 1, 0; the 2, 2, 2 behind it then comes forward and costs a second move.
TEST(Solver, KeepsToTheRules) {
    constexpr int kNoWin = -1;
    const struct {
        const char* name;
        std::vector<Shelf> shelves;
        int moves;
    } cases[] = {
        {"a set that came forward needs a tap", {Open({2, 2, 2, 1, 1, 0}), Open({0, 1, 0})}, 2},
        {"an empty layer is skipped", {Open({1, 0, 0, 0, 0, 0}), Open({1, 1, 0})}, 1},
        {"goods may stay on a stack", {Open({1, 1, 0}), Stack({2, 2, 2, 1})}, 1},
        {"a stack gives only its front good", {Open({1, 1, 0}), Stack({1, 2}), Stack({2, 2})}, kNoWin},
        {"a moving shelf takes nothing", {Moving({1, 1, 0}), Open({1, 0, 0})}, 2},
        {"a set on a moving shelf is carried off", {Moving({1, 1, 1}), Open({})}, 3},
        {"a clear opens a lock", {Open({1, 1, 0}), Open({1, 2, 0}), Locked(1, {2, 2, 0})}, 2},
        {"too few clears for the lock", {Open({1, 1, 0}), Open({1, 2, 0}), Locked(2, {2, 2, 0})}, kNoWin},
        {"no room", {Open({1, 1, 2}), Open({2, 2, 1})}, kNoWin},
        {"a few odd goods are cleared for the player", {Open({1, 1, 0}), Open({1, 2, 2})}, 1},
    };
    for (const auto& [name, shelves, moves] : cases) {
        const auto plan = Solve({shelves});
        EXPECT_EQ(plan ? std::ssize(*plan) : kNoWin, moves) << name;
    }
}

// Shelves 2 and 3 both wait for one clear. Without a target the plan reports shelf 2, the first of
// them; with lockTarget 3 nothing is assumed, which reads as -1.
TEST(Solver, TellsWhichLockItAssumed) {
    Position position{{Open({1, 1, 0}), Open({1, 2, 0}), Locked(1, {3, 3, 3}), Locked(1, {2, 2, 0})}};
    EXPECT_EQ(Solve(position).value().front().assumedLockTarget, 2);
    position.lockTarget = 3;
    EXPECT_EQ(Solve(position).value().front().assumedLockTarget, -1);
}

// The passage from -12 to -4 is over before time 0, so the next one starts at -12 + 30 = 18. The 2
// given to the board makes that 20.
TEST(Solver, WaitsForAMovingShelfToComeRound) {
    const Position position{{Open({1, 1, 0}), Moving({1, 0, 0}, {.period = 30, .start = -12, .length = 8})}};
    const solver::Setup setup(position);
    Board board(setup, position, 2);
    board.Play(1, 0, 0);
    EXPECT_TRUE(board.IsWon());
    EXPECT_FLOAT_EQ(board.Time(), 20);
}

}  // namespace
}  // namespace solver
