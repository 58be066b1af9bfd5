#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modes/tile_match/levels/level_maker.h"

namespace tiles {

// The level maker's editing work, run headless by the tool: tile buttons are placed on its panel one by one, each
// onto the layer above the highest one it overlaps, and the buttons are turned into a level.
//
// A position is the tile's column and row, row 0 at the bottom: wide layers (the first, the third...) at whole cells,
// narrow ones at half cells, so that (0.5, 0.5) straddles the four wide cells around it. Later buttons stand in front.

/// One line of a tile list: "x y", "x y face" or "x y face layer", with "-" for no face. A given layer keeps the tile
/// there, whatever it overlaps.
struct TileLine {
    Qelv::Vec2 position{};
    std::optional<int> face;
    std::optional<int> layer;
};

/// Reads a tile list: one tile a line, bottom layer first; '#' starts a comment. Throws on a line that doesn't read.
std::vector<TileLine> ReadTileList(const std::string& text);

/// The maker's scene: the maker, its panel and its button template, with the faces of `itemConfig` (may be null).
Qelv::TripleTileLevelMaker& CreateMaker(bool isDrawnMode, std::shared_ptr<Qelv::ItemConfig> itemConfig);

/// Places one button. Throws, placing nothing, when the position isn't a cell of the layer it would go onto.
Qelv::TripleTileEditorObject& PlaceTile(Qelv::TripleTileLevelMaker& maker, const TileLine& tile);

/// Places the tiles of a level as they stand, bottom layer first, with faces that give back its counts; the level
/// becomes the one edited.
void LoadLevel(Qelv::TripleTileLevelMaker& maker, const Qelv::LevelInfo& level);

/// The level that the placed buttons make, which is added to `allLevelsText`. Its face counts are those of the
/// buttons, which must then all have one, or `faces` faces sharing the tiles when it is above 0. Throws when the game
/// would refuse the level or when it breaks the maker's limits.
Qelv::LevelInfo MakeLevel(Qelv::TripleTileLevelMaker& maker, int faces);

/// Puts a made level into `levelConfigToApply` at `levelIndex`: in place of the one there, or after the last.
void ApplyLevel(Qelv::TripleTileLevelMaker& maker, const Qelv::LevelInfo& level);

/// The levels made, as a level list that the import reads, at `filePath`.
void WriteLevelFile(Qelv::TripleTileLevelMaker& maker);

/// The placed buttons as a tile list, with their faces and layers.
std::string WriteTileList(const Qelv::TripleTileLevelMaker& maker);

/// The placed buttons, layer by layer from the top, each row from the top: a face's letter (a for face 0), or '#' on a
/// drawn level or for no face, and '.' for an empty cell. Narrow layers are set in by half a cell.
std::string Picture(const Qelv::TripleTileLevelMaker& maker);

}  // namespace tiles
