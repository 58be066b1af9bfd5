/*
 * Turns lists of tile positions into placed buttons, and placed buttons into levels, lists and
 * pictures. PlaceTile is the one way a button gets onto the panel: ReadTileList supplies its input
 * from text and LoadLevel from an existing level. The maker holds all the shared state, above all
 * m_tiles in placing order and m_layers, which MakeLevel, WriteTileList and Picture read back.
 * MakeLevel leaves its result in allLevelsText, so it has to run before WriteLevelFile, and
 * ApplyLevel takes the level it returns. Problems are reported through engine::Fail, mostly with
 * the line, position or layer concerned.
 */
#include "hand_placing.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "authoring.h"
#include "modes/tile_match/levels/item_config.h"
#include "modes/tile_match/levels/level_helper.h"

namespace tiles {
namespace {

using Qelv::LevelData;
using Qelv::LevelInfo;
using Qelv::TripleTileEditorObject;
using Qelv::TripleTileLevelMaker;
using Qelv::Vec2;

/// Buttons placed one after another stand this much further in front.
constexpr float kButtonStep = 0.01f;
/// A button's frame and face, in maker units: a cell is 1.
constexpr Vec2 kButtonSize{0.9f, 0.9f};
/// Far more than any level has.
constexpr int kMostFacesAndLayers = 100;
/// The face of a button placed without one.
constexpr int kNoFace = -1;

// The tolerance lets through positions written with a small rounding error: 2.0004 counts as
// whole, 2.01 doesn't.
bool IsWhole(float value) {
    return std::abs(value - std::round(value)) < 1e-3f;
}

/// The cell of a position in the grid of a layer, or none when the position isn't one of its cells.
std::optional<Qelv::DrawPos> CellOf(Vec2 position, int layerIndex) {
    // Odd layers are shifted by half a cell, so (2.5, 1.5) on layer 1 becomes column 2, row 1,
    // while on layer 0 it is no cell at all.
    const float inset = layerIndex % 2 == 0 ? 0 : 0.5f;
    const Vec2 cell = position - Vec2(inset, inset);
    if (!IsWhole(cell.x) || !IsWhole(cell.y)) return std::nullopt;
    const Qelv::DrawPos pos(Vec2(std::round(cell.x), std::round(cell.y)) + Vec2(inset, inset));
    // The lower bounds are tested on the unrounded values with the same tolerance as IsWhole, so
    // -0.0005 still counts as column 0 but -1 is refused.
    if (cell.x < -1e-3f || cell.y < -1e-3f || pos.x >= LevelData::ColumnsOfLayer(layerIndex) ||
        pos.y >= LevelData::RowsOfLayer(layerIndex)) {
        return std::nullopt;
    }
    return pos;
}

/// A whole number, or a position, that is the whole word.
template <class T>
T Read(const std::string& word, int lineNumber) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it can't use, so the end has to be compared too:
    // "1.5" read as a whole number would otherwise pass as 1. The finite test is for floats, since
    // from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(value))) {
        engine::Fail(fmt::format("line {}: \"{}\" is not a {}", lineNumber, word,
                                 std::is_integral_v<T> ? "whole number" : "position"));
    }
    return value;
}

engine::Template ButtonTemplate() {
    return {"tile button", [](Qelv::Node& node) {
                node.SetSize(kButtonSize);
                auto& frame = node.Add<Qelv::Image>();
                auto& face = node.AddChild("face").SetSize(kButtonSize * 0.8f).Add<Qelv::Image>();
                auto& button = node.Add<Qelv::Button>();
                auto& tile = node.Add<TripleTileEditorObject>();
                tile.button = button;
                tile.imgBoundView = frame;
                tile.imgView = face;
                // The capture refers to the component itself, not to the local name, so it stays
                // valid after this function returns, for as long as the component exists.
                button.onClick.Add(tile, [&tile] { tile.OnClickEvent(); });
            }};
}

// Keeps the order of m_tiles, which is the order of placing; WriteTileList relies on it to list
// tiles as they were placed.
std::vector<Qelv::Ref<TripleTileEditorObject>> Buttons(const TripleTileLevelMaker& maker) {
    std::vector<Qelv::Ref<TripleTileEditorObject>> buttons;
    for (const Qelv::Ref<Qelv::Node>& node : maker.m_tiles) buttons.emplace_back(&node->Get<TripleTileEditorObject>());
    return buttons;
}

/// The parent of a layer's buttons, made when the first button goes onto it.
Qelv::Node& LayerNode(TripleTileLevelMaker& maker, int layerIndex) {
    // Makes the layers in between as well: a first tile on layer 2 creates layers 0, 1 and 2.
    // MakeLevel later refuses those that are still empty.
    while (maker.TotalLayer() <= layerIndex) {
        maker.m_layers.emplace_back(&maker.panelTiles->AddChild(fmt::format("layer {}", maker.TotalLayer())));
    }
    return *maker.m_layers[layerIndex];
}

}  // namespace

