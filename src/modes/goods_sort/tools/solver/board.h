#pragma once

#include <array>
#include <cstdint>

#include "solver/solver.h"

namespace solver {

using Kind = std::uint8_t;
using Layer = std::array<Kind, 3>;

inline constexpr int kMaxShelves = 64;

/// What never changes during a search: the shelves' types and the layers as they were dealt.
struct Setup {
    explicit Setup(const Position& position);

    struct Place {
        ShelfType type;
        Passage passage;
        /// Back to front, without the empty ones, which the game drops as they come forward.
        std::vector<Layer> layers;
    };
    std::vector<Place> places;
    /// The caller's number for each of our kinds.
    std::vector<int> kindNames{0};
};

/// The rules of the game on a small value that is cheap to copy.
class Board {
public:
    Board(const Setup& setup, const Position& position, float secondsPerMove);

    int Size() const { return static_cast<int>(m_Setup->places.size()); }
    ShelfType Type(int shelf) const { return m_Setup->places[shelf].type; }
    const Layer& Front(int shelf) const { return m_Shelves[shelf].front; }
    int LayersBehind(int shelf) const { return m_Shelves[shelf].behind; }
    bool Gives(int shelf) const { return m_Shelves[shelf].locks == 0; }
    bool Takes(int shelf) const { return Gives(shelf) && Type(shelf) == ShelfType::Normal; }
    int Count(int shelf, Kind kind) const {
        const Layer& front = Front(shelf);
        return (front[0] == kind) + (front[1] == kind) + (front[2] == kind);
    }
    int Room(int shelf) const { return Takes(shelf) ? Count(shelf, 0) : 0; }
    int TotalRoom() const;
    float WaitFor(int shelf) const { return m_Setup->places[shelf].passage.WaitAt(m_Time); }

    int GoodsLeft() const { return m_GoodsLeft; }
    float Time() const { return m_Time; }
    bool IsWon() const { return m_IsWon; }
    /// A drop has left no room anywhere, which ends the level.
    bool IsLost() const { return m_IsLost; }
    /// Equal for boards that differ only in the order of a layer's slots.
    std::uint64_t Hash() const;

    /// Drags a good to a shelf that has room for it, or taps it where it stands.
    Move Play(int from, int fromSlot, int to);
    /// Plays as if the next draw among the locked shelves fell on this one.
    void ForeseeLockTarget(int shelf) { m_NextLockTarget = shelf; }
    Position ToPosition() const;

private:
    struct ShelfState {
        Layer front{};
        std::uint8_t behind = 0;
        std::uint8_t locks = 0;
    };

    void BringForward(int shelf);
    void Clear(int shelf, Move& move);
    void RemoveLock(Move& move);
    bool OnlyStacksHoldGoods() const;
    bool OnlyOddGoodsAreLeft() const;

    const Setup* m_Setup;
    std::array<ShelfState, kMaxShelves> m_Shelves{};
    int m_LockTarget;
    int m_NextLockTarget = -1;
    int m_GoodsLeft = 0;
    float m_Time;
    float m_SecondsPerMove;
    bool m_IsWon = false;
    bool m_IsLost = false;
};

}  // namespace solver
