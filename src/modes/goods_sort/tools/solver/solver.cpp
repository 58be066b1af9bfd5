// A best-first search whose steps are whole intentions ("gather this kind on that shelf", "uncover this shelf") and
// not single drags. With a free slot to shuffle through, it hardly matters where a good stands, so single drags would
// mostly visit boards that are the same in all but looks.

#include "solver/solver.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <unordered_map>

#include "solver/board.h"

namespace solver {
namespace {

/// With no more room than this, it matters which shelf a clear uncovers, so all are tried.
constexpr int kTightRoom = 3;
constexpr float kWinBonus = 1000;

/// Gathers `kind` on `shelf`; with kind 0, moves the shelf's front layer away.
struct Step {
    Kind kind = 0;
    int shelf = 0;
};

/// Carries out steps on a board, and notes the drags when it has somewhere to note them.
class Hand {
public:
    explicit Hand(Board& board, std::vector<Move>* moves = nullptr) : m_Board(board), m_Moves(moves) {}

    bool Do(Step step) { return step.kind ? Gather(step.kind, step.shelf) : Uncover(step.shelf); }

private:
    bool Gather(Kind kind, int target) {
        if (m_Board.Count(target, kind) == 3) return Drag(target, 0, target);
        while (!m_Board.IsWon()) {
            if (m_Board.Room(target) == 0) {
                if (!PutAside(target, kind)) return false;
                continue;
            }
            const bool isLast = m_Board.Count(target, kind) == 2;
            if (!Fetch(kind, target)) return false;
            if (isLast) break;
        }
        return true;
    }

    bool Uncover(int shelf) {
        for (int goods = 3 - m_Board.Count(shelf, 0); goods > 0 && !m_Board.IsWon(); --goods) {
            if (!PutAside(shelf, 0)) return false;
        }
        return true;
    }

    /// Takes from standing shelves first, because that makes room, and then from whichever passes soonest.
    bool Fetch(Kind kind, int target) {
        int source = -1;
        float leastCost = 0;
        for (int shelf = 0; shelf < m_Board.Size(); ++shelf) {
            if (shelf == target || !m_Board.Gives(shelf) || m_Board.Count(shelf, kind) == 0) continue;
            const float cost = m_Board.Takes(shelf) ? 0 : 1 + m_Board.WaitFor(shelf);
            if (source < 0 || cost < leastCost) source = shelf, leastCost = cost;
        }
        if (source < 0) return false;
        const Layer& front = m_Board.Front(source);
        return Drag(source, static_cast<int>(std::ranges::find(front, kind) - front.begin()), target);
    }

    /// Moves one good that isn't of the kind `kept` to where it is least in the way.
    bool PutAside(int from, Kind kept) {
        int bestSlot = -1, bestShelf = -1, bestFit = 0;
        for (int to = 0; to < m_Board.Size(); ++to) {
            if (to == from || m_Board.Room(to) == 0) continue;
            for (int slot = 0; slot < 3; ++slot) {
                const Kind kind = m_Board.Front(from)[slot];
                if (kind == 0 || kind == kept) continue;
                const int fit = Fit(kind, to);
                if (fit > bestFit) bestSlot = slot, bestShelf = to, bestFit = fit;
            }
        }
        return bestShelf >= 0 && Drag(from, bestSlot, bestShelf);
    }

    /// Best beside its own kind, then on a shelf that hides nothing, then on one that is far from being uncovered.
    int Fit(Kind kind, int shelf) const {
        return 10 * m_Board.Count(shelf, kind) + (m_Board.LayersBehind(shelf) == 0 ? 4 : 0) + 4 - m_Board.Room(shelf);
    }

    bool Drag(int from, int slot, int to) {
        const Move move = m_Board.Play(from, slot, to);
        if (m_Moves) m_Moves->push_back(move);
        return !m_Board.IsLost();
    }

