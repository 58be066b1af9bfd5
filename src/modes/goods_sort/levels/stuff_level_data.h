#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class FieldTable;
}

namespace Qelv::StuffMode {

/// The values of StuffLevelData::board.
enum CellCode : int { CellNone = 0, CellNormal = 1, CellLocked = 2, CellStack = 3 };

/// One goods-sort level: the grid of shelves, the goods on them and the clock.
///
/// A shelf's goods are one flat list of kinds, back layer first, in which 0 is an empty slot. An authored level keeps
/// the lists of all its normal and locked shelves end to end in `layerData`. A generated level keeps them by cell in
/// `itemsInLayerDatas`, and its `layerData` only names the kinds.
struct StuffLevelData {
    int level = 0;
    int row = 0;
    int col = 0;
    /// Seconds on the clock.
    int time = 0;
    int numberLayer = 0;
    /// A CellCode for each cell, row by row.
    std::vector<int> board;
    int numberShelf = 0;
    /// Clears that open a locked shelf; below 1 counts as 3.
    int numberPerShelf = 0;
    /// What every stack shelf of an authored level holds.
    std::vector<int> dataShelf;
    std::vector<int> layerData;
    bool isCustomHardLevel = false;
    bool isBlindLevel = false;
    int blindPercent = 0;
    /// The moving lines, counted from 1: "R_2_4" for two rows, "C_2" for a column.
    std::string movingShelf;
    std::map<int, std::vector<int>> itemsInLayerDatas;

    bool isHardLevel() const;
    /// How many different values `layerData` holds, 0 included.
    int totalData() const;

    void Fields(engine::FieldTable& table);
    void Validate() const;
};

/// The file of authored levels.
struct StuffLevelDataInput {
    std::vector<StuffLevelData> Items;

    void Fields(engine::FieldTable& table);
};

}  // namespace Qelv::StuffMode
