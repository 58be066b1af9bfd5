#pragma once

#include "modes/tile_match/levels/level_layout.h"

namespace Qelv::TileMatch {

/// What decides a level's layout besides the set.
struct SpawnOptions {
    /// The player's level, which picks the first-play seed.
    int playerLevel = 1;
    /// A tutorial, or the level's first play: dealt with the level's own seed.
    bool isFirstPlay = false;
    bool isSetV6 = false;
    /// The seed of any other play of a normal level; drawn levels are dealt with 0 then.
    int replaySeed = 0;
    int levelDifficultyVer = 0;
    bool haveLevelStack = false;
    bool haveLockMode = false;
    /// The world height of the tray's first slot, and how much higher the stacks stand with the return area.
    float trayY = -7;
    float stackLift = 0;
    /// What raises the board's tiles and widens the camera: the screen's height over its width, the level number in
    /// play, and the tile-return helper.
    float screenRatio = 2;
    int currentLevel = 1;
    bool isHaveTileReturn = false;
    bool isUnlockedTileReturn = false;
};

/// A level as it will be laid out, before anything is shown: the tiles in the board's order (board tiles layer by
/// layer, then the side stacks, front tile first) at their resting world positions, and which get ice.
struct SpawnPlan {
    int levelIndex = 0;
    int seed = 0;
    Vec3 boardPosition{};
    std::vector<PlacedTile> tiles;
    std::vector<int> iced;
    /// Layers that were laid out.
    int TotalLayer = 0;
    /// How high the board's tiles reach above the board's middle (0 at least), and the room that the camera keeps
    /// beside the board for it.
    float maxTileY = 0;
    float cameraOffset = 0;
    /// Every tile of the level, stacks included, known before play starts.
    int TotalTile() const { return static_cast<int>(tiles.size()); }
};

/// Deals and lays out `level` of the set. The shared generator is seeded by the deal and then goes on with the
/// stacks and the ice, so one seed gives one level. Ice is judged from where the tiles rest, whether or not an intro
/// shows them arriving.
SpawnPlan PlanSpawn(const LevelConfig& set, int level, const SpawnOptions& options);
/// The same for a level of the set, by its index, dealt with this seed.
SpawnPlan PlanSpawn(const LevelConfig& set, int levelIndex, const LevelData& data, int seed,
                    const SpawnOptions& options);

}  // namespace Qelv::TileMatch
