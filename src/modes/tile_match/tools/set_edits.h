#pragma once

#include "modes/tile_match/levels/level_config.h"

namespace tiles {

// The edits of a tile-match level set that the tool runs by hand. Each checks its input first and throws, leaving
// the set as it was, when it refuses.

/// Appends the levels of the set's `textLevelData`, a level list in its JSON form.
void SetLevelData(Qelv::LevelConfig& set);
void ClearData(Qelv::LevelConfig& set);
/// The levels 5 to 65 get ice.
void AddLevelLockMode(Qelv::LevelConfig& set);
/// From the 37th level on, each level's last face is dealt out three tiles at a time to the others, from the first
/// on. Refused for a level with fewer than two faces or a count that isn't whole triples.
void LevelV6Generate(Qelv::LevelConfig& set);
/// Appends the level that a generic document tree describes.
void DataConverter(Qelv::LevelConfig& set, const Qelv::V3BaseObject& root);
/// The same, for the tree in the JSON file at `treePath`.
void DataConverter(Qelv::LevelConfig& set, const std::string& treePath);

}  // namespace tiles
