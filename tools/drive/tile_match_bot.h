#pragma once

#include "driver.h"
#include "goods_sort_bot.h"

namespace Qelv {

/// Whether a tile-match level is on screen.
bool IsTileLevelShown();
/// Plays the running tile-match level to its end with real taps and no helper. It plans a win over every tile it
/// can see, taps each tile once it can be reached, and plans again whenever the board isn't what it expected. In the
/// first level's tutorial it taps the tile that the hand points at.
SolveResult SolveTileLevel(Driver& driver);
/// The window pixel at which a finger reaches this tile.
Vec2 TilePixel(int tile);

}  // namespace Qelv