std::vector<TileLine> ReadTileList(const std::string& text) {
    std::vector<TileLine> tiles;
    std::istringstream lines(text);
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        // Without a '#' find gives npos and substr keeps the whole line. A line that holds only a
        // comment ends up with no words and is skipped, but still counts towards the line number.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        if (parts.empty()) continue;
        if (parts.size() < 2 || parts.size() > 4) {
            engine::Fail(fmt::format("line {}: a tile is \"x y\", \"x y face\" or \"x y face layer\"", lineNumber));
        }
        TileLine tile{{Read<float>(parts[0], lineNumber), Read<float>(parts[1], lineNumber)}, {}, {}};
        // The dash holds the place of a missing face, so that a layer can follow it: "0.5 0.5 - 1"
        // is a tile on layer 1 without a face.
        if (parts.size() > 2 && parts[2] != "-") tile.face = Read<int>(parts[2], lineNumber);
        if (parts.size() > 3) tile.layer = Read<int>(parts[3], lineNumber);
        for (const std::optional<int>& value : {tile.face, tile.layer}) {
            if (value && (*value < 0 || *value >= kMostFacesAndLayers)) {
                engine::Fail(
                    fmt::format("line {}: faces and layers go from 0 to {}", lineNumber, kMostFacesAndLayers - 1));
            }
        }
        tiles.push_back(tile);
    }
    return tiles;
}

TripleTileLevelMaker& CreateMaker(bool isDrawnMode, std::shared_ptr<Qelv::ItemConfig> itemConfig) {
    auto& maker = Qelv::Scene::Create("level maker").Add<TripleTileLevelMaker>();
    maker.isDrawnMode = isDrawnMode;
    maker.itemConfig = std::move(itemConfig);
    maker.panelTiles = &maker.node().AddChild("panel");
    maker.tileButtonTemplate = ButtonTemplate();
    return maker;
}

// Works in a fixed order: position, layer, cell check, and only then the maker's own lists. A
// caller can therefore catch the error for a bad position and go on placing.
TripleTileEditorObject& PlaceTile(TripleTileLevelMaker& maker, const TileLine& tile) {
    Qelv::Node& node = maker.tileButtonTemplate.Instantiate(maker.panelTiles.Get());
    auto& button = node.Get<TripleTileEditorObject>();
    button.isDrawnMode = maker.isDrawnMode;
    button.OnInit(maker.itemConfig && tile.face ? maker.itemConfig->GetSpriteById(*tile.face) : Qelv::Sprite());
    button.info.id = tile.face.value_or(kNoFace);
    // The counter goes up only for buttons that stay, so the first lies at z -0.01, the next at
    // -0.02 and so on, each in front of the one before.
    button.info.data = {tile.position.x, tile.position.y, -kButtonStep * static_cast<float>(maker.m_counter + 1)};
    node.SetPosition(button.info.data);

    // Taken before the new button joins m_tiles, so it is compared with the earlier ones and not
    // with itself.
    const std::vector<Qelv::Ref<TripleTileEditorObject>> placed = Buttons(maker);
    button.CheckOverTile(&placed, true);
    // Has to come after CheckOverTile, so that a layer given in the list wins over the one found
    // from the overlaps.
    if (tile.layer) button.info.layerIndex = *tile.layer;
    const int layerIndex = button.info.layerIndex;
    const std::optional<Qelv::DrawPos> cell = CellOf(tile.position, layerIndex);
    const float inset = layerIndex % 2 == 0 ? 0 : 0.5f;
    if (!cell) {
        // Nothing has been added to m_tiles, m_layers or m_counter yet, so removing the node is
        // all the undoing there is.
        node.Destroy();
        engine::Fail(fmt::format(
            "a tile at ({}, {}) goes onto layer {}, whose cells lie at {} from ({}, {}) to ({}, {})", tile.position.x,
            tile.position.y, layerIndex, inset == 0 ? "whole cells" : "half cells", inset, inset,
            LevelData::ColumnsOfLayer(layerIndex) - 1 + inset, LevelData::RowsOfLayer(layerIndex) - 1 + inset));
    }
    // Exactly on its cell, which a position written with a rounding error is close to.
    button.info.data.x = static_cast<float>(cell->x) + inset;
    button.info.data.y = static_cast<float>(cell->y) + inset;
    node.SetPosition(button.info.data);
    node.SetParent(&LayerNode(maker, layerIndex));
    button.SetActive(true);
    maker.m_tiles.emplace_back(&node);
    ++maker.m_counter;
    return button;
}

