/*
 * Plays good-sort levels through a Driver, as a finger would. It copies the board into a plain
 * Deal, looks for a winning line by playing that copy at random many times, and carries out the
 * moves as drags. SolveGoodSortLevel plans once and follows the whole line, while PlayMoves plans
 * afresh before each drag. GoodSorts offers all this through the common ModeDrive interface.
 */
#include "modes/colour_sort/drive/good_sort_drive.h"

#include <optional>

#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/board/good_sort_pieces.h"
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"
#include "modes/game_play_group.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

// A limit on tries, not a proof: a deal that wins none of these plays is treated as having no
// plan, though one may exist.
constexpr int kPlayouts = 400;

// Positions in a Deal. They also serve as positions in the board's Shelves(), because the one
// shelf DealOf may skip, the special one, is last.
struct GoodSortMoveIndex {
    std::size_t from = 0, to = 0;
};

// Asked again after each wait rather than kept, since the board can be switched off meanwhile.
GoodSortGroup* BoardUp() {
    auto* board = Pool::Find<GoodSortGroup>();
    return board && board->node().ActiveInHierarchy() ? board : nullptr;
}

bool IsAtRest(const GoodSortGroup& board) {
    return std::ranges::all_of(board.Items(), [](const Ref<GoodSortItem>& item) {
        // A blocked item does not count as resting, so a locked board is not at rest either.
        return !item || item->State == GoodSortItemState::InShelf;
    });
}

/// The board as the planner sees it: each shelf's colour, and the colour of the item on it or -1. The special shelf is
/// the last, of colour -2, when it is open.
struct Deal {
    std::vector<int> colour, item;

    // False for an empty shelf, so IsWon has to skip empty shelves before asking.
    bool IsHome(std::size_t shelf) const {
        return item[shelf] >= 0 && (colour[shelf] == -2 || item[shelf] == colour[shelf]);
    }
    bool IsWon() const {
        for (std::size_t shelf = 0; shelf < item.size(); ++shelf) {
            if (item[shelf] >= 0 && !IsHome(shelf)) return false;
        }
        return true;
    }
};

Deal DealOf(const GoodSortGroup& board, bool withSpecialShelf) {
    Deal deal;
    for (const auto& shelf : board.Shelves()) {
        if (shelf->IsSpecialShelf() && !withSpecialShelf) continue;
        deal.colour.push_back(shelf->IsSpecialShelf() ? -2 : shelf->Id);
        deal.item.push_back(shelf->Item ? shelf->Item->Id : -1);
    }
    return deal;
}

/// One play of the deal to its end, with moves drawn at random among those that bring an item home; an item goes to
/// the special shelf only when nothing else can move. The moves, when it wins.
std::optional<std::vector<GoodSortMoveIndex>> Playout(Deal deal, Generator& chance) {
    // Take shelves of colours {1, 2, -2} holding {2, 1, -1}. No item can go home, so one is
    // parked, say the 2, leaving {-1, 1, 2}. The 1 then goes home, giving {1, -1, 2}, which is won
    // in two moves because any item is right on the special shelf.
    std::vector<GoodSortMoveIndex> moves;
    const std::size_t count = deal.item.size();
    while (!deal.IsWon()) {
        std::vector<GoodSortMoveIndex> home, parked;
        for (std::size_t from = 0; from < count; ++from) {
            if (deal.item[from] < 0) continue;
            // An item on the special shelf counts as home for winning but may still leave for its
            // own colour, which frees that shelf for another stray.
            const bool isStray = !deal.IsHome(from), isOnSpecial = deal.colour[from] == -2;
            if (!isStray && !isOnSpecial) continue;
            for (std::size_t to = 0; to < count; ++to) {
                if (deal.item[to] >= 0 || to == from) continue;
                if (deal.colour[to] == deal.item[from]) home.push_back({from, to});
                if (deal.colour[to] == -2 && isStray) parked.push_back({from, to});
            }
        }
        const auto& choice = home.empty() ? parked : home;
        // No move left means this play is lost. The second test bounds its length: with 20 shelves
        // it gives up once 81 moves are made.
        if (choice.empty() || moves.size() > 4 * count) return std::nullopt;
        const GoodSortMoveIndex move =
            choice[static_cast<std::size_t>(chance.Range(0, static_cast<int>(choice.size())))];
        // Fills the target and empties the source in one step, so the number of items stays the
        // same.
        deal.item[move.to] = std::exchange(deal.item[move.from], -1);
        moves.push_back(move);
    }
    return moves;
}

