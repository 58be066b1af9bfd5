/*
 * Replays the game's rules on compact boards. Setup turns the caller's kinds into bytes and keeps
 * the dealt layers, while a Board holds only its front layers, how many dealt layers still lie
 * behind them, the locks and the clock. Boards point to their Setup, so it must outlive them and
 * their copies. Play is the one public way to advance a board: a completed set leads through Clear
 * to the next layer, then the locks, then the win test. ToPosition turns the result back into
 * plain data that can start a new Setup.
 */
#include "solver/board.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace solver {
namespace {

constexpr Layer kEmptyLayer{};
/// Up to this many goods that can't make a set are cleared for the player.
constexpr int kMostOddGoods = 5;

int SlotsOf(ShelfType type) {
    return type == ShelfType::Stack ? 1 : 3;
}

// A name's index in the list is its kind. The list starts with 0, so an empty slot stays kind 0:
// goods 7, 0, 7, 12 become 1, 0, 1, 2.
Kind Intern(std::vector<int>& names, int name) {
    const auto kind = std::ranges::find(names, name) - names.begin();
    if (kind > 255) throw std::invalid_argument("too many kinds of goods to solve");
    if (kind == std::ssize(names)) names.push_back(name);
    return static_cast<Kind>(kind);
}

// Gives 3, one past the last slot, when the layer has no such kind.
int SlotOf(const Layer& layer, Kind kind) {
    return static_cast<int>(std::ranges::find(layer, kind) - layer.begin());
}

std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 31)) * 0x9e3779b97f4a7c15;
    return value ^ (value >> 29);
}

}  // namespace

float Passage::WaitAt(float time) const {
    if (period <= 0) return 0;
    // Rounding down also handles times before the start. With period 10, start 4 and length 3,
    // time 2 gives 8 seconds since the last start, so the wait is 2.
    const float sinceStart = time - start - std::floor((time - start) / period) * period;
    return sinceStart <= length ? 0 : period - sinceStart;
}

Setup::Setup(const Position& position) {
    if (position.shelves.size() > kMaxShelves) throw std::invalid_argument("too many shelves to solve");
    for (const Shelf& shelf : position.shelves) {
        Place& place = places.emplace_back(Place{shelf.type, shelf.passage, {}});
        const int slots = SlotsOf(shelf.type);
        // A stack's single good lands in slot 0 and the other two slots stay 0, so stacks share
        // the layer type of the wide shelves.
        for (int first = 0; first + slots <= std::ssize(shelf.goods); first += slots) {
            Layer layer{};
            for (int slot = 0; slot < slots; ++slot) layer[slot] = Intern(kindNames, shelf.goods[first + slot]);
            if (layer != kEmptyLayer) place.layers.push_back(layer);
        }
    }
}

Board::Board(const Setup& setup, const Position& position, float secondsPerMove)
    : m_Setup(&setup), m_LockTarget(position.lockTarget), m_Time(position.time), m_SecondsPerMove(secondsPerMove) {
    for (int shelf = 0; shelf < Size(); ++shelf) {
        const auto& layers = setup.places[shelf].layers;
        m_Shelves[shelf].behind = static_cast<std::uint8_t>(layers.size());
        m_Shelves[shelf].locks = static_cast<std::uint8_t>(std::clamp(position.shelves[shelf].locks, 0, 255));
        for (const Layer& layer : layers) m_GoodsLeft += 3 - static_cast<int>(std::ranges::count(layer, 0));
        BringForward(shelf);
    }
    // A target that is out of range or already open counts as not drawn yet.
    if (m_LockTarget < 0 || m_LockTarget >= Size() || Gives(m_LockTarget)) m_LockTarget = -1;
    m_IsWon = OnlyStacksHoldGoods();
}

int Board::TotalRoom() const {
    int room = 0;
    for (int shelf = 0; shelf < Size(); ++shelf) room += Room(shelf);
    return room;
}

// Smallest, largest and sum fix the three kinds whatever their order: 5, 0, 2 and 2, 5, 0 both
// give 0, 5 and 7. The time is left out, so the same board reached later has the same hash.
std::uint64_t Board::Hash() const {
    std::uint64_t hash = Mix(m_LockTarget + 2);
    for (int shelf = 0; shelf < Size(); ++shelf) {
        const auto& [front, behind, locks] = m_Shelves[shelf];
        const std::uint64_t least = std::min({front[0], front[1], front[2]});
        const std::uint64_t most = std::max({front[0], front[1], front[2]});
        const std::uint64_t sum = front[0] + front[1] + front[2];
        hash = Mix(hash + (sum << 32 | least << 24 | most << 16 | behind << 8 | locks) + 1);
    }
    return hash;
}