// Adds to the buttons already on the panel without clearing them, so it expects a fresh maker.
void LoadLevel(TripleTileLevelMaker& maker, const LevelInfo& level) {
    level.data.Validate();
    const std::vector<int> faces = Qelv::LevelHelper::GetAllItemsId(level.data);
    // Runs on across all layers, since the face list has one entry a tile for the whole level;
    // at() throws if that list is too short.
    std::size_t next = 0;
    for (int k = 0; k < std::ssize(level.data.ls); ++k) {
        const std::vector<int> cells = Qelv::LevelHelper::ConvertLayerData(level.data.ls[k]);
        const int w = LevelData::ColumnsOfLayer(k);
        const float inset = k % 2 == 0 ? 0 : 0.5f;
        for (int cell = 0; cell < std::ssize(cells); ++cell) {
            if (cells[cell] == 0) continue;
            // Cells are numbered row by row from the bottom: in a layer 7 wide, cell 9 is column 2
            // of row 1, so it lies at (2, 1) on an even layer and at (2.5, 1.5) on an odd one.
            const Vec2 position(static_cast<float>(cell % w) + inset, static_cast<float>(cell / w) + inset);
            PlaceTile(maker, {position, faces.at(next++), k});
        }
    }
    // MakeLevel starts from this copy, which is how the name and the other settings survive an
    // edit.
    maker.levelTextInput.levelInfo = level;
    maker.m_tempLayerCount = static_cast<int>(level.data.ls.size());
}

LevelInfo MakeLevel(TripleTileLevelMaker& maker, int faces) {
    const std::vector<Qelv::Ref<TripleTileEditorObject>> buttons = Buttons(maker);
    if (buttons.empty()) engine::Fail("no tiles are placed");
    std::vector<std::vector<int>> layers;
    std::vector<int> tilesPerLayer;
    for (int k = 0; k < maker.TotalLayer(); ++k) {
        layers.emplace_back(LevelData::RowsOfLayer(k) * LevelData::ColumnsOfLayer(k), 0);
        tilesPerLayer.push_back(0);
    }
    std::map<int, int> faceCounts;
    for (const auto& button : buttons) {
        const int k = button->info.layerIndex;
        const Qelv::DrawPos pos(Vec2(button->info.data));
        int& cell = layers[k][pos.y * LevelData::ColumnsOfLayer(k) + pos.x];
        // Overlap alone can't put two buttons into one cell, but layers given in the list can.
        if (cell == 1) {
            engine::Fail(fmt::format("two tiles at ({}, {}) on layer {}", button->info.data.x, button->info.data.y, k));
        }
        cell = 1;
        ++tilesPerLayer[k];
        ++faceCounts[button->info.id];
    }
    for (int k = 0; k < std::ssize(layers); ++k) {
        if (tilesPerLayer[k] == 0) engine::Fail(fmt::format("layer {} has no tiles under the ones above it", k));
    }

    // Starts from the level being edited and replaces what the buttons decide: type, number,
    // layers and face counts. The version is changed only when it is empty or doesn't fit the
    // drawn mode.
    LevelInfo info = maker.levelTextInput.levelInfo;
    LevelData& level = info.data;
    if (level.v.empty() || level.IsDrawn() != maker.isDrawnMode) {
        level.v = maker.isDrawnMode ? std::string(LevelData::kDrawn) : "V6";
    }
    info.type = level.v;
    info.number = maker.levelIndex + 1;
    if (level.name.empty()) level.name = fmt::format("Level {}", info.number);
    level.ls.clear();
    for (int k = 0; k < std::ssize(layers); ++k) {
        level.ls.push_back(Encode(layers[k], LevelData::RowsOfLayer(k), LevelData::ColumnsOfLayer(k)));
    }
    const int tiles = static_cast<int>(buttons.size());
    // With a number of faces given, the faces on the buttons are ignored and only the total
    // counts: 12 tiles over 3 faces are 4 triples, so the counts are 6, 3 and 3.
    if (faces > 0) {
        if (tiles % 3 != 0) engine::Fail(fmt::format("{} tiles are not whole triples", tiles));
        level.tt = FaceCounts(tiles, faces);
    } else if (faceCounts.contains(kNoFace)) {
        engine::Fail(
            fmt::format("{} tiles have no face: give them one, or give the number of faces", faceCounts[kNoFace]));
    } else {
        // The counts are indexed by face, so a face that is skipped leaves a zero: three tiles
        // each of faces 0 and 2 give 3, 0, 3.
        level.tt.assign(faceCounts.rbegin()->first + 1, 0);
        for (const auto& [face, count] : faceCounts) {
            if (count % 3 != 0) engine::Fail(fmt::format("face {} has {} tiles, not whole triples", face, count));
            level.tt[face] = count;
        }
    }

    const Qelv::LevelDataConfig& source = maker.levelTextInput;
    // A maxTile of 0 means no upper limit.
    if (tiles < source.minTile || (source.maxTile > 0 && tiles > source.maxTile)) {
        engine::Fail(fmt::format("{} tiles, outside {} to {}", tiles, source.minTile, source.maxTile));
    }
    for (const Qelv::LevelLayerConfig& limit : maker.levelLayerConfigs) {
        // A limit on a layer that the level doesn't reach is checked against 0 tiles, so a minimum
        // above 0 also forces that layer to exist.
        const int count = limit.layerNumber < std::ssize(tilesPerLayer) ? tilesPerLayer[limit.layerNumber] : 0;
        if (count < limit.min || count > limit.max) {
            engine::Fail(
                fmt::format("layer {} has {} tiles, outside {} to {}", limit.layerNumber, count, limit.min, limit.max));
        }
    }
    // Comes before the level is recorded, so a level that throws here never gets into
    // allLevelsText.
    level.Validate();
    maker.dataItem = level.tt;
    maker.allLevelsText.push_back({info, maker.m_fileOutputName, source.minTile, source.maxTile});
    maker.m_index = static_cast<int>(maker.allLevelsText.size()) - 1;
    return info;
}

