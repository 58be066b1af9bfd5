#pragma once

#include <optional>
#include <vector>

#include "modes/tile_match/board/tile_board.h"

namespace tiles {

/// A level dealt with a seed, as the game lays it out, without side stacks or ice.
Qelv::TileMatch::TileBoard Deal(const Qelv::LevelData& level, int levelIndex, const Qelv::LevelConfig& set, int seed);

/// Plays with no helper, seeing every tile, and tries other moves where one loses, for up to `budget` positions.
/// With a budget of 1 it plays its first thought, as a person who doesn't look back would.
bool Solve(Qelv::TileMatch::TileBoard board, int budget);

/// The taps of a win found within `budget` positions, or none.
std::optional<std::vector<int>> WinningTaps(const Qelv::TileMatch::TileBoard& board, int budget);

}  // namespace tiles