// Doesn't check that the source gives; a full target makes `at` throw. The wait is read before the
// clock moves on.
Move Board::Play(int from, int fromSlot, int to) {
    const Kind kind = Front(from)[fromSlot];
    Move move{from, fromSlot, to, fromSlot, m_Setup->kindNames[kind]};
    m_Time += WaitFor(from) + m_SecondsPerMove;
    if (from != to) {
        move.toSlot = SlotOf(Front(to), 0);
        m_Shelves[to].front.at(move.toSlot) = kind;
        m_Shelves[from].front[fromSlot] = 0;
        if (Front(from) == kEmptyLayer) BringForward(from);
    }
    if (Count(to, kind) == 3) {
        Clear(to, move);
    } else {
        // The two shelves just touched are tested first, which mostly spares the walk over the
        // whole board.
        m_IsLost = Room(to) == 0 && Room(from) == 0 && TotalRoom() == 0;
    }
    return move;
}

void Board::BringForward(int shelf) {
    ShelfState& state = m_Shelves[shelf];
    // Overwrites the front, so it may only be called once that layer is emptied or cleared.
    state.front = state.behind > 0 ? m_Setup->places[shelf].layers[--state.behind] : kEmptyLayer;
}

void Board::Clear(int shelf, Move& move) {
    move.clears = true;
    m_GoodsLeft -= 3;
    BringForward(shelf);
    RemoveLock(move);
    m_IsWon = OnlyStacksHoldGoods() || OnlyOddGoodsAreLeft();
}

// Without a target, takes the foreseen shelf if it is still locked, otherwise the first locked
// one, and notes the choice in the move. A shelf with 3 locks takes three clears, and the next
// clear chooses again.
void Board::RemoveLock(Move& move) {
    if (m_LockTarget < 0) {
        if (m_NextLockTarget >= 0 && !Gives(m_NextLockTarget)) m_LockTarget = m_NextLockTarget;
        for (int shelf = 0; shelf < Size() && m_LockTarget < 0; ++shelf) {
            if (!Gives(shelf)) m_LockTarget = shelf;
        }
        move.assumedLockTarget = m_LockTarget;
    }
    if (m_LockTarget >= 0 && --m_Shelves[m_LockTarget].locks == 0) m_LockTarget = -1;
}

bool Board::OnlyStacksHoldGoods() const {
    for (int shelf = 0; shelf < Size(); ++shelf) {
        if (Type(shelf) != ShelfType::Stack && Front(shelf) != kEmptyLayer) return false;
    }
    return true;
}

bool Board::OnlyOddGoodsAreLeft() const {
    if (m_GoodsLeft > kMostOddGoods) return false;
    std::array<std::uint8_t, 256> counts{};
    for (int shelf = 0; shelf < Size(); ++shelf) {
        for (Kind kind : Front(shelf)) ++counts[kind];
        for (int layer = 0; layer < LayersBehind(shelf); ++layer) {
            for (Kind kind : m_Setup->places[shelf].layers[layer]) ++counts[kind];
        }
    }
    // Kind 0 is skipped because it counts empty slots. Five goods split 2, 2, 1 win; split 3, 2
    // they don't.
    return std::all_of(counts.begin() + 1, counts.end(), [](int count) { return count < 3; });
}

Position Board::ToPosition() const {
    Position position{{}, m_LockTarget, m_Time};
    for (int index = 0; index < Size(); ++index) {
        const Setup::Place& place = m_Setup->places[index];
        Shelf& shelf = position.shelves.emplace_back(Shelf{place.type, {}, m_Shelves[index].locks, place.passage});
        // The front goes last, as goods run from back to front. An empty front is written as
        // zeros, which Setup drops again.
        for (int depth = 0; depth <= LayersBehind(index); ++depth) {
            const Layer& layer = depth < LayersBehind(index) ? place.layers[depth] : Front(index);
            for (int slot = 0; slot < SlotsOf(place.type); ++slot)
                shelf.goods.push_back(m_Setup->kindNames[layer[slot]]);
        }
    }
    return position;
}

}  // namespace solver
