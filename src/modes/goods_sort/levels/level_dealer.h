#pragma once

#include <string_view>
#include <vector>

#include "modes/goods_sort/levels/stuff_level_data.h"
#include "modes/goods_sort/levels/stuff_level_maker_config.h"

namespace Qelv::StuffMode {

/// Deals one level from a row of counts and a layout. It asks nothing of the running game but the random sources,
/// so the content tools deal exactly what a player gets.
class LevelDealer {
public:
    static constexpr int EMPTY_SLOT_PER_LAYER_NORMAL_SHELF_MIN = 4;
    static constexpr int EMPTY_SLOT_PER_LAYER_NORMAL_SHELF_MAX = 7;

    /// With `isFixed` the goods fall the same way each time.
    explicit LevelDealer(StuffLevelMakerData row, bool isFixed = false) : m_Row(std::move(row)), m_IsFixed(isFixed) {}

    /// Throws when the row can't be dealt on this layout, or not without losing goods. A deal that would start with
    /// nowhere to drop a good is dealt again, from the same random sources, so a seed still gives one level.
    StuffLevelData Deal(std::string_view layout);

    /// Whether no shelf that takes drops has a free slot in front: the first drag could only end in the out-of-slots
    /// offer. Shelves on moving lines, locked shelves and stacks take no drops.
    static bool StartsDead(const StuffLevelData& level);

    /// The empty slots of each layer, back layer first. That one takes what the others' draws leave, unbounded.
    std::vector<int> CalculateEmptyItems(int totalLayer, int notEmptySlot, int maxSlotPerLayer) const;
    /// Only reports: logs each shelf of a layer that has no goods.
    static void RemoveEmptyShelf(const std::vector<int>& shelfDatas);

private:
    StuffLevelData DealOnce(std::string_view layout);
    void ChooseLockedCells();
    void FitStackCells();
    void FillPool();
    std::vector<int> DrawEmptySlots(int goods, int shelves) const;
    void FillNormalShelves();
    void FillLayer(std::vector<int>& layer, int emptySlots, const std::vector<int>& cells);
    void FillLockedShelves();
    void FillStackShelves();
    void CheckNothingIsLost() const;

    std::vector<int> CellsOf(CellCode code) const;
    void Shuffle(std::vector<int>& goods) const;

    StuffLevelMakerData m_Row;
    bool m_IsFixed;
    /// Deals made before this one; a fixed level shuffles with another seed for each.
    int m_Redeals = 0;
    StuffLevelData m_Level;
    std::vector<int> m_Pool;
};

}  // namespace Qelv::StuffMode
