#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"
#include "modes/tile_match/levels/level_config.h"

namespace Qelv {

class GameConfig;
class ItemConfig;

// The level maker: a panel on which tile buttons are placed by hand, a layer over whatever they overlap. Its editing
// work is in the tile tool; the game keeps its records, the tile button and the seed of drawn levels.

/// A cell of a layer's grid, from a position in the maker: the fractions are dropped, toward zero. A narrow layer's
/// tiles stand half a cell in, so dropping the half gives their cell in the narrow grid.
struct DrawPos {
    int x = 0;
    int y = 0;

    DrawPos() = default;
    explicit DrawPos(Vec2 position) : x(static_cast<int>(position.x)), y(static_cast<int>(position.y)) {}
};

/// How many tiles a layer of a made level may hold.
struct LevelLayerConfig {
    int layerNumber = 0;
    int min = 0;
    int max = 0;

    void Fields(engine::FieldTable& table);
};

/// One placed tile: its face, its position in the maker, and its layer (-1 until it is placed).
struct TileInfor {
    int id = 0;
    Vec3 data{};
    int layerIndex = 0;

    void Fields(engine::FieldTable& table);
};

/// One tile button of the maker's panel. Its z orders the buttons: one placed later stands in front, lower.
class TripleTileEditorObject : public engine::Component {
public:
    /// Two buttons overlap when their centres are closer than this in x and in y.
    static constexpr float kOverlap = 0.6f;

    Ref<Button> button;
    /// The frame, and the face.
    Ref<Image> imgBoundView, imgView;
    TileInfor info;
    /// Drawn levels are dealt their faces in play, so their buttons show none.
    bool isDrawnMode = false;

    void OnInit(Sprite spr);
    /// Greys the frame of a button that isn't in use.
    void SetActive(bool isActive);
    /// Marks the button by turning its frame black, or white again.
    void OnClickEvent();
    /// How many buttons that stand at or behind this one it overlaps, of `allTiles` or, when null, of every button in
    /// the scene. With `getIndex` it also goes onto the layer above the highest of them.
    int CheckOverTile(const std::vector<Ref<TripleTileEditorObject>>* allTiles, bool getIndex);
    void CheckMyPos() const;
};

/// A level source of the maker and what it made, with the lists it works from.
class TripleTileLevelMaker : public engine::Component {
public:
    /// The grid of a wide layer.
    static constexpr int HEIGHT = LevelData::kWideRows;
    static constexpr int WIDTH = LevelData::kWideColumns;
    /// The seed that drawn levels are dealt with after their first play. The game never changes it.
    static constexpr int SEED = 0;

    bool isDrawnMode = false;
    /// Made levels are also written, as a level list, to `filePath`.
    bool isCreateJSONFiles = true;
    /// Where in `levelConfigToApply` a made level goes, from 0.
    int levelIndex = 0;
    std::string filePath;
    std::shared_ptr<LevelConfig> levelConfigToApply;
    /// The tile list that the buttons are placed from.
    std::string levelSampleText;
    /// The level being edited.
    LevelDataConfig levelTextInput;
    /// The levels made, in order.
    std::vector<LevelDataConfig> allLevelsText;
    int m_index = 0;
    /// Limits that a made level's layers keep to.
    std::vector<LevelLayerConfig> levelLayerConfigs;
    /// The game's configuration, when the maker runs beside the game; the tool goes without.
    std::shared_ptr<GameConfig> Config;
    /// The set that levels are loaded from for editing.
    std::shared_ptr<LevelConfig> levelConfig;
    /// The faces that the buttons show.
    std::shared_ptr<ItemConfig> itemConfig;
    /// The panel the buttons are placed on.
    Ref<Node> panelTiles;
    /// Makes one tile button, a TripleTileEditorObject.
    Template tileButtonTemplate;
    /// The face count of each face of the level being made.
    std::vector<int> dataItem;
    /// Buttons placed so far, which also orders them front to back.
    int m_counter = 0;
    std::vector<Ref<Node>> m_tiles, m_layers;
    /// The panel shows every layer at once. The tool's picture always does.
    bool m_isZoomOut = false;
    /// The layers of the level last loaded, -1 before one is.
    int m_tempLayerCount = -1;
    /// The file last written.
    std::string m_fileOutputName;

    /// Layers that the placed buttons reach.
    int TotalLayer() const { return static_cast<int>(m_layers.size()); }
    /// The entry of `allLevelsText` at `m_index`.
    LevelDataConfig& LevelTextCurrent() { return allLevelsText.at(m_index); }
};

/// The scene behaviour of the drawn-level maker, which only points at the maker.
class TripleTileLevelDraw : public engine::Component {
public:
    Ref<TripleTileLevelMaker> levelMaker;
};

}  // namespace Qelv
