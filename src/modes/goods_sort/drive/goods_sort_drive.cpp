/*
 * Presents the goods-sort mode to the driver through the ModeDrive interface. Questions about
 * state are answered from the board itself, while starting, solving and playing are handed to the
 * bot's functions. One rule watches the running board for goods that can't be sorted away
 * completely.
 */
#include "modes/goods_sort/drive/goods_sort_drive.h"

#include <algorithm>
#include <map>

#include "core/core.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/drive/goods_sort_bot.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/i_stuff_container.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

StuffModeGroup& Board() {
    return Qelv::StuffMode::Board();
}

const StuffModeGroup* BoardInSight() {
    const auto* board = Pool::Find<StuffModeGroup>();
    // A board that exists but is hidden counts as none, so callers have a single null case to
    // handle.
    return board && board->node().ActiveInHierarchy() ? board : nullptr;
}

bool HasGoodsLeftOver() {
    // Counts are judged only at rest, since goods may be halfway through a clear while the board
    // is busy.
    if (!IsGoodsSortRunning() || Board().IsBoardBusy()) return false;
    std::map<int, int> counts;
    for (const IStuffContainer& shelf : Board().AllShelves()) {
        for (const GoodRecord& good : shelf.Goods()) ++counts[good->idView];
    }
    // Seven goods of one kind leave 7 % 3 = 1 over and break the rule. So does a level that is
    // still running with no goods at all.
    return counts.empty() || std::ranges::any_of(counts, [](const auto& kind) { return kind.second % 3 != 0; });
}

constexpr ModeDrive::Rule kRules[] = {
    {"the goods on the board don't make whole sets", HasGoodsLeftOver, 2},
};

class GoodsSort final : public ModeDrive {
public:
    bool PlaysMode(GameMode mode) const override {
        const auto* board = Pool::Find<StuffModeGroup>();
        return board && board->PlaysMode(mode);
    }
    bool HasLevel() const override {
        const auto* board = Pool::Find<StuffModeGroup>();
        // Asks less than IsLevelRunning: a paused level, or one under a popup, is still a level.
        return board && board->node().ActiveSelf();
    }
    bool IsLevelRunning() const override { return IsGoodsSortRunning(); }
    std::string_view LevelScreen() const override { return ClassNameOf<ScreenInGameStuffMode>(); }
    void WriteLevel(engine::JsonWriter& answer) const override {
        Codec<std::shared_ptr<StuffMode::StuffLevelData>>::Write(answer, Board().currentLevel);
    }
    float SecondsLeft() const override { return Board().m_timePlay; }
    void SetGoldEarned(int gold) override { Board().SetGoldEarn(gold); }

    void StartLevel(Driver& driver) override { StartGoodsSortLevel(driver); }
    SolveResult Solve(Driver& driver) override { return SolveGoodsSortLevel(driver); }
    void PlayMoves(Driver& driver, int most) override { PlayGoodsSortMoves(driver, most); }

    std::vector<Vec2> Places(bool isTaken) const override {
        std::vector<Vec2> places;
        const StuffModeGroup* board = BoardInSight();
        if (!board) return places;
        for (const IStuffContainer& shelf : board->AllShelves()) {
            // Goes by positions rather than by the front layer, so a slot beyond the end of a
            // shorter layer counts as free. Reach isn't tested, so a place may lie out of view or
            // be covered.
            for (int slot = 0; slot < std::ssize(shelf.m_itemPositions); ++slot) {
                const bool holdsGood = slot < std::ssize(shelf.m_itemLayerCurrent) && shelf.m_itemLayerCurrent[slot];
                if (holdsGood == isTaken) places.push_back(SlotPixel(shelf, slot));
            }
        }
        return places;
    }

    bool CanLiftAPiece(Driver& driver) override {
        const StuffModeGroup& board = Board();
        for (const IStuffContainer& shelf : board.AllShelves()) {
            for (int slot = 0; slot < std::ssize(shelf.m_itemLayerCurrent); ++slot) {
                if (shelf.IsLock() || !IsGoodInReach(shelf, slot)) continue;
                // Worked out once, so that the release comes at the very pixel of the press even
                // if the shelf scrolls on.
                const Vec2 pixel = SlotPixel(shelf, slot);
                driver.Press(pixel);
                // Has to be read before the release, which lets go of the good.
                const bool isLifted = static_cast<bool>(board.HoldingItem);
                driver.Release(pixel);
                // A press that lifts nothing moves on to the next good, unless it stopped the
                // level; then the answer is false.
                if (isLifted || !IsGoodsSortRunning()) return isLifted;
            }
        }
        return false;
    }

    std::span<const Rule> Rules() const override { return kRules; }
    void AddPictures(Gallery& gallery) const override {
        AddBoardPictures(gallery);
        AddGoodsSortPictures(gallery);
    }
};

}  // namespace

ModeDrive& GoodsSortDrive() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers that store it.
    static GoodsSort drive;
    return drive;
}

}  // namespace Qelv
