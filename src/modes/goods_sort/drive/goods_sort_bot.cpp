/*
 * Plays goods-sort levels through the driver's presses and drags, and builds and starts levels
 * made by hand. A Bot waits for the board to rest, describes it to the solver, and drags along the
 * plan until something turns out differently, then looks and plans again. SolveGoodsSortLevel
 * gives it fresh deals when it gets stuck, while PlayGoodsSortMoves stops after a number of moves.
 * The slot helpers turn shelves into window pixels and tell whether a good can be touched there.
 */
#include "modes/goods_sort/drive/goods_sort_bot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/core.h"
#include "engine/input/input.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/board/stuff_moving_shelf_group.h"
#include "modes/goods_sort/shelves/stuff_container_empty.h"
#include "solver/solver.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr int kMostDeals = 8;
constexpr int kMostPlans = 100;
/// Longer than any moving shelf takes to come round.
constexpr float kLongestWait = 120;

StuffModeGroup& Board() {
    return Qelv::StuffMode::Board();
}

/// Closes the popups and tutorials that a level opens with. The continue offers are left to the caller.
void PutAwayPopups(Driver& driver) {
    for (int round = 0; round < 6 && Board().m_isStartGame; ++round) {
        const auto buttons = {"btnGotit", "buttonClaim", "buttonHideTut", "btnClose"};
        const auto isThere = [&](const char* name) { return driver.CanReach(name); };
        // A tutorial may be between two steps, with nothing to press yet.
        driver.WaitUntil([&] { return !Board().m_isPauseGame || std::ranges::any_of(buttons, isThere); }, 3);
        const auto button = std::ranges::find_if(buttons, isThere);
        if (button == buttons.end()) return;
        driver.Tap(*button);
        driver.Wait(2);
    }
}

solver::Passage PassageOf(const IStuffContainer& shelf) {
    const StuffMode::StuffMovingShelfGroup& lines = Board().stuffMovingShelfGroup;
    for (const auto& [direction, loops] : lines.dicMovingShelf) {
        for (const auto& loop : loops) {
            if (std::ranges::none_of(loop, [&](const IStuffContainer& other) { return &other == &shelf; })) continue;
            const Vec2 heading(StuffMode::Heading(direction));
            const float reach = lines.isRow ? 3.6f : 6;
            const float along =
                glm::dot(Vec2(shelf.node().Position() - Board().mainCamera->node().Position()), heading);
            // Left and down have negative headings, and the sign must not reach the period.
            const float length = std::abs(glm::dot(StuffMode::kCellSize, heading)) * static_cast<float>(loop.size());
            const float speed = lines.MOVE_SPEED();
            // Times count from now, with the camera as the middle of the view. At speed 1 on a
            // row, a shelf 5 units short of the middle enters after 1.4 and stays for 7.2; one at
            // the middle has a start of -3.6, as it is already in view.
            return {.period = length / speed, .start = (-reach - along) / speed, .length = 2 * reach / speed};
        }
    }
    return {};
}

solver::Shelf Describe(const IStuffContainer& shelf) {
    solver::Shelf result;
    for (const GoodRecords& layer : shelf.ItemsDatas) {
        for (const GoodRecord& good : layer) result.goods.push_back(good ? good->idView : 0);
    }
    const auto* normal = dynamic_cast<const StuffContainer*>(&shelf);
    using enum solver::ShelfType;
    // Whatever is no StuffContainer is played as a stack without locks.
    result.type = !normal ? Stack : shelf.IsMovingShelf ? Moving : Normal;
    result.locks = normal ? normal->LockNUmber() : 0;
    result.passage = PassageOf(shelf);
    return result;
}

/// Plays one deal.
class Bot {
public:
    // The counter belongs to the caller, so it runs on when a new Bot takes over the next deal.
    Bot(Driver& driver, int& moves) : m_Driver(driver), m_Moves(moves) {}

    /// False when it sees no way on in a level that is still running.
    bool Play() {
        for (int plans = 0; plans < kMostPlans; ++plans) {
            // True means that the level has stopped, whether won or not; the caller tells which.
            if (!Settle()) return true;
            const auto plan = solver::Solve(Look());
            if (!plan) return false;
            for (const solver::Move& move : *plan) {
                if (!Make(move)) break;
            }
        }
        return false;
    }

