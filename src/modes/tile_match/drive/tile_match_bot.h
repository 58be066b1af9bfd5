#pragma once

#include "mode_drive.h"

namespace Qelv {

/// Whether a tile-match level is on screen.
bool IsTileLevelShown();
/// Plays the running tile-match level to its end with real taps and no helper. It plans a win over every tile it
/// can see, taps each tile once it can be reached, and plans again whenever the board isn't what it expected. In the
/// first level's tutorial it taps the tile that the hand points at.
SolveResult SolveTileLevel(Driver& driver);
/// The window pixel at which a finger reaches this tile.
Vec2 TilePixel(int tile);
/// Plays on for at most this many taps.
void PlayTileMoves(Driver& driver, int most);
/// Whether some tile would take a tap now.
bool CanTapATile();
/// Starts the player's tile-match level as its first play, and waits until its tiles have landed.
void StartTileLevel(Driver& driver);
/// Has the next tile-match start dealt as a first play, with the level's own seed: the start counts itself as a play.
void DealNextStartAsFirstPlay();

/// Tile match, as the driver plays it.
ModeDrive& TileMatchDrive();
void AddTileMatchPictures(Gallery& gallery);

}  // namespace Qelv
