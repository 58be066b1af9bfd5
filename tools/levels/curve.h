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
    float secondsPerKind = 8;

    /// A round time for this many kinds, and enough for a player who is well slower than the solver.
    int Clock(int kindsDealt, float solverSeconds) const;
};

/// The pictures that every player has from the start.
inline constexpr int kMostKinds = 48;

/// The difficulty curve of the main game, from level 2 to 110.
Wish WishForLevel(int level);
/// The daily levels grow through the month.
Wish WishForDay(int day);

}  // namespace levels