    /// Gives up at the first sign that it isn't getting anywhere.
    void PlayAtMost(int most) {
        m_MostMoves = most;
        // A round that makes no move leaves m_Moves equal to `before` and ends the loop, also when
        // the solver finds no plan.
        for (int before = -1; m_Moves > before && !IsDone() && Settle();) {
            before = m_Moves;
            for (const solver::Move& move : solver::Solve(Look()).value_or(std::vector<solver::Move>())) {
                if (!Make(move)) break;
            }
        }
    }

private:
    // Without a limit this is never true, so Play runs on until the level itself stops.
    bool IsDone() const { return m_MostMoves && (m_Moves >= *m_MostMoves || m_IsLastGoodMoved); }

    static std::vector<Ref<IStuffContainer>> ShelvesInPlay() {
        auto shelves = Board().AllShelves();
        std::erase_if(shelves, [](const IStuffContainer& shelf) {
            const auto* spare = dynamic_cast<const StuffContainerEmpty*>(&shelf);
            const bool isForSale = spare && spare->CurrentUnlockNumber() < 3 && !shelf.IsHaveItem();
            // Shelves left out here can be neither source nor target in a plan; a moving shelf is
            // left out only while it is empty.
            return shelf.IsClosed() || isForSale || (shelf.IsMovingShelf && !shelf.IsHaveItem());
        });
        return shelves;
    }

    solver::Position Look() {
        // Moves name shelves by their index in this list, so it has to stay as it is until the
        // plan is done or dropped.
        m_Shelves = ShelvesInPlay();
        solver::Position position;
        for (const IStuffContainer& shelf : m_Shelves) {
            // Taken before the push, the size is the index this shelf is about to get.
            if (Board().m_stuffContainerLockCurrent.Get() == &shelf) position.lockTarget = std::ssize(position.shelves);
            position.shelves.push_back(Describe(shelf));
        }
        return position;
    }

    /// Waits until the board is at rest; false when the level has stopped.
    bool Settle() {
        m_Driver.WaitUntil([] { return !Board().IsBoardBusy() && !Board().IsCombo10; });
        if (Board().m_isPauseGame) PutAwayPopups(m_Driver);
        return Board().m_isStartGame && !Board().m_isPauseGame;
    }

    bool WaitForGood(const IStuffContainer& shelf, const solver::Move& move) {
        if (move.fromSlot >= std::ssize(shelf.m_itemLayerCurrent)) return false;
        const Ref<StuffItem> good = shelf.m_itemLayerCurrent[move.fromSlot];
        // The board may have changed since the plan was made, so the slot must still hold the
        // planned kind.
        if (!good || good->ItemData->idView != move.kind || shelf.IsLock()) return false;
        // Also ends when the level stops, which is why the running state is asked again after the
        // wait.
        const auto isOver = [&] { return !IsGoodsSortRunning() || IsGoodInReach(shelf, move.fromSlot); };
        return m_Driver.WaitUntil(isOver, shelf.IsMovingShelf ? kLongestWait : 1) && IsGoodsSortRunning();
    }

    /// False when the rest of the plan can't be trusted.
    bool Make(const solver::Move& move) {
        const IStuffContainer& from = m_Shelves.at(move.from);
        const IStuffContainer& to = m_Shelves.at(move.to);
        if (to.IsClosed() || to.IsLock() || !WaitForGood(from, move)) return false;
        // Counted before the drag changes the board: with 12 goods left, a clearing move should
        // leave 9.
        const int expectedGoods = Board().RemainItems() - (move.clears ? 3 : 0);
        const Ref<StuffItem> good = from.m_itemLayerCurrent[move.fromSlot];
        DragGood(m_Driver, from, move.fromSlot, to, move.toSlot);
        ++m_Moves;
        m_IsLastGoodMoved = expectedGoods == 0;
        // IsDone comes first, so a limited run ends without waiting for the board to settle after
        // its final move. A good that ended up on another shelf voids the plan.
        if (IsDone() || !Settle() || (good && good->Parent != &to)) return false;
        // The solver may have assumed which shelf becomes the lock target next. If the board chose
        // another, the later moves no longer fit; a negative index means nothing was assumed.
        const bool isOtherLockDrawn = move.assumedLockTarget >= 0 && Board().m_stuffContainerLockCurrent.Get() !=
                                                                         m_Shelves.at(move.assumedLockTarget).Get();
        return Board().RemainItems() == expectedGoods && !isOtherLockDrawn;
    }