std::optional<std::vector<GoodSortMoveIndex>> Plan(const Deal& deal) {
    // Seeded from the number of shelves alone, so the same deal gets the same plan on every run.
    // One generator serves all attempts; a new one for each would repeat the same play.
    Generator chance(static_cast<std::uint64_t>(deal.item.size()) * 7919u + 1);
    for (int attempt = 0; attempt < kPlayouts; ++attempt) {
        // A deal that is already won returns an empty list, which is not the same as nullopt for
        // no plan found.
        if (auto moves = Playout(deal, chance)) return moves;
    }
    return std::nullopt;
}

void DragItem(Driver& driver, GoodSortShelf& from, GoodSortShelf& to) {
    driver.Drag(GoodSortPixel(from.node()), GoodSortPixel(to.node()));
    // An item still moving would ignore the next press. The wait also ends if the board goes away,
    // as it may after the last move.
    driver.WaitUntil([] { return !BoardUp() || IsAtRest(*BoardUp()); }, 2);
}

}  // namespace

// An open popup or a frozen application counts as not running, even while the board's own state is
// Playing.
bool IsGoodSortRunning() {
    const GoodSortGroup* board = BoardUp();
    return board && board->GameState == GoodSortGameState::Playing && !Shared::UI().IsShowPopups() &&
           !Application::IsFrozen();
}

// The board must be up, since its camera does the projection.
Vec2 GoodSortPixel(const Node& piece) {
    return Screen::ToWindow(Vec2(BoardUp()->mainCamera->WorldToScreen(piece.Position())));
}

void StartGoodSortDay(Driver& driver, int month, int day) {
    RaiseEvent(EventList::GamePlay::GOOD_SORT_NEW_GAME, {nullptr, month, day});
    driver.WaitUntil([] { return IsGoodSortRunning(); }, 5);
}

GoodSortMove NextGoodSortMove() {
    GoodSortGroup* board = BoardUp();
    if (!board) return {};
    const bool isOpen = board->specialShelf && board->specialShelf->IsUnlock;
    const auto moves = Plan(DealOf(*board, isOpen));
    // Nothing found and nothing left to do both give an empty move, which PlayMoves takes as its
    // sign to stop.
    if (!moves || moves->empty()) return {};
    return {board->Shelves()[moves->front().from].Get(), board->Shelves()[moves->front().to].Get()};
}

void OpenSpecialShelf(Driver& driver) {
    GoodSortGroup& board = *BoardUp();
    driver.TapAt(GoodSortPixel(board.specialShelf->node()));
    // The stand-in ad pays once it has run its course, and is then closed.
    driver.WaitUntil(
        [&driver] {
            const auto texts = driver.Texts();
            return std::ranges::find(texts, "Reward earned!") != texts.end() || IsGoodSortRunning();
        },
        40);
    // Play may already have resumed by itself, so the close button is tapped only when needed and
    // within reach.
    if (!IsGoodSortRunning() && driver.CanReach("btnCloseAd")) driver.Tap("btnCloseAd");
    driver.WaitUntil([&board] { return board.specialShelf->IsUnlock && IsGoodSortRunning(); }, 5);
}

