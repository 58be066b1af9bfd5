#pragma once

#include <string>

namespace levels {

/// What a level should be like. The tools come as close to it as a winnable level can.
struct Wish {
    int kinds = 0;
    /// Open and locked together.
    int shelves = 0;
    int locks = 0;
    int stacks = 0;
    std::string movingLines;
    bool isHard = false;
    /// Only for the daily levels, whose goods are hidden: they give time to turn them over.
    float secondsPerKind = 8;

    /// A round time for this many kinds, and enough for a player who is well slower than the solver.
    int Clock(int kindsDealt, float solverSeconds) const;
};

// Of the deals of a row that a person plays with no helper, in its time: how many an ordinary row gives, and the
// band of a hard one, whose slowest win uses nearly all the clock.
inline constexpr float kLeastWins = 0.9f;
inline constexpr float kLeastWinsWhenHard = 0.55f;
inline constexpr float kMostWinsWhenHard = 0.75f;
inline constexpr float kLeastClockUsedWhenHard = 0.85f;

/// The share of a row's deals that its clock is set to let a person win.
inline constexpr float kShareToWin = 0.96f;
inline constexpr float kShareToWinWhenHard = 0.65f;

/// A clock for an ordinary row, given the seconds in which a person wins its share of the deals.
int ClockForRow(float secondsToWinShare);
/// A clock for an authored level, given a person's slowest win of it. The first few leave time to look around.
int ClockForLevel(int level, bool isHard, float slowestSeconds);

/// The pictures that every player has from the start.
inline constexpr int kMostKinds = 48;

/// The difficulty curve of the main game, from level 2 to 110.
Wish WishForLevel(int level);
/// The daily levels grow through the month.
Wish WishForDay(int day);

}  // namespace levels