void ApplyLevel(TripleTileLevelMaker& maker, const LevelInfo& level) {
    if (!maker.levelConfigToApply) engine::Fail("there is no level set to apply the level to");
    std::vector<LevelInfo>& levels = maker.levelConfigToApply->levelConfigs;
    // An index equal to the number of levels is allowed and appends: in a set of 100, index 100
    // makes level 101. Going further would leave a gap.
    if (maker.levelIndex < 0 || maker.levelIndex > std::ssize(levels)) {
        engine::Fail(fmt::format("the set has {} levels: a level goes at 1 to {}", levels.size(), levels.size() + 1));
    }
    if (maker.levelIndex == std::ssize(levels)) {
        levels.push_back(level);
    } else {
        levels[maker.levelIndex] = level;
    }
}

void WriteLevelFile(TripleTileLevelMaker& maker) {
    if (!maker.isCreateJSONFiles || maker.filePath.empty()) return;
    Qelv::LevelList list;
    for (Qelv::LevelDataConfig& made : maker.allLevelsText) {
        list.push_back(made.levelInfo);
        made.dataTxtFile = maker.filePath;
    }
    std::ofstream file(maker.filePath);
    // Flushed before the check, so that a failed write shows here and not unnoticed when the
    // stream closes.
    file << engine::ToJson(list) << "\n" << std::flush;
    if (!file) engine::Fail("can't write " + maker.filePath);
    maker.m_fileOutputName = maker.filePath;
}

std::string WriteTileList(const TripleTileLevelMaker& maker) {
    std::string text = "# x y face layer\n";
    int layer = -1;
    for (const auto& button : Buttons(maker)) {
        // A heading is written whenever the layer changes from one button to the next, so tiles
        // placed back and forth between layers repeat it. ReadTileList skips headings as comments.
        if (button->info.layerIndex != layer) {
            layer = button->info.layerIndex;
            text += fmt::format("# layer {}\n", layer);
        }
        const int face = button->info.id;
        text += fmt::format("{} {} {} {}\n", button->info.data.x, button->info.data.y,
                            face == kNoFace ? "-" : std::to_string(face), layer);
    }
    return text;
}

std::string Picture(const TripleTileLevelMaker& maker) {
    std::vector<std::vector<char>> layers;
    for (int k = 0; k < maker.TotalLayer(); ++k) {
        layers.emplace_back(LevelData::RowsOfLayer(k) * LevelData::ColumnsOfLayer(k), '.');
    }
    for (const auto& button : Buttons(maker)) {
        const int k = button->info.layerIndex;
        const Qelv::DrawPos pos(Vec2(button->info.data));
        // Letters start over after z: face 27 prints as b, just like face 1.
        layers[k][pos.y * LevelData::ColumnsOfLayer(k) + pos.x] =
            maker.isDrawnMode || button->info.id == kNoFace ? '#' : static_cast<char>('a' + button->info.id % 26);
    }
    std::string text;
    for (int k = maker.TotalLayer() - 1; k >= 0; --k) {
        const int w = LevelData::ColumnsOfLayer(k);
        text += fmt::format("layer {}\n", k);
        for (int i = LevelData::RowsOfLayer(k) - 1; i >= 0; --i) {
            // Cells are printed two characters apart, so a single space is the half cell by which
            // odd layers are shifted.
            std::string row = k % 2 == 0 ? "" : " ";
            for (int j = 0; j < w; ++j) {
                row += layers[k][i * w + j];
                if (j + 1 < w) row += ' ';
            }
            text += row + "\n";
        }
    }
    return text;
}

}  // namespace tiles
