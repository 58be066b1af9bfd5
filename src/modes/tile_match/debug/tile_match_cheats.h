#pragma once

namespace Qelv {

class CheatCode;
struct LevelData;

/// The testers' rows of tile match: the layers and faces of the level in play, and the screen's tile counters.
void AddTileMatchCheats(CheatCode& panel);

/// Layers of the level that hold tiles, as their runs or their text say.
int LayersWithTiles(const LevelData& level);

}  // namespace Qelv
