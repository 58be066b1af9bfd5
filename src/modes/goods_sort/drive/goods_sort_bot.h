#pragma once

#include "level_bot.h"
#include "modes/goods_sort/levels/stuff_level_data.h"

namespace Qelv {

class IStuffContainer;

// The goods-sort board as the driver plays it. What every mode's bot does is in level_bot.h.

/// Whether a finger would meet the front good of this slot.
bool IsGoodInReach(const IStuffContainer& shelf, int slot);
/// The window pixel at which a finger holds the good of this slot, or lets one go over it.
Vec2 SlotPixel(const IStuffContainer& shelf, int slot);
void DragGood(Driver& driver, const IStuffContainer& from, int fromSlot, const IStuffContainer& to, int toSlot);

/// One cell of a board made by hand: its goods from the back layer to the front, and its kind of shelf.
struct CellPlan {
    std::vector<int> goods;
    StuffMode::CellCode code = StuffMode::CellNormal;
};

/// A level of five minutes with these cells, row by row from the top left.
StuffMode::StuffLevelData MakeLevel(const std::vector<CellPlan>& cells);

/// Starts a goods-sort level with a board of the caller's own, as StartLevel does the player's next.
void StartLevel(Driver& driver, const StuffMode::StuffLevelData& level);

// What GoodsSortDrive answers with, as level_bot.h describes it.
void StartGoodsSortLevel(Driver& driver);
SolveResult SolveGoodsSortLevel(Driver& driver);
void PlayGoodsSortMoves(Driver& driver, int most);
bool IsGoodsSortRunning();

}  // namespace Qelv