SolveResult SolveGoodSortLevel(Driver& driver) {
    if (!BoardUp()) Fail("no good-sort level is running");
    SolveResult result;
    GoodSortGroup& board = *BoardUp();
    // Tried first with the shelves as they stand. The special shelf is opened only if a second
    // plan that includes it wins, so no ad is watched for a deal the planner can't solve.
    auto moves = Plan(DealOf(board, board.specialShelf->IsUnlock));
    if (!moves && !board.specialShelf->IsUnlock) {
        // Items out of place in rings of their own can't all come home by the one empty shelf.
        moves = Plan(DealOf(board, true));
        if (moves) OpenSpecialShelf(driver);
    }
    if (moves) {
        for (const GoodSortMoveIndex& move : *moves) {
            // The level can end or be covered by a popup partway, and the remaining drags would
            // then miss the board.
            if (!IsGoodSortRunning()) break;
            DragItem(driver, *board.Shelves()[move.from], *board.Shelves()[move.to]);
            ++result.moves;
        }
    }
    driver.Wait(0.6f);
    // Taken from the board rather than from the plan, so a drag that failed to land shows up in
    // the result.
    result.won = board.IsWin();
    return result;
}

namespace {

class GoodSorts final : public ModeDrive {
public:
    bool PlaysMode(GameMode mode) const override { return mode == GameMode::GoodSort; }
    bool HasLevel() const override { return BoardUp() && !BoardUp()->IsWin(); }
    bool IsLevelRunning() const override { return IsGoodSortRunning(); }
    std::string_view LevelScreen() const override { return ClassNameOf<ScreenInGameGoodSort>(); }
    void WriteLevel(engine::JsonWriter& answer) const override { answer.Text(ChosenDay::Current().ChallengeId()); }
    float SecondsLeft() const override { return Pool::Require<GoodSortGroup>().Counter(); }
    void SetGoldEarned(int gold) override { Shared::Game().goldReward = gold; }

    void StartLevel(Driver& driver) override {
        const DateTime today = Time::Now();
        StartGoodSortDay(driver, today.Month(), today.Day());
    }
    SolveResult Solve(Driver& driver) override { return SolveGoodSortLevel(driver); }
    void PlayMoves(Driver& driver, int most) override {
        for (int move = 0; move < most && IsGoodSortRunning(); ++move) {
            const GoodSortMove next = NextGoodSortMove();
            if (!next.from) return;
            DragItem(driver, *next.from, *next.to);
        }
    }
    std::vector<Vec2> Places(bool isTaken) const override {
        std::vector<Vec2> places;
        if (!BoardUp()) return places;
        for (const auto& shelf : BoardUp()->Shelves()) {
            // With isTaken true this keeps the shelves that hold an item, with false the empty
            // ones.
            if (shelf->IsEmpty() != isTaken) places.push_back(GoodSortPixel(shelf->node()));
        }
        return places;
    }
    bool CanLiftAPiece(Driver& driver) override {
        GoodSortGroup* board = BoardUp();
        if (!board) return false;
        for (const auto& shelf : board->Shelves()) {
            if (shelf->IsEmpty()) continue;
            // Only the first occupied shelf is tried, and the loop returns from there. Press and
            // release fall on the same spot, and an item's own shelf is never a drop target, so
            // the item glides back and the deal is unchanged.
            GoodSortItem& item = *shelf->Item;
            const Vec2 at = GoodSortPixel(shelf->node());
            driver.Press(at);
            driver.Wait(0.05f);
            const bool isLifted = item.State == GoodSortItemState::Holding;
            driver.Release(at);
            driver.WaitUntil([&item] { return item.State != GoodSortItemState::Moving; }, 1);
            return isLifted;
        }
        return false;
    }

    std::span<const Rule> Rules() const override { return {}; }
    void AddPictures(Gallery& gallery) const override { AddGoodSortPictures(gallery); }
};

}  // namespace

ModeDrive& GoodSortDrive() {
    // Created on the first call and shared by all later ones, so the returned reference stays
    // valid between calls.
    static GoodSorts drive;
    return drive;
}

}  // namespace Qelv
