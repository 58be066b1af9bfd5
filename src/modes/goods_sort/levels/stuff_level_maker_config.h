#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class FieldTable;
}

namespace Qelv::StuffMode {

/// The counts from which one level is dealt.
struct StuffLevelMakerData {
    int index = 0;
    /// Kinds of goods; there are three goods of each.
    int itemsTripleGroup = 0;
    /// Goods on the stack shelves and on the locked shelves.
    int itemTemp = 0;
    int itemLocked = 0;
    int normalShelf = 0;
    int lockedShelf = 0;
    /// Stack shelves.
    int tempShelf = 0;
    int time = 0;
    bool isHard = false;
    bool isBlindMode = false;
    int blind_percent = 0;
    std::string movingShelf;

    void Fields(engine::FieldTable& table);
};

/// The layouts for one number of shelves. A layout is the 18 cells of the grid, row by row and separated by commas:
/// 0 for nothing, 2 for a place where a stack shelf may stand, any other number for a shelf.
struct StuffShelfLayoutData {
    int normalAndLockedShelf = 0;
    std::string type1, type2, type3, type4, type5, type6, type7;

    /// The layout at a position of the cycle, which starts over past the last one, and the position after it.
    std::string GetType(int typeValue, int& newValue) const;

    void Fields(engine::FieldTable& table);
};

/// A layout that one row always gets.
struct StuffShelfCustomLayout {
    int level = 0;
    std::string layout;

    void Fields(engine::FieldTable& table);
};

/// The tables of the level generator for one level set.
struct StuffLevelMakerConfig {
    /// The first level, counted from 1, that is generated; it gets row 1.
    int levelStartChange = 0;
    /// In place of row `levelLoopStart` comes row `levelLoopStartValue` again.
    int levelLoopStart = 0;
    int levelLoopStartValue = 0;
    std::vector<StuffLevelMakerData> levelMakerDatas;
    std::vector<StuffShelfLayoutData> shelfLayoutData;
    std::vector<StuffShelfCustomLayout> customLayoutData;
    std::string googleDocLevelMakerDatasUrl;
    std::string googleDocShelfLayoutDatasUrl;

    struct Turn {
        int row = 1;
        bool hasLooped = false;
    };
    /// Which row a generated level is dealt from. The index counts from 0.
    Turn TurnOf(int levelIndex) const;

    const StuffLevelMakerData* FindRow(int index) const;
    const StuffShelfLayoutData* FindLayouts(int normalAndLockedShelf) const;
    const StuffShelfCustomLayout* FindCustomLayout(int index) const;

    // TODO(spreadsheet): SetLevelMakerDataFromGoogleDoc and SetDocShelfLayoutFromGoogleDoc fill the first two tables.

    void Fields(engine::FieldTable& table);
};

/// A level set by the path of its file. The configuration reads every set when the game starts, so that a broken one
/// is refused then and not in the middle of play; copies of a set share what it read.
class LevelSet {
public:
    std::string path;

    StuffLevelMakerConfig& operator*() const;
    StuffLevelMakerConfig* operator->() const { return &**this; }

private:
    mutable std::shared_ptr<StuffLevelMakerConfig> m_Tables;
};

}  // namespace Qelv::StuffMode