    Board& m_Board;
    std::vector<Move>* m_Moves;
};

std::array<std::uint8_t, 256> CountWithinReach(const Board& board) {
    std::array<std::uint8_t, 256> counts{};
    for (int shelf = 0; shelf < board.Size(); ++shelf) {
        if (!board.Gives(shelf)) continue;
        for (Kind kind : board.Front(shelf)) ++counts[kind];
    }
    return counts;
}

std::vector<Step> StepsFrom(const Board& board, int kinds) {
    std::vector<Step> steps;
    const auto counts = CountWithinReach(board);
    const bool isTight = board.TotalRoom() <= kTightRoom;
    for (int number = 1; number <= kinds; ++number) {
        const auto kind = static_cast<Kind>(number);
        if (counts[kind] < 3) continue;
        int roomiest = -1;
        for (int shelf = 0; shelf < board.Size(); ++shelf) {
            if (!board.Takes(shelf)) continue;
            if (isTight || board.Count(shelf, kind) > 0) {
                steps.push_back({kind, shelf});
            } else if (roomiest < 0 || board.Room(shelf) > board.Room(roomiest)) {
                roomiest = shelf;
            }
        }
        if (roomiest >= 0) steps.push_back({kind, roomiest});
    }
    for (int shelf = 0; shelf < board.Size(); ++shelf) {
        if (board.Gives(shelf) && board.LayersBehind(shelf) > 0) steps.push_back({0, shelf});
    }
    return steps;
}

/// Drags still to make. It guesses high on purpose, which makes the search dive instead of spreading.
float MovesToGo(const Board& board) {
    float moves = 1.9f * static_cast<float>(board.GoodsLeft());
    int room = 0;
    for (int shelf = 0; shelf < board.Size(); ++shelf) {
        moves += (board.Type(shelf) == ShelfType::Stack ? 1.2f : 2.2f) * static_cast<float>(board.LayersBehind(shelf));
        room += board.Room(shelf);
        const Layer& front = board.Front(shelf);
        const bool hasPair = (front[0] && board.Count(shelf, front[0]) > 1) || (front[1] && front[1] == front[2]);
        if (hasPair && board.Takes(shelf)) moves -= 0.7f;
    }
    return moves + 1.5f * static_cast<float>(std::max(0, 4 - room));
}

class Search {
public:
    Search(const Position& position, const Options& options) : m_Setup(position), m_Options(options) {
        m_Visits.push_back({Board(m_Setup, position, options.secondsPerMove), -1, {}});
    }

    std::optional<std::vector<Move>> Run() {
        while (!m_Visits.back().board.IsWon()) {
            Expand();
            if (m_Open.empty() || std::ssize(m_Visits) > m_Options.effort) return std::nullopt;
            VisitBest();
        }
        return MovesToLastVisit();
    }

private:
    struct Visit {
        Board board;
        int parent;
        Step step;
    };
    struct Arrival {
        float time;
        std::size_t visits;
    };
    /// Most are never visited, so they keep the step and not the board.
    struct Candidate {
        float cost;
        int order;
        int parent;
        Step step;

        bool operator<(const Candidate& other) const {
            return cost != other.cost ? cost > other.cost : order < other.order;
        }
    };

    void Expand() {
        const Board& board = m_Visits.back().board;
        for (Step step : StepsFrom(board, static_cast<int>(m_Setup.kindNames.size()) - 1)) {
            Board next = board;
            if (!Hand(next).Do(step) || !IsNewOrQuicker(next)) continue;
            m_Open.push({Cost(next), static_cast<int>(m_Seen.size()), static_cast<int>(m_Visits.size()) - 1, step});
        }
    }

    /// Only the latest board's successors may be bettered: going back over older ones would cost more than it saves.
    bool IsNewOrQuicker(const Board& board) {
        const auto [seen, isNew] = m_Seen.try_emplace(board.Hash(), Arrival{board.Time(), m_Visits.size()});
        Arrival& arrival = seen->second;
        if (!isNew && (arrival.visits != m_Visits.size() || arrival.time <= board.Time())) return false;
        arrival.time = board.Time();
        return true;
    }

    /// Time spent counts for less than the way still to go, or the search would try everything else before it waited
    /// once. Wins come before all else, the quickest first.
    float Cost(const Board& board) const {
        const float spent = 0.6f * board.Time() / m_Options.secondsPerMove;
        return spent + (board.IsWon() ? -kWinBonus : MovesToGo(board));
    }

    void VisitBest() {
        const Candidate best = m_Open.top();
        m_Open.pop();
        m_Visits.push_back({m_Visits[best.parent].board, best.parent, best.step});
        Hand(m_Visits.back().board).Do(best.step);
    }

    std::vector<Move> MovesToLastVisit() const {
        std::vector<Step> steps;
        for (const Visit* visit = &m_Visits.back(); visit->parent >= 0; visit = &m_Visits[visit->parent]) {
            steps.push_back(visit->step);
        }
        std::vector<Move> moves;
        Board board = m_Visits.front().board;
        std::for_each(steps.rbegin(), steps.rend(), [&](Step step) { Hand(board, &moves).Do(step); });
        return moves;
    }

    Setup m_Setup;
    Options m_Options;
    std::deque<Visit> m_Visits;
    std::priority_queue<Candidate> m_Open;
    std::unordered_map<std::uint64_t, Arrival> m_Seen;
};

}  // namespace

std::optional<std::vector<Move>> Solve(const Position& position, const Options& options) {
    return Search(position, options).Run();
}

}  // namespace solver
