#pragma once

#include <string>
#include <vector>

#include "core/config/base_config.h"

namespace Qelv {

struct SheetTable;

/// One layer of a tile-match level, as run lengths that alternate empty and tile cells, an empty run first.
struct LayerData {
    /// The runs. When empty, they are read from `c2`.
    std::vector<int> c;
    /// Rows and columns as the tools wrote them; a layer's size comes from its place in the level instead.
    int h = 0;
    int w = 0;
    /// The same runs as text: each number followed by 't' (tiles) or 'e' (empty), as in "3e2t5e".
    std::string c2;

    /// Cells that hold a tile. Throws, like decoding, on a malformed `c2`.
    int TotalTiles() const;

    void Fields(engine::FieldTable& table);
};

/// A tile-match level: layers of cells, bottom first, and how many tiles of each face. Which face lands where is dealt
/// when the level starts.
struct LevelData {
    /// The tag of a drawn level, which is dealt and placed by its own rules.
    static constexpr std::string_view kDrawn = "Draw";
    /// Layers alternate between these grids, the first one wide.
    static constexpr int kWideRows = 10, kWideColumns = 8, kNarrowRows = 9, kNarrowColumns = 7;

    std::string v;
    std::string name;
    std::string nameSample;
    int diff = 0;
    float obstacles = 0;
    std::vector<LayerData> ls;
    /// `tt[k]` tiles of face k.
    std::vector<int> tt;
    /// Drawn levels only: side stacks are added.
    bool isHaveStack = false;

    bool IsDrawn() const { return v == kDrawn; }
    static int RowsOfLayer(int layerIndex) { return layerIndex % 2 == 0 ? kWideRows : kNarrowRows; }
    static int ColumnsOfLayer(int layerIndex) { return layerIndex % 2 == 0 ? kWideColumns : kNarrowColumns; }

    int TotalTiles() const;
    /// Some layer has a tile among its first eight cells, where side stacks would stand.
    bool IsHaveTilesOnLastRow() const;
    /// The fewest empty rows that any layer with tiles has below its lowest tile.
    int NumberEmtpyRowFromBottom() const;
    LevelData Clone() const;

    void Fields(engine::FieldTable& table);
    /// Every layer has the cells of its grid, and the faces deal out in whole triples over exactly the tile cells.
    void Validate() const;
};

struct LevelInfo {
    LevelData data;
    /// Carried from the tools.
    std::string type;
    int number = 0;

    void Fields(engine::FieldTable& table);
};

/// The seed that a level's first play is dealt with.
struct LevelSeed {
    int level = 0;
    int seed = 0;

    void Fields(engine::FieldTable& table);
};

/// A set of tile-match levels in play order, with the lists that pick levels out by their position from 1.
class LevelConfig {
public:
    /// Past the end of a set, levels from this position on come round again (from the third with the first tutorial).
    static constexpr int kFewestLevels = 6;

    std::vector<LevelInfo> levelConfigs;
    /// Positions whose board is not centred on its first layer.
    std::vector<int> listLevelIgnoreResetBoardPosition;
    std::vector<LevelSeed> levelSeeds;
    /// Positions of normal levels that get side stacks.
    std::vector<int> levelV4;
    /// Levels that get ice.
    std::vector<int> levelHaveLockMode;
    /// A level list as JSON, for the import tool.
    std::string textLevelData;

    int TotalLevel() const { return static_cast<int>(levelConfigs.size()); }

    void Fields(engine::FieldTable& table);
    void Validate() const;
};

struct LevelSortData {
    int Index = 0;
    int Difficulty = 0;

    void Fields(engine::FieldTable& table);
};

/// How the drawn set starts.
class LevelDrawDataConfig : public BaseConfig {
public:
    /// The first levels of the drawn set are those of the set it stands in for.
    int levelStartApply = 0;
    std::vector<LevelSortData> levelSortData;
    std::string googleDocLevelSortsUrl;

    /// Edit time only: imports the sheet at googleDocLevelSortsUrl into levelSortData of the file. In the game it
    /// only logs.
    void SetLevelSortDataFromGoogleDoc() const;
    static SheetTable LevelSortSheet();

    void Fields(engine::FieldTable& table);
    void Validate() const;
};

enum class StackDirection : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
ENUM_NAMES(StackDirection, None, Up, Down, Left, Right)

struct V4StackType {
    int id = 0;
    int quantity = 0;

    void Fields(engine::FieldTable& table);
};

/// A side stack made by hand. Stacks are computed in play, so only the tools read these.
struct V4StackPiece {
    int level = 0;
    std::vector<V4StackType> types;
    int direction = 0;
    int colCount = 0;

    void Fields(engine::FieldTable& table);
};

/// A face and how many tiles have it, for ranking faces.
struct TileTypeData {
    int TileId = 0;
    int Amount = 0;
};

/// One node of a generic document tree, which the converter tool reads levels from.
struct V3BaseObject {
    std::string name;
    int type = 0;
    std::string val;
    std::vector<V3BaseObject> children;

    void Fields(engine::FieldTable& table);
};

/// One level source of the level tools.
struct LevelDataConfig {
    LevelInfo levelInfo;
    std::string dataTxtFile;
    int minTile = 0;
    int maxTile = 0;

    void Fields(engine::FieldTable& table);
};

/// A list of levels in its JSON form: an array of level entries.
using LevelList = std::vector<LevelInfo>;

}  // namespace Qelv
