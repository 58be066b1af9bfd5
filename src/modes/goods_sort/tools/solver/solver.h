#pragma once

#include <optional>
#include <vector>

/// Plays goods sort on plain data, with no helper and with every layer in sight. It knows nothing of the game's code.
namespace solver {

enum class ShelfType {
    /// Three slots a layer; gives and takes goods unless it is locked.
    Normal,
    /// Three slots a layer; only gives.
    Moving,
    /// One slot a layer; only gives, and needn't be emptied for the win.
    Stack,
};

/// When a moving shelf is within reach: for `length` seconds from `start`, and again every `period`.
struct Passage {
    /// 0 for a shelf that is always within reach.
    float period = 0;
    float start = 0;
    float length = 0;

    /// How long one has to wait for it at this time.
    float WaitAt(float time) const;
};

struct Shelf {
    ShelfType type = ShelfType::Normal;
    /// Kinds, layer after layer with the back layer first; 0 is an empty slot. Whole layers only, and at most 255
    /// different kinds on a board.
    std::vector<int> goods;
    int locks = 0;
    Passage passage;
};

/// A board at rest. Leave out shelves that are sold out or still to be bought.
struct Position {
    /// At most 64.
    std::vector<Shelf> shelves;
    /// The locked shelf that clears are opening, or -1 while that is still to be drawn.
    int lockTarget = -1;
    /// Seconds played, on the clock of the passages.
    float time = 0;
};

/// One drag of a good on a front layer. Shelves are counted as in the position. When `from` equals `to` it is a tap,
/// which clears three alike that came forward together.
struct Move {
    int from = 0;
    int fromSlot = 0;
    int to = 0;
    int toSlot = 0;
    int kind = 0;
    /// The drop completes three alike: let the clear finish before the next move.
    bool clears = false;
    /// The game draws which locked shelf to open next, and the plan had to guess. When this move's clear starts on
    /// another shelf than this one, plan again. -1 when nothing is drawn.
    int assumedLockTarget = -1;
};

struct Options {
    float secondsPerMove = 2;
    /// Positions to look into before giving up. An ordinary level takes about a hundred.
    int effort = 20000;
};

/// A short way to the win, or none when none was found. The same position always gives the same moves.
std::optional<std::vector<Move>> Solve(const Position& position, const Options& options = {});

}  // namespace solver
