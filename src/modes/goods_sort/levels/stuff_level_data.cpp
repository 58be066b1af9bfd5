/*
 * Judges whether a level counts as hard, counts its distinct values and sets the limits and size
 * rules its fields must meet.
 */
#include "modes/goods_sort/levels/stuff_level_data.h"

#include <set>

#include "core/core.h"

namespace Qelv::StuffMode {

// Under the V5 or V6 flag the level's own mark decides. Otherwise only a generated level with both
// a locked and a stack shelf on its board is hard.
bool StuffLevelData::isHardLevel() const {
    const Qelv::Game& game = Shared::Game();
    if (game.isNewLevelStuffV5 || game.isNewLevelStuffV6) return isCustomHardLevel;
    const auto has = [&](int code) { return std::ranges::count(board, code) > 0; };
    return !itemsInLayerDatas.empty() && has(CellLocked) && has(CellStack);
}

int StuffLevelData::totalData() const {
    return static_cast<int>(std::set(layerData.begin(), layerData.end()).size());
}

void StuffLevelData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, level, row, col, time, numberLayer, board, numberShelf, numberPerShelf, dataShelf, layerData,
                  isCustomHardLevel, isBlindLevel, blindPercent, movingShelf, itemsInLayerDatas);
    table.Limit(level, AtLeast(1)).Limit(row, Above(0)).Limit(col, Above(0)).Limit(time, Above(0));
    table.Limit(numberLayer, Above(0)).Limit(board, Between(CellNone, CellStack)).Limit(numberShelf, AtLeast(0));
    table.Limit(dataShelf, AtLeast(0)).Limit(layerData, AtLeast(0)).Limit(blindPercent, Between(0, 100));
    table.Limit(itemsInLayerDatas, AtLeast(0));
}

void StuffLevelData::Validate() const {
    Require(std::ssize(board) == std::int64_t{row} * col, "board", "must have a cell for each row and column");
    if (!itemsInLayerDatas.empty()) return;
    // Shelves are counted from the board, not taken from `numberShelf`, and stack cells are left
    // out because their goods are in `dataShelf`. With three slots to a layer, 2 shelves of 4
    // layers need 24 entries.
    const auto shelves = std::ranges::count(board, CellNormal) + std::ranges::count(board, CellLocked);
    Require(std::ssize(layerData) == shelves * numberLayer * 3, "layerData", "must fill every layer of every shelf");
}

void StuffLevelDataInput::Fields(FieldTable& table) {
    RECORD_FIELDS(table, Items);
}

}  // namespace Qelv::StuffMode
