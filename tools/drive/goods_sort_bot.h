#pragma once

#include "driver.h"
#include "modes/goods_sort/levels/stuff_level_data.h"

namespace Qelv {

class IStuffContainer;

struct SolveResult {
    /// On the deal the level began with. A level won only once it was dealt again is not won.
    bool won = false;
    /// Drags made, over all deals.
    int moves = 0;
    int deals = 1;
};

/// Plays the running goods-sort level to its end with real drags and no helper. It sees every layer and plans again
/// whenever the board isn't what it expected. When it finds no way to win, it has the level dealt again so that the
/// player gets on, and reports the level as lost.
SolveResult SolveLevel(Driver& driver);

/// Plays on for at most this many drags, and stops as soon as it has let the last good go.
void PlayMoves(Driver& driver, int most);

/// A board is up, and neither paused, over nor under a popup or an ad.
bool IsLevelRunning();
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

/// Starts the player's next level without the level-start popup, and puts away what it opens with.
void StartLevel(Driver& driver);
/// The same with a board of the caller's own.
void StartLevel(Driver& driver, const StuffMode::StuffLevelData& level);

}  // namespace Qelv