    Driver& m_Driver;
    int& m_Moves;
    std::optional<int> m_MostMoves;
    bool m_IsLastGoodMoved = false;
    std::vector<Ref<IStuffContainer>> m_Shelves;
};

}  // namespace

void PlayGoodsSortMoves(Driver& driver, int most) {
    int moves = 0;
    if (IsGoodsSortRunning()) Bot(driver, moves).PlayAtMost(most);
}

bool IsGoodsSortRunning() {
    const auto* board = Pool::Find<StuffModeGroup>();
    return board && board->node().ActiveInHierarchy() && board->m_isStartGame && !board->m_isPauseGame &&
           !Application::IsFrozen() && !Shared::UI().IsShowPopups();
}

bool IsGoodInReach(const IStuffContainer& shelf, int slot) {
    if (slot >= std::ssize(shelf.m_itemLayerCurrent) || !shelf.m_itemLayerCurrent[slot]) return false;
    const Vec2 point = Screen::FromWindow(SlotPixel(shelf, slot));
    // Keeps 2% of the width free at either side, so 20 pixels on a screen 1000 wide, and nothing
    // at top or bottom. The hit test then fails if anything else lies over the good.
    const Vec2 margin{Screen::Width() * 0.02f, 0};
    return Rect{margin, Screen::Size() - margin}.Contains(point) &&
           Input::HitTest(point) == &shelf.m_itemLayerCurrent[slot]->node();
}

Vec2 SlotPixel(const IStuffContainer& shelf, int slot) {
    // Aims 0.6 units above the slot's own position, at the body of the good.
    const Vec3 middleOfGood = shelf.m_itemPositions.at(slot)->Position() + Vec3{0, 0.6f, 0};
    return Screen::ToWindow(Vec2(Board().mainCamera->WorldToScreen(middleOfGood)));
}

void DragGood(Driver& driver, const IStuffContainer& from, int fromSlot, const IStuffContainer& to, int toSlot) {
    driver.Drag(SlotPixel(from, fromSlot), SlotPixel(to, toSlot));
}

StuffMode::StuffLevelData MakeLevel(const std::vector<CellPlan>& cells) {
    StuffMode::StuffLevelData level{.row = StuffMode::kBoardRows, .col = StuffMode::kBoardColumns, .time = 300};
    level.board.resize(static_cast<std::size_t>(level.row) * level.col);
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        const auto& [goods, code] = cells[cell];
        // More cells than the board has make at() throw; with fewer, the rest keep the default
        // code.
        level.board.at(cell) = code;
        level.itemsInLayerDatas[cell] = goods;
        level.layerData.insert(level.layerData.end(), goods.begin(), goods.end());
    }
    return level;
}

void StartGoodsSortLevel(Driver& driver) {
    RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME_FROM_STARTPOPUP);
    Board().StartGameManual();
    driver.Wait(1);
    PutAwayPopups(driver);
}

void StartLevel(Driver& driver, const StuffMode::StuffLevelData& level) {
    StartGoodsSortLevel(driver);
    // The ordinary start has opened the mode and put away its popups; only then is its board
    // replaced, and the new one has to be started again.
    Board().CreateGame(level);
    Board().StartGameManual();
    driver.Wait(0.5f);
    PutAwayPopups(driver);
}

SolveResult SolveGoodsSortLevel(Driver& driver) {
    if (!Board().node().ActiveSelf() || !Board().m_isStartGame) Fail("no goods-sort level is running");
    SolveResult result;
    PutAwayPopups(driver);
    // A new deal follows only when the bot is stuck, the mode is still this one and deals remain.
    // Moves add up over all deals.
    while (!Bot(driver, result.moves).Play() && Shared::Game().gameMode == GameMode::Stuff &&
           result.deals < kMostDeals) {
        ++result.deals;
        StartGoodsSortLevel(driver);
    }
    // The win may be announced a moment after the last clear.
    if (Board().m_isEndgame) driver.Wait(0.6f);
    // A level finished after a redeal doesn't count as won.
    result.won = Board().m_isEndgame && result.deals == 1;
    return result;
}

}  // namespace Qelv
