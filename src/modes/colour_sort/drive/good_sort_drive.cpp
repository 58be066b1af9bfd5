#include "modes/colour_sort/drive/good_sort_drive.h"

#include <map>

#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/board/good_sort_pieces.h"
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"
#include "modes/game_play_group.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr int kMostMoves = 400;

GoodSortGroup* BoardUp() {
    auto* board = Pool::Find<GoodSortGroup>();
    return board && board->node().ActiveInHierarchy() ? board : nullptr;
}

bool IsOutOfPlace(const GoodSortShelf& shelf) {
    return !shelf.IsEmpty() && !shelf.CheckCorrect();
}

/// The colour with a shelf more than it has items.
int SpareColour(const GoodSortGroup& board) {
    std::map<int, int> shelves, items;
    for (const auto& shelf : board.Shelves()) {
        if (shelf->IsSpecialShelf()) continue;
        ++shelves[shelf->Id];
        if (shelf->Item) ++items[shelf->Item->Id];
    }
    for (const auto& [colour, count] : shelves) {
        if (count > items[colour]) return colour;
    }
    return -1;
}

bool IsAtRest(const GoodSortGroup& board) {
    return std::ranges::all_of(board.Items(), [](const Ref<GoodSortItem>& item) {
        return !item || item->State == GoodSortItemState::InShelf;
    });
}

/// Every item of a shelf's own colour that is still out of place, but the one it holds.
bool HasStrayOf(const GoodSortGroup& board, int colour) {
    return std::ranges::any_of(board.Shelves(), [colour](const Ref<GoodSortShelf>& shelf) {
        return IsOutOfPlace(*shelf) && shelf->Item->Id == colour;
    });
}

void DragItem(Driver& driver, GoodSortShelf& from, GoodSortShelf& to) {
    driver.Drag(GoodSortPixel(from.node()), GoodSortPixel(to.node()));
    driver.WaitUntil([] { return !BoardUp() || IsAtRest(*BoardUp()); }, 2);
}

}  // namespace

bool IsGoodSortRunning() {
    const GoodSortGroup* board = BoardUp();
    return board && board->GameState == GoodSortGameState::Playing && !Shared::UI().IsShowPopups() &&
           !Application::IsFrozen();
}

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
    GoodSortShelf* empty = nullptr;
    for (const auto& shelf : board->Shelves()) {
        if (shelf->IsEmpty() && !shelf->IsSpecialShelf()) empty = shelf.Get();
    }
    const int spare = SpareColour(*board);
    GoodSortShelf* risky = nullptr;
    GoodSortShelf* special = board->specialShelf && board->specialShelf->IsUnlock && board->specialShelf->IsEmpty()
                                 ? board->specialShelf.Get()
                                 : nullptr;
    GoodSortShelf* anyStray = nullptr;
    for (const auto& shelf : board->Shelves()) {
        if (!IsOutOfPlace(*shelf) || shelf->IsSpecialShelf()) continue;
        if (!anyStray) anyStray = shelf.Get();
        if (!empty || shelf->Item->Id != empty->Id) continue;
        // Taking the item off a shelf of the spare colour leaves that colour's shelf empty: a dead end once no
        // item of that colour is left out of place.
        if (shelf->Id != spare || HasStrayOf(*board, shelf->Id)) return {shelf.Get(), empty};
        risky = shelf.Get();
    }
    if (special && anyStray) return {anyStray, special};
    return {risky, empty};
}

SolveResult SolveGoodSortLevel(Driver& driver) {
    if (!BoardUp()) Fail("no good-sort level is running");
    SolveResult result;
    while (result.moves < kMostMoves && IsGoodSortRunning()) {
        GoodSortMove move = NextGoodSortMove();
        GoodSortGroup& board = *BoardUp();
        // A dead end ahead: the special shelf, bought with an ad, takes any item.
        const bool isDeadEnd = move.from && move.to && move.from->Id == SpareColour(board) &&
                               !HasStrayOf(board, move.from->Id) &&
                               board.GetCorrectShelfCount() + 1 < board.ShelvesCount();
        if ((!move.from || isDeadEnd) && !board.specialShelf->IsUnlock) {
            driver.TapAt(GoodSortPixel(board.specialShelf->node()));
            driver.WaitUntil([&board] { return board.specialShelf->IsUnlock && IsGoodSortRunning(); }, 5);
            if (!board.specialShelf->IsUnlock) break;
            continue;
        }
        if (!move.from) break;
        DragItem(driver, *move.from, *move.to);
        ++result.moves;
    }
    driver.Wait(0.6f);
    result.won = Pool::Require<GoodSortGroup>().IsWin();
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
            if (shelf->IsEmpty() != isTaken) places.push_back(GoodSortPixel(shelf->node()));
        }
        return places;
    }
    bool CanLiftAPiece(Driver& driver) override {
        GoodSortGroup* board = BoardUp();
        if (!board) return false;
        for (const auto& shelf : board->Shelves()) {
            if (shelf->IsEmpty()) continue;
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
    static GoodSorts drive;
    return drive;
}

}  // namespace Qelv
