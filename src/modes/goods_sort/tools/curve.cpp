#include "curve.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

namespace levels {
namespace {

// Each new kind of shelf comes early enough to keep the first half hour from growing flat.
constexpr int kFirstLock = 13;
constexpr int kFirstStack = 17;
constexpr int kFirstMovingRow = 21;
constexpr int kFirstTwoRows = 60;
constexpr int kFirstColumn = 70;

/// Kinds and shelves of levels 2 to 10.
constexpr std::pair<int, int> kOpening[] = {{6, 7},   {8, 8},  {9, 7},   {11, 9}, {12, 8},
                                            {13, 10}, {14, 9}, {15, 11}, {18, 12}};

/// Every tenth level at first, and later every fifth.
bool IsHard(int level) {
    return level >= 20 && level % (level > 40 ? 5 : 10) == 0;
}

/// A level that brings something new has nothing else in it.
bool IsLesson(int level) {
    return level == kFirstLock || level == kFirstStack || level == kFirstMovingRow;
}

/// From -1 to 1, in a cycle that doesn't keep step with the hard levels.
int Sway(int level) {
    constexpr int kSways[] = {0, 1, -1, 1, 0, -1, 0};
    return kSways[level % 7];
}

int LocksFor(int level) {
    if (level < kFirstLock) return 0;
    if (IsHard(level)) return level < 50 ? 2 : 3;
    if (level % 3 == 1 || level % 10 == 8) return level > 35 && level % 2 == 0 ? 2 : 1;
    return 0;
}

int StacksFor(int level) {
    if (level < kFirstStack) return 0;
    if (IsHard(level)) return level < 50 ? 2 : level % 10 == 5 ? 3 : 2;
    if (level % 10 == 4 || level % 10 == 9) return level < 30 ? 1 : level > 60 && level % 20 == 4 ? 4 : 3;
    return level % 10 == 8 || level % 20 == 3 ? 2 : 0;
}

std::string MovingLinesFor(int level) {
    if (level < kFirstMovingRow) return "";
    if (level == kFirstMovingRow) return "R_3";
    if (level >= kFirstColumn && level % 20 == 10) return "C_2";
    if (level >= kFirstTwoRows && level % 20 == 0) return "R_2_5";
    if (IsHard(level)) return level % 10 == 5 && level > 50 ? "R_4" : "";
    if (level % 10 == 2) return "R_3";
    return level % 10 == 7 ? (level % 20 == 7 ? "R_2" : "R_4") : "";
}

}  // namespace

int Wish::Clock(int kindsDealt, float solverSeconds) const {
    const float seconds = std::max(secondsPerKind * static_cast<float>(kindsDealt) + 20, 1.25f * solverSeconds);
    return 10 * static_cast<int>(std::ceil(seconds / 10));
}

int ClockForRow(float secondsToWinShare) {
    return 5 * static_cast<int>(std::ceil(secondsToWinShare / 5));
}

int ClockForLevel(int level, bool isHard, float slowestSeconds) {
    if (isHard) return static_cast<int>(std::ceil(slowestSeconds / 0.9f));
    const float seconds = level <= 10 ? 1.3f * slowestSeconds + 10 : 1.15f * slowestSeconds;
    return 5 * static_cast<int>(std::ceil(seconds / 5));
}

Wish WishForLevel(int level) {
    if (level <= 10) {
        const auto [kinds, shelves] = kOpening[level - 2];
        return {.kinds = kinds, .shelves = shelves};
    }
    const float progress = std::sqrt(std::min(1.0f, static_cast<float>(level - 10) / 80));
    const bool isEasy = IsLesson(level) || IsHard(level - 1);
    const float size = IsHard(level) ? 1.2f : isEasy ? 0.72f : 1;
    Wish wish{.kinds = static_cast<int>((14 + 22 * progress) * size) + Sway(level),
              .shelves = static_cast<int>(9.5f + 4.5f * progress) + (IsHard(level) ? 2
                                                                     : isEasy      ? -2
                                                                                   : Sway(level + 3)),
              .isHard = IsHard(level)};
    if (!isEasy || level == kFirstLock) wish.locks = LocksFor(level);
    if (!isEasy) wish.stacks = StacksFor(level);
    if (level == kFirstStack) wish.stacks = kUsualStacks;
    if (!isEasy || level == kFirstMovingRow) wish.movingLines = MovingLinesFor(level);
    if (!wish.movingLines.empty()) wish.locks = std::max(0, wish.locks - 2);
    wish.shelves = std::clamp(wish.shelves, kFewestShelves + wish.locks, kMostShelves);
    return wish;
}

Wish WishForDay(int day) {
    // Nothing moves, because a moving line is shuffled again by the board and the deal could not be proved.
    return {.kinds = 18 + day / 2 + Sway(day),
            .shelves = 11 + day / 9 + Sway(day + 3),
            .locks = day % 3 == 0 ? 1 + day / 20 : 0,
            .stacks = day % 4 == 0 ? kUsualStacks : 0,
            .secondsPerKind = 11};
}

}  // namespace levels
